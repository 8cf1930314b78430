#include "FieldText.h"

#include <charconv>
#include <cmath>

namespace tovaklib {

namespace {

std::string WithoutBlanks(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (const char character : text) {
        if (character != ' ') {
            kept.push_back(character);
        }
    }
    return kept;
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

// Splits off a leading sign; true when the value is negative.
bool TakeSign(std::string& text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.erase(0, 1);
        return negative;
    }
    return false;
}

} // namespace

std::string FieldColumns(std::string_view line)
{
    std::string columns(line.substr(0, kFieldColumns));
    columns.resize(kFieldColumns, ' ');
    return columns;
}

std::string TextField(std::string_view line, std::size_t length)
{
    const std::string columns = FieldColumns(line);
    return columns.substr(kFieldColumns - length);
}

std::optional<int32_t> ReadWholeNumber(std::string_view text)
{
    std::string digits = WithoutBlanks(text);
    if (digits.empty()) {
        return 0;
    }
    const bool negative = TakeSign(digits);
    if (digits.empty()) {
        return std::nullopt;
    }
    int64_t magnitude = 0;
    for (const char character : digits) {
        if (!IsDigit(character)) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (character - '0');
        if (magnitude > int64_t { INT32_MAX } + 1) {
            return std::nullopt;
        }
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<float> ReadReal(std::string_view text)
{
    std::string number = WithoutBlanks(text);
    if (number.empty()) {
        return 0.0f;
    }
    const bool negative = TakeSign(number);
    // Only digits, one point and one exponent with optional sign and digits are accepted;
    // from_chars alone would take "inf", "nan" and hexadecimal forms.
    std::size_t position = 0;
    std::size_t mantissaDigits = 0;
    while (position < number.size() && IsDigit(number[position])) {
        ++position;
        ++mantissaDigits;
    }
    if (position < number.size() && number[position] == '.') {
        ++position;
        while (position < number.size() && IsDigit(number[position])) {
            ++position;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (position < number.size()) {
        char& marker = number[position];
        if (marker != 'E' && marker != 'e' && marker != 'D' && marker != 'd') {
            return std::nullopt;
        }
        marker = 'E';
        ++position;
        if (position < number.size() && (number[position] == '+' || number[position] == '-')) {
            ++position;
        }
        std::size_t exponentDigits = 0;
        while (position < number.size() && IsDigit(number[position])) {
            ++position;
            ++exponentDigits;
        }
        if (exponentDigits == 0 || position != number.size()) {
            return std::nullopt;
        }
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc {} || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace tovaklib
