// The conversions of the input windows' unit lists whose pairs are each joined by one route
// that can be walked both ways (the duff list, whose routes are not all reversible, has its
// own file). One table per list: each pair once, in the direction its factor is named for.

#include "scenario/units/UnitLists.h"

#include "scenario/units/ConversionFactors.h"
#include "scenario/units/UnitConversionSteps.h"

namespace fumis {

namespace {

constexpr auto mul = Operation::Multiply;
constexpr auto div = Operation::Divide;

// Each pair by the one operation its window has always used, so that a value converted back
// and forth shows the digits users know.
const std::vector<UnitRoute> kDistanceRoutes = RoutesBothWays(std::vector<UnitRoute> {
    { "km", "mi", { { mul, kMilesPerKilometreRounded } } },
});

const std::vector<UnitRoute> kMixingHeightRoutes = RoutesBothWays(std::vector<UnitRoute> {
    { "m", "ft", { { mul, kFeetPerMetre } } },
});

const std::vector<UnitRoute> kWindSpeedRoutes = RoutesBothWays(std::vector<UnitRoute> {
    { "m/s", "mi/hr", { { mul, kMilesPerHourPerMetrePerSecond } } },
    { "mi/hr", "km/hr", { { mul, kKilometresPerHourPerMilePerHour } } },
    { "knots", "mi/hr", { { mul, kMilesPerHourPerKnot } } },
    { "m/s", "km/hr", { { mul, kKilometresPerHourPerMetrePerSecond } } },
    { "m/s", "knots", { { mul, kKnotsPerMetrePerSecond } } },
    { "knots", "km/hr", { { mul, kKilometresPerHourPerKnot } } },
});

const std::vector<UnitRoute> kDurationRoutes = RoutesBothWays(std::vector<UnitRoute> {
    { "Hr", "Min", { { mul, kMinutesPerHour } } },
    { "Hr", "Sec", { { mul, kSecondsPerHour } } },
    { "Min", "Sec", { { mul, kSecondsPerMinute } } },
});

const std::vector<UnitRoute> kAreaRoutes = RoutesBothWays(std::vector<UnitRoute> {
    { "Hectares", "Acres", { { mul, kAcresPerHectare } } },
});

const std::vector<UnitRoute> kPileVolumeRoutes = RoutesBothWays(std::vector<UnitRoute> {
    { "Cu yards", "Cu feet", { { mul, kCubicFeetPerCubicYard } } },
    { "Cu meters", "Cu feet", { { mul, kCubicFeetPerCubicMetre } } },
    { "Cu meters", "Cu yards", { { mul, kCubicYardsPerCubicMetre } } },
});

const std::vector<UnitRoute> kIntensityRoutes = RoutesBothWays(std::vector<UnitRoute> {
    { "Btu/ft/s", "kW/m", { { mul, kKilowattsPerMetrePerBtuPerFootSecond } } },
});

// Pounds per square foot and kilograms per hectare meet through tons per acre.
const std::vector<UnitRoute> kLoadingRoutes = RoutesBothWays(std::vector<UnitRoute> {
    { "lb/sq ft", "T/A", { { mul, kTonsPerAcrePerPoundPerSquareFoot } } },
    { "kg/ha", "T/A", { { mul, kTonsPerAcrePerKilogramPerHectare } } },
    { "lb/sq ft", "kg/ha",
        { { mul, kTonsPerAcrePerPoundPerSquareFoot },
            { div, kTonsPerAcrePerKilogramPerHectare } } },
});

} // namespace

std::optional<double> ConvertDistance(
    double distance, std::string_view fromUnit, std::string_view toUnit)
{
    return ConvertByRoutes(distance, fromUnit, toUnit, kDistanceUnits, kDistanceRoutes);
}

std::optional<double> ConvertMixingHeight(
    double height, std::string_view fromUnit, std::string_view toUnit)
{
    return ConvertByRoutes(height, fromUnit, toUnit, kMixingHeightUnits, kMixingHeightRoutes);
}

std::optional<double> ConvertWindSpeed(
    double speed, std::string_view fromUnit, std::string_view toUnit)
{
    return ConvertByRoutes(speed, fromUnit, toUnit, kWindSpeedUnits, kWindSpeedRoutes);
}

std::optional<double> ConvertDuration(double value, std::string_view from, std::string_view to)
{
    return ConvertByRoutes(value, from, to, kDurationUnits, kDurationRoutes);
}

std::optional<double> ConvertArea(double value, std::string_view from, std::string_view to)
{
    return ConvertByRoutes(value, from, to, kAreaUnits, kAreaRoutes);
}

std::optional<double> ConvertPileVolume(double value, std::string_view from, std::string_view to)
{
    return ConvertByRoutes(value, from, to, kPileVolumeUnits, kPileVolumeRoutes);
}

std::optional<double> ConvertAreaOrVolume(
    double value, std::string_view from, std::string_view to, bool piled)
{
    return piled ? ConvertPileVolume(value, from, to) : ConvertArea(value, from, to);
}

std::optional<double> ConvertIntensity(double value, std::string_view from, std::string_view to)
{
    return ConvertByRoutes(value, from, to, kIntensityUnits, kIntensityRoutes);
}

std::optional<double> ConvertLoading(double value, std::string_view from, std::string_view to)
{
    return ConvertByRoutes(value, from, to, kLoadingUnits, kLoadingRoutes);
}

} // namespace fumis
