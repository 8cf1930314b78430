#pragma once

#include "MetNames.h"
#include "MetWorkFile.h"

#include <optional>
#include <string>
#include <vector>

namespace plumekit {

inline constexpr size_t kMaxWindSpeeds = 100;
// Plume formulas lose meaning in calm air; slower speeds are computed at 1 m/s.
inline constexpr double kMinimumCalculationSpeed_m_s = 1.0;

struct WindSpeedList {
    std::vector<double> entered; // in the weather file's unit
    bool thinned = false; // more than kMaxWindSpeeds steps: evenly spaced values used instead
};

// Minimum, minimum + increment, ... up to the maximum, plus the maximum when the steps miss it.
// An increment of 0 (or minimum = maximum) gives the minimum and the maximum only.
WindSpeedList WindSpeeds(double minimum, double maximum, double increment);

// Compass points clockwise from `first` to `last` (16 wraps to 1); first = last is one point.
std::vector<int> WindDirectionsClockwise(int first, int last);

// One entry of the stability range: its number in the weather file, the class it is computed
// with, and the name reported.
struct StabilityStep {
    int code = 4;
    PgClass pgClass = PgClass::D;
    std::string name;
};
std::vector<StabilityStep> StabilitySteps(const MetRange& range);

// Pasquill's key (Pasquill 1961; Turner 1970, table 1), 10-m wind: a class can occur with a
// wind speed when it appears in that speed's row for some sun or night cloud; D (overcast) at
// any speed. Below 2 m/s: A B D E F; 2 to 3: all; 3 to 5: B C D E; 5 and above: C D.
bool IsValidPgCombination(PgClass pgClass, double windSpeed_m_s);

// Ventilation index u x L (m2/s) bands (Ferguson et al. 2003): Poor below 2350, Fair to 4700,
// Good to 7050, Excellent above. A dispersion day fits a wind speed when the index falls in
// its band. Without a mixing height the index is unknown and every pair is kept.
bool IsValidDispersionDayCombination(
    int category, double windSpeed_m_s, std::optional<double> mixingHeight_m);

// Whether the pair is computed, by the weather file's limitation setting.
bool IsCombinationUsed(const MetRange& range, const StabilityStep& stability, double windSpeed_m_s);

} // namespace plumekit
