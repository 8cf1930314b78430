#include "scenario/units/WindSpeedUnits.h"

#include "scenario/units/ConversionFactors.h"
#include "scenario/units/UnitConversionSteps.h"

namespace fumis {

std::optional<double> ConvertWindSpeed(
    double speed, std::string_view fromUnit, std::string_view toUnit)
{
    constexpr auto mul = Operation::Multiply;
    constexpr auto div = Operation::Divide;
    // Each pair by the one operation its window has always used, so that a value converted
    // back and forth shows the digits users know.
    static const std::vector<UnitRoute> routes = {
        { "mi/hr", "m/s", { { div, kMilesPerHourPerMetrePerSecond } } },
        { "mi/hr", "km/hr", { { mul, kKilometresPerHourPerMilePerHour } } },
        { "mi/hr", "knots", { { div, kMilesPerHourPerKnot } } },
        { "m/s", "mi/hr", { { mul, kMilesPerHourPerMetrePerSecond } } },
        { "m/s", "km/hr", { { mul, kKilometresPerHourPerMetrePerSecond } } },
        { "m/s", "knots", { { mul, kKnotsPerMetrePerSecond } } },
        { "km/hr", "mi/hr", { { div, kKilometresPerHourPerMilePerHour } } },
        { "km/hr", "m/s", { { div, kKilometresPerHourPerMetrePerSecond } } },
        { "km/hr", "knots", { { div, kKilometresPerHourPerKnot } } },
        { "knots", "mi/hr", { { mul, kMilesPerHourPerKnot } } },
        { "knots", "m/s", { { div, kKnotsPerMetrePerSecond } } },
        { "knots", "km/hr", { { mul, kKilometresPerHourPerKnot } } },
    };
    return ConvertByRoutes(speed, fromUnit, toUnit, kWindSpeedUnits, routes);
}

} // namespace fumis
