#include "scenario/units/LoadingUnits.h"

#include "scenario/units/UnitConversionSteps.h"

namespace fumis {

std::optional<double> ConvertLoading(double value, std::string_view from, std::string_view to)
{
    constexpr double lb = kTonsPerAcrePerPoundPerSquareFoot;
    constexpr double kg = kTonsPerAcrePerKilogramPerHectare;
    constexpr auto mul = Operation::Multiply;
    constexpr auto div = Operation::Divide;
    static const std::vector<UnitRoute> routes = {
        { "T/A", "lb/sq ft", { { div, lb } } },
        { "T/A", "kg/ha", { { div, kg } } },
        { "lb/sq ft", "T/A", { { mul, lb } } },
        { "lb/sq ft", "kg/ha", { { mul, lb }, { div, kg } } },
        { "kg/ha", "T/A", { { mul, kg } } },
        { "kg/ha", "lb/sq ft", { { mul, kg }, { div, lb } } },
    };
    return ConvertByRoutes(value, from, to, kLoadingUnits, routes);
}

} // namespace fumis
