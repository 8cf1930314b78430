#pragma once

// The input windows' unit lists (each list's units, in the order the list shows them) and the
// conversion of a value between two units of one list. The duff list has its own header.

#include <array>
#include <optional>
#include <string_view>

namespace fumis {

// Burned area units of a broadcast burn (acres, hectares) and pile volume units of a pile burn
// (cubic feet, yards, metres). The area list of the burn input windows holds one set or the
// other, by the burn type selected.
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

// Receptor distance units of the receptor window's unit list and the factor between them.
inline constexpr std::array<std::string_view, 2> kDistanceUnits = { "mi", "km" };

// The distance in `toUnit`; the value itself when both units are the same; nothing when either
// unit is not one of kDistanceUnits.
std::optional<double> ConvertDistance(
    double distance, std::string_view fromUnit, std::string_view toUnit);

// Fire (smoke) duration units of the burn input windows: hours, minutes and seconds.
inline constexpr std::array<std::string_view, 3> kDurationUnits = { "Hr", "Min", "Sec" };

// Nothing when either unit is not a duration unit.
std::optional<double> ConvertDuration(double value, std::string_view from, std::string_view to);

// Fireline intensity units of the classic input window: Btu per foot per second and kilowatts
// per metre (3.462205 kW/m per Btu/ft/s).
inline constexpr std::array<std::string_view, 2> kIntensityUnits = { "Btu/ft/s", "kW/m" };

// Nothing when either unit is not an intensity unit.
std::optional<double> ConvertIntensity(double value, std::string_view from, std::string_view to);

// Fuel loading units of the burn input windows: tons per acre, pounds per square foot and
// kilograms per hectare (21.78 T/A per lb/sq ft; 0.000446099 T/A per kg/ha).
inline constexpr std::array<std::string_view, 3> kLoadingUnits = { "T/A", "lb/sq ft", "kg/ha" };

// Nothing when either unit is not a loading unit.
std::optional<double> ConvertLoading(double value, std::string_view from, std::string_view to);

// Mixing height units of the weather window's unit list and the factor between them.
inline constexpr std::array<std::string_view, 2> kMixingHeightUnits = { "m", "ft" };

// The height in `toUnit`; the value itself when both units are the same; nothing when either
// unit is not one of kMixingHeightUnits.
std::optional<double> ConvertMixingHeight(
    double height, std::string_view fromUnit, std::string_view toUnit);

// Wind speed units of the weather window's unit list and the factors between them.
inline constexpr std::array<std::string_view, 4> kWindSpeedUnits
    = { "mi/hr", "m/s", "km/hr", "knots" };

// The speed in `toUnit`; the value itself when both units are the same; nothing when either
// unit is not one of kWindSpeedUnits.
std::optional<double> ConvertWindSpeed(
    double speed, std::string_view fromUnit, std::string_view toUnit);

} // namespace fumis
