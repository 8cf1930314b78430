#include "NumberText.h"

#include <array>
#include <charconv>
#include <cstdint>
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
    const bool negative = at == 1 && text[0] == '-';
    // The digits as an integer mantissa and a decimal exponent, while they fit exactly.
    uint64_t mantissa = 0;
    int significantDigits = 0;
    int decimalExponent = 0;
    int digitCount = 0;
    const auto takeDigit = [&](char c, bool afterPoint) {
        ++digitCount;
        if (mantissa == 0 && c == '0') {
            decimalExponent -= afterPoint ? 1 : 0;
            return;
        }
        if (significantDigits < 18) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            ++significantDigits;
            decimalExponent -= afterPoint ? 1 : 0;
        } else {
            decimalExponent += afterPoint ? 0 : 1;
        }
    };
    for (; at < text.size() && isDigit(text[at]); ++at) {
        takeDigit(text[at], false);
    }
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && isDigit(text[at]); ++at) {
            takeDigit(text[at], true);
        }
    }
    if (digitCount == 0) {
        return std::nullopt;
    }
    const std::size_t mantissaEnd = at;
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

    // Exact operands give a correctly rounded float in one operation: a mantissa of at most
    // 2^24 and a power of ten up to 10^10 are both exact in single precision.
    if (mantissaEnd == text.size() && mantissa <= (uint64_t { 1 } << 24) && decimalExponent >= -10
        && decimalExponent <= 10) {
        static constexpr std::array<float, 11> kPowersOfTen { 1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
            1e6F, 1e7F, 1e8F, 1e9F, 1e10F };
        const auto exact = static_cast<float>(mantissa);
        const float value = decimalExponent >= 0
            ? exact * kPowersOfTen[static_cast<std::size_t>(decimalExponent)]
            : exact / kPowersOfTen[static_cast<std::size_t>(-decimalExponent)];
        return negative ? -value : value;
    }

    // from_chars takes no '+' and no Fortran exponent letter D.
    std::array<char, 128> buffer; // NOLINT(cppcoreguidelines-pro-type-member-init): filled below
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
