#include "scenario/EngineUnits.h"

namespace fumis {

namespace {
constexpr double kTonsPerAcrePerKgPerHa = 0.000446099;
constexpr double kTonsPerAcrePerPoundPerSquareFoot = 21.78;
constexpr double kDuffBulkDensityPoundsPerCubicFoot = 6.0;
constexpr double kInchesPerFoot = 12.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kAcresPerHectare = 2.47105;
constexpr double kCubicFeetPerCubicYard = 27.0;
constexpr double kCubicFeetPerCubicMetre = 35.31465;

// A loading in pounds per square foot spread at the duff's bulk density, as a depth in inches.
double DuffInchesFromPoundsPerSquareFoot(double poundsPerSquareFoot)
{
    return poundsPerSquareFoot / kDuffBulkDensityPoundsPerCubicFoot * kInchesPerFoot;
}
} // namespace

std::optional<double> LoadingTonsPerAcre(double loading, std::string_view units)
{
    if (units == "T/A") {
        return loading;
    }
    if (units == "kg/ha") {
        return loading * kTonsPerAcrePerKgPerHa;
    }
    if (units == "lb/sq ft") {
        return loading * kTonsPerAcrePerPoundPerSquareFoot;
    }
    return std::nullopt;
}

std::optional<double> DuffDepthInches(double depth, std::string_view units)
{
    if (units == "in") {
        return depth;
    }
    if (units == "mm") {
        return depth / kMillimetresPerInch;
    }
    if (units == "T/A") {
        return DuffInchesFromPoundsPerSquareFoot(depth / kTonsPerAcrePerPoundPerSquareFoot);
    }
    if (units == "kg/ha") {
        return DuffInchesFromPoundsPerSquareFoot(
            depth * kTonsPerAcrePerKgPerHa / kTonsPerAcrePerPoundPerSquareFoot);
    }
    if (units == "lb/sq ft") {
        return DuffInchesFromPoundsPerSquareFoot(depth);
    }
    return std::nullopt;
}

std::optional<double> DurationHours(double duration, std::string_view units)
{
    if (units == "Hr") {
        return duration;
    }
    if (units == "Min") {
        return duration / 60.0;
    }
    if (units == "Sec") {
        return duration / 3600.0;
    }
    return std::nullopt;
}

std::optional<double> AreaAcres(double area, std::string_view units)
{
    if (units == "Acres") {
        return area;
    }
    if (units == "Hectares") {
        return area * kAcresPerHectare;
    }
    return std::nullopt;
}

std::optional<double> PileVolumeCubicFeet(double volume, std::string_view units)
{
    if (units == "Cu feet") {
        return volume;
    }
    if (units == "Cu yards") {
        return volume * kCubicFeetPerCubicYard;
    }
    if (units == "Cu meters") {
        return volume * kCubicFeetPerCubicMetre;
    }
    return std::nullopt;
}

} // namespace fumis
