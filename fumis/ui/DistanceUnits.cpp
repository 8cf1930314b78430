#include "ui/DistanceUnits.h"

namespace fumis::ui {

namespace {
// The receptor window's own round factor (not the exact 0.621371): users' saved distances
// were entered and converted with it.
constexpr double kMilesPerKilometre = 0.62;

bool Known(std::string_view unit)
{
    return unit == "mi" || unit == "km";
}
} // namespace

std::optional<double> ConvertDistance(
    double distance, std::string_view fromUnit, std::string_view toUnit)
{
    if (!Known(fromUnit) || !Known(toUnit)) {
        return std::nullopt;
    }
    if (fromUnit == toUnit) {
        return distance;
    }
    return fromUnit == "mi" ? distance / kMilesPerKilometre : distance * kMilesPerKilometre;
}

} // namespace fumis::ui
