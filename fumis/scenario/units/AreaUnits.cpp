#include "scenario/units/AreaUnits.h"

#include "scenario/units/ConversionFactors.h"
#include "scenario/units/UnitConversionSteps.h"

namespace fumis {

namespace {
constexpr auto mul = Operation::Multiply;
constexpr auto div = Operation::Divide;
} // namespace

std::optional<double> ConvertArea(double value, std::string_view from, std::string_view to)
{
    static const std::vector<UnitRoute> routes = {
        { "Acres", "Hectares", { { div, kAcresPerHectare } } },
        { "Hectares", "Acres", { { mul, kAcresPerHectare } } },
    };
    return ConvertByRoutes(value, from, to, kAreaUnits, routes);
}

std::optional<double> ConvertPileVolume(double value, std::string_view from, std::string_view to)
{
    static const std::vector<UnitRoute> routes = {
        { "Cu feet", "Cu yards", { { div, kCubicFeetPerCubicYard } } },
        { "Cu feet", "Cu meters", { { div, kCubicFeetPerCubicMetre } } },
        { "Cu yards", "Cu feet", { { mul, kCubicFeetPerCubicYard } } },
        { "Cu yards", "Cu meters", { { div, kCubicYardsPerCubicMetre } } },
        { "Cu meters", "Cu feet", { { mul, kCubicFeetPerCubicMetre } } },
        { "Cu meters", "Cu yards", { { mul, kCubicYardsPerCubicMetre } } },
    };
    return ConvertByRoutes(value, from, to, kPileVolumeUnits, routes);
}

std::optional<double> ConvertAreaOrVolume(
    double value, std::string_view from, std::string_view to, bool piled)
{
    return piled ? ConvertPileVolume(value, from, to) : ConvertArea(value, from, to);
}

} // namespace fumis
