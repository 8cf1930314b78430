#pragma once

#include "ratekit.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ratekit {

// Reads the free-format lines of the key tables: values separated by blanks, tabs or commas;
// a text value may be enclosed in apostrophes (two apostrophes inside stand for one), an
// unenclosed one ends at the next blank or comma. Each record starts on a new line, takes the
// values it needs (going on to the next line when one holds too few) and ignores the rest of
// its last line. A file that ends early, an unterminated text or a value that is not a number
// ends the read with the given failure code.
class FreeFormatReader {
public:
    FreeFormatReader(std::string_view text, RatekitResult failure);

    void startRecord();
    std::string nextText();
    float nextNumber();
    int32_t nextInteger();

private:
    bool loadNextLine();
    std::string_view nextToken(bool& quoted);
    // The next value, which must not be in apostrophes (a number).
    std::string_view nextUnquotedToken();
    [[noreturn]] void fail() const;

    std::string_view text_;
    RatekitResult failure_;
    std::size_t nextLineStart_ = 0;
    std::string_view line_;
    std::size_t column_ = 0;
    std::string quotedText_;
};

} // namespace ratekit
