#include "scenario/units/DistanceUnits.h"

#include "scenario/units/ConversionFactors.h"
#include "scenario/units/UnitConversionSteps.h"

namespace fumis {

std::optional<double> ConvertDistance(
    double distance, std::string_view fromUnit, std::string_view toUnit)
{
    constexpr auto mul = Operation::Multiply;
    constexpr auto div = Operation::Divide;
    // Each pair by the one operation its window has always used, so that a value converted
    // back and forth shows the digits users know.
    static const std::vector<UnitRoute> routes = {
        { "mi", "km", { { div, kMilesPerKilometreRounded } } },
        { "km", "mi", { { mul, kMilesPerKilometreRounded } } },
    };
    return ConvertByRoutes(distance, fromUnit, toUnit, kDistanceUnits, routes);
}

} // namespace fumis
