#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovaklib {

// How the engine reads a line of its work files: only columns 1 to 10 count, a shorter line
// counts as padded with blanks.
inline constexpr std::size_t kFieldColumns = 10;

// Columns 1 to 10 of a line, padded with blanks to exactly ten characters.
std::string FieldColumns(std::string_view line);
// A text field of length characters: the last characters of columns 1 to 10.
std::string TextField(std::string_view line, std::size_t length);
// An optionally signed decimal integer in which blanks are ignored (all blanks read as 0);
// nothing for any other character or a value outside 32 bits.
std::optional<int32_t> ReadWholeNumber(std::string_view text);
// Like a whole number, but may carry a decimal point and an exponent (E or D); nothing for
// any other form or a value a float cannot hold.
std::optional<float> ReadReal(std::string_view text);

} // namespace tovaklib
