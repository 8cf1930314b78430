#pragma once

#include <cstddef>
#include <string>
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

// Reads a text in apostrophes that starts at `column` of `line` and closes on the same line;
// two apostrophes inside stand for one. On success `text` holds the text and `column` is just
// past the closing apostrophe. False when no apostrophe is at `column` or none closes the text.
inline bool ReadQuotedText(std::string_view line, std::size_t& column, std::string& text)
{
    if (column >= line.size() || line[column] != '\'') {
        return false;
    }
    ++column;
    text.clear();
    for (;;) {
        if (column >= line.size()) {
            return false;
        }
        const char c = line[column++];
        if (c != '\'') {
            text += c;
        } else if (column < line.size() && line[column] == '\'') {
            text += '\'';
            ++column;
        } else {
            return true;
        }
    }
}

} // namespace ratekit
