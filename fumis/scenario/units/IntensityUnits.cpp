#include "scenario/units/IntensityUnits.h"

#include "scenario/units/UnitConversionSteps.h"

namespace fumis {

std::optional<double> ConvertIntensity(double value, std::string_view from, std::string_view to)
{
    constexpr double factor = kKilowattsPerMetrePerBtuPerFootSecond;
    static const std::vector<UnitRoute> routes = {
        { "Btu/ft/s", "kW/m", { { Operation::Multiply, factor } } },
        { "kW/m", "Btu/ft/s", { { Operation::Divide, factor } } },
    };
    return ConvertByRoutes(value, from, to, kIntensityUnits, routes);
}

} // namespace fumis
