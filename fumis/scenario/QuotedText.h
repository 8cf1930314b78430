#pragma once

// A text value as the engine input and the dispersion work files carry it: in apostrophes,
// with every apostrophe inside doubled, so a name such as "Bear Creek's" reads back whole.

#include <string>
#include <string_view>

namespace fumis {

inline std::string QuotedText(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    for (const char c : text) {
        quoted += c;
        if (c == '\'') {
            quoted += '\'';
        }
    }
    quoted += '\'';
    return quoted;
}

} // namespace fumis
