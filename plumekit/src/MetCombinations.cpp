#include "MetCombinations.h"

#include <cmath>

namespace plumekit {

WindSpeedList WindSpeeds(double minimum, double maximum, double increment)
{
    WindSpeedList list;
    const double span = maximum - minimum;
    if (increment <= 0 || span <= 0) {
        list.entered.push_back(minimum);
        if (span > 0)
            list.entered.push_back(maximum);
        return list;
    }
    // A step landing within a millionth of a step of the maximum counts as reaching it.
    const double tolerance = increment * 1e-6;
    const double steps = std::floor((span + tolerance) / increment);
    const bool missesMaximum = span - steps * increment > tolerance;
    const double count = steps + 1 + (missesMaximum ? 1 : 0);
    if (count > static_cast<double>(kMaxWindSpeeds)) {
        list.thinned = true;
        for (size_t i = 0; i < kMaxWindSpeeds; ++i)
            list.entered.push_back(
                minimum + span * static_cast<double>(i) / static_cast<double>(kMaxWindSpeeds - 1));
        return list;
    }
    for (int i = 0; i <= static_cast<int>(steps); ++i)
        list.entered.push_back(std::min(minimum + i * increment, maximum));
    if (missesMaximum)
        list.entered.push_back(maximum);
    return list;
}

std::vector<int> WindDirectionsClockwise(int first, int last)
{
    std::vector<int> points;
    int point = first;
    while (true) {
        points.push_back(point);
        if (point == last || points.size() == static_cast<size_t>(kCompassPointCount))
            break;
        point = point % kCompassPointCount + 1;
    }
    return points;
}

std::vector<StabilityStep> StabilitySteps(const MetRange& range)
{
    std::vector<StabilityStep> steps;
    for (int code = range.leastStable; code <= range.mostStable; ++code) {
        StabilityStep step;
        step.code = code;
        if (range.stabilityKind == StabilityKind::PasquillGifford) {
            step.pgClass = static_cast<PgClass>(code - 1);
            step.name = PgClassName(step.pgClass);
        } else {
            step.pgClass = DispersionDayPgClass(code);
            step.name = DispersionDayName(code);
        }
        steps.push_back(step);
    }
    return steps;
}

bool IsValidPgCombination(PgClass pgClass, double windSpeed_m_s)
{
    if (pgClass == PgClass::D)
        return true;
    if (windSpeed_m_s < 2)
        return pgClass != PgClass::C;
    if (windSpeed_m_s < 3)
        return true;
    if (windSpeed_m_s < 5)
        return pgClass == PgClass::B || pgClass == PgClass::C || pgClass == PgClass::E;
    return pgClass == PgClass::C;
}

bool IsValidDispersionDayCombination(
    int category, double windSpeed_m_s, std::optional<double> mixingHeight_m)
{
    if (!mixingHeight_m)
        return true;
    const double ventilation_m2_s = windSpeed_m_s * *mixingHeight_m;
    switch (category) {
    case 5: // Poor
        return ventilation_m2_s < 2350;
    case 4: // Fair
        return ventilation_m2_s >= 2350 && ventilation_m2_s < 4700;
    case 3: // Good
        return ventilation_m2_s >= 4700 && ventilation_m2_s < 7050;
    case 2: // Excellent
        return ventilation_m2_s >= 7050;
    default:
        return false;
    }
}

bool IsCombinationUsed(const MetRange& range, const StabilityStep& stability, double windSpeed_m_s)
{
    if (!range.onlyValidCombinations)
        return true;
    if (range.stabilityKind == StabilityKind::PasquillGifford)
        return IsValidPgCombination(stability.pgClass, windSpeed_m_s);
    return IsValidDispersionDayCombination(stability.code, windSpeed_m_s, range.mixingHeight_m);
}

} // namespace plumekit
