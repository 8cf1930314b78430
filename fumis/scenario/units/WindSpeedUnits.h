#pragma once

// Wind speed units of the weather window's unit list and the factors between them.

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

inline constexpr std::array<std::string_view, 4> kWindSpeedUnits
    = { "mi/hr", "m/s", "km/hr", "knots" };

// The speed in `toUnit`; the value itself when both units are the same; nothing when either
// unit is not one of kWindSpeedUnits.
std::optional<double> ConvertWindSpeed(
    double speed, std::string_view fromUnit, std::string_view toUnit);

} // namespace fumis
