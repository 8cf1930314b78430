#pragma once

#include "EmissionSource.h"
#include "MetCombinations.h"
#include "MetWorkFile.h"
#include "ReceptorWorkFile.h"

#include <array>
#include <vector>

namespace plumekit {

inline constexpr double kMetresPerMile = 1609.344;

// One weather combination of the prescribed range.
struct MetCombination {
    double enteredSpeed = 0; // in the weather file's unit
    double speed_m_s = 0; // the entered speed in m/s (before the 1 m/s calculation floor)
    int windDirection = 1; // compass point the wind blows from
    StabilityStep stability;
};

// The worst case found at one receptor, or on the plume axis at one distance.
struct WorstCase {
    bool found = false; // false: no combination was used
    double value = 0; // standard: highest 24-h average (ug/m3); visibility: lowest range (km)
    double oneHour_ug_m3 = 0; // the 1-hour concentration of that combination
    double extinction_per_Mm = 0; // visibility only
    MetCombination combination;
};

struct ScreeningResult {
    std::vector<WorstCase> receptors; // in receptor order
    std::vector<WorstCase> axis; // at kAxisDistances_mi, on the plume axis (standards only)
    size_t combinationsUsed = 0;
    size_t combinationsTotal = 0;
    bool speedsThinned = false;
};

inline constexpr std::array<double, 10> kAxisDistances_mi
    = { 0.25, 0.5, 1, 2, 3, 5, 10, 15, 20, 30 };

// Every combination of speed, direction and stability (in that loop order; ties keep the
// first), the highest 24-hour average at each receptor and on the plume axis.
ScreeningResult ScreenAgainstStandard(
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& source);

// The same loop for the lowest momentary visual range at each receptor, from the 1-hour PM-2.5
// and coarse concentrations (no persistence averaging: visibility is momentary).
ScreeningResult ScreenVisibility(
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& pm25Source);

} // namespace plumekit
