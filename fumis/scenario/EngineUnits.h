#pragma once

// Conversions from the units the scenario stores to the units the engines read. Each gives no
// value for a unit text outside its list, so the caller can leave the line out.

#include <optional>
#include <string_view>

namespace fumis {

// A fuel loading in "T/A", "kg/ha" or "lb/sq ft", in tons per acre.
std::optional<double> LoadingTonsPerAcre(double loading, std::string_view units);

// A duff depth in "in" or "mm", or a duff loading in "T/A", "kg/ha" or "lb/sq ft" (taken at a
// bulk density of 6 pounds per cubic foot), in inches.
std::optional<double> DuffDepthInches(double depth, std::string_view units);

// A duration in "Hr", "Min" or "Sec", in hours.
std::optional<double> DurationHours(double duration, std::string_view units);

// A broadcast area in "Acres" or "Hectares", in acres.
std::optional<double> AreaAcres(double area, std::string_view units);

// A pile volume in "Cu feet", "Cu yards" or "Cu meters", in cubic feet.
std::optional<double> PileVolumeCubicFeet(double volume, std::string_view units);

} // namespace fumis
