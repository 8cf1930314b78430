#pragma once

// Mixing height units of the weather window's unit list and the factor between them.

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

inline constexpr std::array<std::string_view, 2> kMixingHeightUnits = { "m", "ft" };

// The height in `toUnit`; the value itself when both units are the same; nothing when either
// unit is not one of kMixingHeightUnits.
std::optional<double> ConvertMixingHeight(
    double height, std::string_view fromUnit, std::string_view toUnit);

} // namespace fumis
