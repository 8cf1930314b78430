#pragma once

// The checks of the site and moisture window (TovakInputForm) that need no window: the range
// tests of its number boxes after the text has passed as a number, the month lists, and the
// 16-bit whole numbers the record keeps for the harvest year and the days since rain.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fumis::ui {

// The number boxes of the window, in the order they are checked when the window is left.
enum class TovakSiteNumber {
    Latitude,
    Longitude,
    HarvestYear,
    Slope,
    Moisture1000,
    Moisture10,
    DaysSinceRain
};

// The field name of the "<Field> is not a number" message.
std::string_view TovakSiteNumberName(TovakSiteNumber field);

// The message of the first range test the value fails (below zero, above the field's upper
// limit), or empty when it passes.
std::string TovakSiteRangeMessage(TovakSiteNumber field, double value);

// Upper limits where the user could otherwise type nonsense.
inline constexpr double kMaxLatitudeDegrees = 90.0;
inline constexpr double kMaxLongitudeDegrees = 180.0;
inline constexpr double kMaxSlopePercent = 200.0;
inline constexpr double kMaxFuelMoisturePercent = 200.0;

// The whole number the record keeps (rounded to the nearest); the range test has made sure it
// fits 16 bits.
std::int16_t ToRecordInteger(double value);

// The snow-off month of "NEVER".
inline constexpr std::int16_t kSnowNeverMonth = 99;
inline constexpr std::string_view kNeverText = "NEVER";

// The 1-based month of a typed or selected abbreviation (exactly as the month table spells
// it), 13 for "NEVER" where that is allowed, nothing otherwise.
std::optional<int> MonthListPosition(
    const std::array<std::string, 12>& monthAbbrev, std::string_view text, bool neverAllowed);
inline constexpr std::string_view kInvalidMonthMessage
    = "Select from list or type a valid month abbrev";

} // namespace fumis::ui
