#include "ui/DurationUnits.h"

#include "ui/UnitConversionSteps.h"

namespace fumis::ui {

std::optional<double> ConvertDuration(double value, std::string_view from, std::string_view to)
{
    constexpr auto mul = Operation::Multiply;
    constexpr auto div = Operation::Divide;
    static const std::vector<UnitRoute> routes = {
        { "Hr", "Min", { { mul, 60.0 } } },
        { "Hr", "Sec", { { mul, 3600.0 } } },
        { "Min", "Hr", { { div, 60.0 } } },
        { "Min", "Sec", { { mul, 60.0 } } },
        { "Sec", "Hr", { { div, 3600.0 } } },
        { "Sec", "Min", { { div, 60.0 } } },
    };
    return ConvertByRoutes(value, from, to, kDurationUnits, routes);
}

} // namespace fumis::ui
