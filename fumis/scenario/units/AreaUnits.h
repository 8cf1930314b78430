#pragma once

// Burned area units of a broadcast burn (acres, hectares) and pile volume units of a pile burn
// (cubic feet, yards, metres). The area list of the burn input windows holds one set or the
// other, by the burn type selected.

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

inline constexpr std::array<std::string_view, 2> kAreaUnits = { "Acres", "Hectares" };
inline constexpr std::array<std::string_view, 3> kPileVolumeUnits
    = { "Cu feet", "Cu yards", "Cu meters" };

// Nothing when either unit is not an area unit.
std::optional<double> ConvertArea(double value, std::string_view from, std::string_view to);

// Nothing when either unit is not a volume unit.
std::optional<double> ConvertPileVolume(double value, std::string_view from, std::string_view to);

// The area list's conversion: volumes for a pile burn, areas otherwise.
std::optional<double> ConvertAreaOrVolume(
    double value, std::string_view from, std::string_view to, bool piled);

} // namespace fumis
