#include "scenario/EngineUnits.h"

#include "scenario/units/DuffUnits.h"
#include "scenario/units/UnitLists.h"

// Each is the unit lists' own route into the engine's unit, so the engine reads the digits the
// windows would show in that unit.

namespace fumis {

std::optional<double> LoadingTonsPerAcre(double loading, std::string_view units)
{
    return ConvertLoading(loading, units, "T/A");
}

std::optional<double> DuffDepthInches(double depth, std::string_view units)
{
    return ConvertDuff(depth, units, "in");
}

std::optional<double> DurationHours(double duration, std::string_view units)
{
    return ConvertDuration(duration, units, "Hr");
}

std::optional<double> AreaAcres(double area, std::string_view units)
{
    return ConvertArea(area, units, "Acres");
}

std::optional<double> PileVolumeCubicFeet(double volume, std::string_view units)
{
    return ConvertPileVolume(volume, units, "Cu feet");
}

} // namespace fumis
