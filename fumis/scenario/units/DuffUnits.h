#pragma once

// Duff units of the new input window: a depth ("in", "mm") or a loading ("T/A", "lb/sq ft",
// "kg/ha"). Depth and loading are joined by a duff bulk density of 6 lb per cubic foot.

#include "scenario/units/ConversionFactors.h"

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

inline constexpr std::array<std::string_view, 5> kDuffUnits
    = { "in", "mm", "T/A", "lb/sq ft", "kg/ha" };

// Nothing when either unit is not a duff unit.
std::optional<double> ConvertDuff(double value, std::string_view from, std::string_view to);

} // namespace fumis
