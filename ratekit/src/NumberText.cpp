#include "NumberText.h"

#include <array>
#include <charconv>
#include <system_error>

namespace ratekit {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

std::size_t skipSign(std::string_view text, std::size_t at)
{
    return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

} // namespace

std::optional<float> parseSingle(std::string_view text)
{
    std::size_t at = skipSign(text, 0);
    const std::size_t integerStart = at;
    at = skipDigits(text, at);
    std::size_t digitCount = at - integerStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = at + 1;
        at = skipDigits(text, fractionStart);
        digitCount += at - fractionStart;
    }
    if (digitCount == 0) {
        return std::nullopt;
    }
    if (at < text.size()
        && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
        const std::size_t exponentStart = skipSign(text, at + 1);
        at = skipDigits(text, exponentStart);
        if (at == exponentStart) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }

    // from_chars takes no '+' and no Fortran exponent letter D.
    std::array<char, 128> buffer {};
    std::size_t length = 0;
    for (const char c : text) {
        if (c == '+' && length == 0) {
            continue;
        }
        if (length == buffer.size()) {
            return std::nullopt;
        }
        buffer[length++] = (c == 'D' || c == 'd') ? 'e' : c;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
    if (error != std::errc {} || end != buffer.data() + length) {
        return std::nullopt;
    }
    return value;
}

std::optional<int32_t> parseInteger(std::string_view text)
{
    std::size_t start = 0;
    if (!text.empty() && text[0] == '+') {
        start = 1;
    }
    const std::string_view digits = text.substr(start);
    if (digits.empty() || (start == 1 && digits[0] == '-')) {
        return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc {} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace ratekit
