#include "ui/WindSpeedUnits.h"

#include <algorithm>

namespace fumis::ui {

namespace {

// Each pair is converted by the one operation the weather window has always used, so that a
// value converted back and forth shows the digits users know.
constexpr double kMetresPerSecondInMilesPerHour = 2.23694;
constexpr double kKilometresPerHourInMilesPerHour = 1.609344;
constexpr double kKnotsInMilesPerHour = 1.15078;
constexpr double kKnotsInMetresPerSecond = 1.94384;
constexpr double kKilometresPerHourInMetresPerSecond = 3.6;
constexpr double kKilometresPerHourInKnots = 1.852;

bool Known(std::string_view unit)
{
    return std::find(kWindSpeedUnits.begin(), kWindSpeedUnits.end(), unit) != kWindSpeedUnits.end();
}

} // namespace

std::optional<double> ConvertWindSpeed(
    double speed, std::string_view fromUnit, std::string_view toUnit)
{
    if (!Known(fromUnit) || !Known(toUnit)) {
        return std::nullopt;
    }
    if (fromUnit == toUnit) {
        return speed;
    }
    if (fromUnit == "mi/hr") {
        if (toUnit == "m/s") {
            return speed / kMetresPerSecondInMilesPerHour;
        }
        if (toUnit == "km/hr") {
            return speed * kKilometresPerHourInMilesPerHour;
        }
        return speed / kKnotsInMilesPerHour;
    }
    if (fromUnit == "m/s") {
        if (toUnit == "mi/hr") {
            return speed * kMetresPerSecondInMilesPerHour;
        }
        if (toUnit == "km/hr") {
            return speed * kKilometresPerHourInMetresPerSecond;
        }
        return speed * kKnotsInMetresPerSecond;
    }
    if (fromUnit == "km/hr") {
        if (toUnit == "mi/hr") {
            return speed / kKilometresPerHourInMilesPerHour;
        }
        if (toUnit == "m/s") {
            return speed / kKilometresPerHourInMetresPerSecond;
        }
        return speed / kKilometresPerHourInKnots;
    }
    // knots
    if (toUnit == "mi/hr") {
        return speed * kKnotsInMilesPerHour;
    }
    if (toUnit == "m/s") {
        return speed / kKnotsInMetresPerSecond;
    }
    return speed * kKilometresPerHourInKnots;
}

} // namespace fumis::ui
