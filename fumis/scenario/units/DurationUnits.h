#pragma once

// Fire (smoke) duration units of the burn input windows: hours, minutes and seconds.

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

inline constexpr std::array<std::string_view, 3> kDurationUnits = { "Hr", "Min", "Sec" };

// Nothing when either unit is not a duration unit.
std::optional<double> ConvertDuration(double value, std::string_view from, std::string_view to);

} // namespace fumis
