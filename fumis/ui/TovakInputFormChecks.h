#pragma once

// What the site and moisture window (TovakInputForm) needs beside the scenario checks: the
// month lists, and the 16-bit whole numbers the record keeps for the harvest year and the days
// since rain.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fumis::ui {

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
