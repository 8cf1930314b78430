#pragma once

#include <cstddef>
#include <string_view>

namespace ratekit {

// Takes the next line of `text` from `nextLineStart` on, without its LF or CR LF end, and moves
// `nextLineStart` past it. False at the end of the text. Shared by the engine's two readers.
inline bool NextTextLine(std::string_view text, std::size_t& nextLineStart, std::string_view& line)
{
    if (nextLineStart >= text.size()) {
        return false;
    }
    std::size_t end = text.find('\n', nextLineStart);
    if (end == std::string_view::npos) {
        end = text.size();
    }
    line = text.substr(nextLineStart, end - nextLineStart);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    nextLineStart = end + 1;
    return true;
}

} // namespace ratekit
