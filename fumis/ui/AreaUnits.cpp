#include "ui/AreaUnits.h"

#include "ui/UnitConversionSteps.h"

namespace fumis::ui {

namespace {
constexpr auto mul = Operation::Multiply;
constexpr auto div = Operation::Divide;
} // namespace

std::optional<double> ConvertArea(double value, std::string_view from, std::string_view to)
{
    static const std::vector<UnitRoute> routes = {
        { "Acres", "Hectares", { { div, 2.47105 } } },
        { "Hectares", "Acres", { { mul, 2.47105 } } },
    };
    return ConvertByRoutes(value, from, to, kAreaUnits, routes);
}

std::optional<double> ConvertPileVolume(double value, std::string_view from, std::string_view to)
{
    static const std::vector<UnitRoute> routes = {
        { "Cu feet", "Cu yards", { { div, 27.0 } } },
        { "Cu feet", "Cu meters", { { div, 35.31465 } } },
        { "Cu yards", "Cu feet", { { mul, 27.0 } } },
        { "Cu yards", "Cu meters", { { div, 1.30795 } } },
        { "Cu meters", "Cu feet", { { mul, 35.31465 } } },
        { "Cu meters", "Cu yards", { { mul, 1.30795 } } },
    };
    return ConvertByRoutes(value, from, to, kPileVolumeUnits, routes);
}

std::optional<double> ConvertAreaOrVolume(
    double value, std::string_view from, std::string_view to, bool piled)
{
    return piled ? ConvertPileVolume(value, from, to) : ConvertArea(value, from, to);
}

} // namespace fumis::ui
