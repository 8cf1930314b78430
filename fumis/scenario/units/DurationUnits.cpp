#include "scenario/units/DurationUnits.h"

#include "scenario/units/ConversionFactors.h"
#include "scenario/units/UnitConversionSteps.h"

namespace fumis {

std::optional<double> ConvertDuration(double value, std::string_view from, std::string_view to)
{
    constexpr auto mul = Operation::Multiply;
    constexpr auto div = Operation::Divide;
    static const std::vector<UnitRoute> routes = {
        { "Hr", "Min", { { mul, kMinutesPerHour } } },
        { "Hr", "Sec", { { mul, kSecondsPerHour } } },
        { "Min", "Hr", { { div, kMinutesPerHour } } },
        { "Min", "Sec", { { mul, kSecondsPerMinute } } },
        { "Sec", "Hr", { { div, kSecondsPerHour } } },
        { "Sec", "Min", { { div, kSecondsPerMinute } } },
    };
    return ConvertByRoutes(value, from, to, kDurationUnits, routes);
}

} // namespace fumis
