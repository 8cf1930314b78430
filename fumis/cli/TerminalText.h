#pragma once

// Messages on a terminal: text from a scenario file or a file name may hold control characters
// (an escape sequence that recolours or clears the screen); each is shown as \xNN instead.

#include <string>
#include <string_view>

namespace fumis::cli {

// Every byte below 0x20 and 0x7f written as "\x1b" (two lower-case hex digits); a backslash
// stays as it is. Bytes from 0x80 (accented letters in UTF-8) are left alone.
std::string EscapeControlCharacters(std::string_view text);

} // namespace fumis::cli
