#pragma once

// Fireline intensity units of the classic input window: Btu per foot per second and kilowatts
// per metre (3.462205 kW/m per Btu/ft/s).

#include "scenario/units/ConversionFactors.h"

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

inline constexpr std::array<std::string_view, 2> kIntensityUnits = { "Btu/ft/s", "kW/m" };

// Nothing when either unit is not an intensity unit.
std::optional<double> ConvertIntensity(double value, std::string_view from, std::string_view to);

} // namespace fumis
