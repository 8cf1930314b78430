#pragma once

// Fuel loading units of the burn input windows: tons per acre, pounds per square foot and
// kilograms per hectare (21.78 T/A per lb/sq ft; 0.000446099 T/A per kg/ha).

#include "scenario/units/ConversionFactors.h"

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

inline constexpr std::array<std::string_view, 3> kLoadingUnits = { "T/A", "lb/sq ft", "kg/ha" };

// Nothing when either unit is not a loading unit.
std::optional<double> ConvertLoading(double value, std::string_view from, std::string_view to);

} // namespace fumis
