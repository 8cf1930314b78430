#pragma once

#include "EmissionSource.h"
#include "MetCombinations.h"
#include "MetWorkFile.h"
#include "ReceptorConcentration.h"
#include "ReceptorWorkFile.h"

#include <array>
#include <optional>
#include <vector>

namespace plumekit {

inline constexpr double kMetresPerMile = 1609.344;
// Receptors beyond the range of the dispersion curves are not computed.
inline constexpr double kModelRange_mi = 100;
// A lower mixing height is computed at this one: below it the lid formulas grow without bound.
inline constexpr double kLowestMixingHeight_m = 50;
// Smoke that needs longer than the burn plus this to arrive is marked in the tables.
inline constexpr double kTravelMargin_s = 6 * 3600;

// One weather combination of the prescribed range.
struct MetCombination {
    double enteredSpeed = 0; // in the weather file's unit
    double speed_m_s = 0; // the entered speed in m/s (before the 1 m/s calculation floor)
    int windDirection = 1; // compass point the wind blows from
    StabilityStep stability;
};

// The speed the formulas use: the entered speed, not below 1 m/s.
double CalculationSpeed_m_s(const MetCombination& combination);

// The worst case found at one receptor, or on the plume axis at one distance.
struct WorstCase {
    bool found = false; // false: no combination was used (or the receptor is out of range)
    double value = 0; // standard: highest 24-h average (ug/m3); visibility: lowest range (km)
    double oneHour_ug_m3 = 0; // the (highest) 1-hour concentration of that combination
    double extinction_per_Mm = 0; // visibility only
    MetCombination combination;
    RisingHeight height; // the rising smoke over the point, whole-burn heat per plume
    double travelTime_s = 0; // distance / calculation speed
    bool arrivesAfterBurn = false; // travel time above the burn's duration + kTravelMargin_s
    std::vector<double> hourly_ug_m3; // production hours: each hour's 1-hour concentration
    std::vector<RisingHeight> hourlyHeight; // and the rising smoke's height in that hour
};

struct ScreeningResult {
    std::vector<WorstCase> receptors; // in receptor order
    std::vector<WorstCase> axis; // at kAxisDistances_mi, on the plume axis
    size_t combinationsUsed = 0;
    size_t combinationsTotal = 0;
    bool speedsThinned = false;
    std::optional<double> lid_m; // the lid computed with (after the 50 m floor)
    bool mixingHeightRaised = false; // the entered height was below kLowestMixingHeight_m
    bool hourly = false; // 24-hour values from the production hours, not from Pfac
    // The worst case of all (the worst receptor, or the worst axis point without receptors)
    // and its final rise.
    std::optional<WorstCase> overall;
    RisingHeight overallFinalRise;
};

inline constexpr std::array<double, 10> kAxisDistances_mi
    = { 0.25, 0.5, 1, 2, 3, 5, 10, 15, 20, 30 };

bool BeyondModelRange(const Receptor& receptor);
// Inside the burned area or at its edge: within half the fireline (or piled area's side).
bool InsideOrAtEdgeOfBurn(const Receptor& receptor, const EmissionSource& source);

// The lid a weather range gives: none for a missing or 0 mixing height, otherwise the mixing
// height raised to kLowestMixingHeight_m.
std::optional<double> UsableLid_m(const MetRange& met);

// Every combination of speed, direction and stability (in that loop order; ties keep the
// first), the highest 24-hour average at each receptor and on the plume axis. With production
// hours the 24-hour average is their sum over 24 (TwentyFourHourAverageOfHours), otherwise
// Pfac x the 1-hour value.
ScreeningResult ScreenAgainstStandard(
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& source);

// The same loop for the lowest momentary visual range at each receptor and on the plume axis,
// from the 1-hour PM-2.5 and coarse concentrations (no averaging: visibility is momentary; with
// production hours, the smokiest hour).
ScreeningResult ScreenVisibility(
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& pm25Source);

} // namespace plumekit
