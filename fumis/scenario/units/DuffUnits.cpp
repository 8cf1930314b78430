#include "scenario/units/DuffUnits.h"

#include "scenario/units/ConversionFactors.h"
#include "scenario/units/UnitConversionSteps.h"

namespace fumis {

std::optional<double> ConvertDuff(double value, std::string_view from, std::string_view to)
{
    constexpr auto mul = Operation::Multiply;
    constexpr auto div = Operation::Divide;
    constexpr double lb = kTonsPerAcrePerPoundPerSquareFoot;
    constexpr double kg = kTonsPerAcrePerKilogramPerHectare;
    constexpr double density = kDuffBulkDensityPoundsPerCubicFoot;
    constexpr double inchesPerFoot = kInchesPerFoot;
    constexpr double mmPerInch = kMillimetresPerInch;
    // Each route in the order its steps are applied.
    static const std::vector<UnitRoute> routes = {
        { "mm", "in", { { div, mmPerInch } } },
        { "T/A", "in", { { div, lb }, { div, density }, { mul, inchesPerFoot } } },
        { "lb/sq ft", "in", { { div, density }, { mul, inchesPerFoot } } },
        { "kg/ha", "in", { { mul, kg }, { div, lb }, { div, density }, { mul, inchesPerFoot } } },

        { "in", "mm", { { mul, mmPerInch } } },
        { "T/A", "mm",
            { { div, lb }, { div, density }, { mul, inchesPerFoot }, { mul, mmPerInch } } },
        { "lb/sq ft", "mm", { { div, density }, { mul, inchesPerFoot }, { mul, mmPerInch } } },
        { "kg/ha", "mm",
            { { mul, kg }, { div, lb }, { div, density }, { mul, inchesPerFoot },
                { mul, mmPerInch } } },

        { "in", "T/A", { { div, inchesPerFoot }, { mul, lb }, { mul, density } } },
        { "mm", "T/A",
            { { div, mmPerInch }, { div, inchesPerFoot }, { mul, lb }, { mul, density } } },
        { "lb/sq ft", "T/A", { { mul, lb } } },
        { "kg/ha", "T/A", { { mul, kg } } },

        { "in", "lb/sq ft", { { div, inchesPerFoot }, { mul, density } } },
        { "mm", "lb/sq ft", { { div, mmPerInch }, { div, inchesPerFoot }, { mul, density } } },
        { "T/A", "lb/sq ft", { { div, lb } } },
        { "kg/ha", "lb/sq ft", { { mul, kg }, { div, lb } } },

        { "in", "kg/ha", { { div, inchesPerFoot }, { mul, density }, { mul, lb }, { div, kg } } },
        { "mm", "kg/ha",
            { { div, mmPerInch }, { div, inchesPerFoot }, { mul, density }, { mul, lb },
                { div, kg } } },
        { "T/A", "kg/ha", { { div, kg } } },
        { "lb/sq ft", "kg/ha", { { mul, lb }, { div, kg } } },
    };
    return ConvertByRoutes(value, from, to, kDuffUnits, routes);
}

} // namespace fumis
