#pragma once

// Receptor distance units of the receptor window's unit list and the factor between them.

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

inline constexpr std::array<std::string_view, 2> kDistanceUnits = { "mi", "km" };

// The distance in `toUnit`; the value itself when both units are the same; nothing when either
// unit is not one of kDistanceUnits.
std::optional<double> ConvertDistance(
    double distance, std::string_view fromUnit, std::string_view toUnit);

} // namespace fumis
