#include "scenario/TextFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace fumis {
namespace {

// A finite non-negative value rounded to a number of significant digits: the digits without
// trailing zeros and the power of ten of the first one (value = d.ddd x 10^exponent).
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits RoundToSignificant(double magnitude, int significantDigits)
{
    // Locale-independent, correctly rounded: "d.ddddde+XX".
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
        std::chars_format::scientific, significantDigits - 1);
    if (error != std::errc {}) {
        throw std::logic_error("number too long to format");
    }
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    SignificantDigits result;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            result.digits.push_back(c);
        }
    }
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
        result.exponent);
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

std::string FormatNonFinite(double value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Inf" : "Inf";
}

struct MaskShape {
    int minIntegerDigits = 0;
    bool hasPoint = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

MaskShape ParseMask(std::string_view mask)
{
    MaskShape shape;
    bool afterPoint = false;
    bool optionalDecimalSeen = false;
    for (char c : mask) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            shape.hasPoint = true;
        } else if (c == '0' && !afterPoint) {
            ++shape.minIntegerDigits;
        } else if (c == '#' && !afterPoint) {
            // Never changes the text.
        } else if (c == '0' && !optionalDecimalSeen) {
            ++shape.minDecimals;
            ++shape.maxDecimals;
        } else if (c == '#') {
            optionalDecimalSeen = true;
            ++shape.maxDecimals;
        } else {
            throw std::invalid_argument("malformed number mask: " + std::string(mask));
        }
    }
    return shape;
}

// Adds one unit in the last place of a string of decimal digits; returns true on a carry out
// of the first digit.
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The characters of the leading number, blanks and tabs removed, exponent letter as 'e'.
// Empty when the text has no leading number.
std::string LeadingNumberText(std::string_view text)
{
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
    };
    std::string number;
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.push_back(text[i++]);
    }
    bool digitSeen = false;
    bool pointSeen = false;
    for (skipBlanks(); i < text.size(); ++i, skipBlanks()) {
        const char c = text[i];
        if (IsDigit(c)) {
            digitSeen = true;
            number.push_back(c);
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    if (!digitSeen) {
        return {};
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string exponent = "e";
        ++i;
        skipBlanks();
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponent.push_back(text[i++]);
        }
        bool exponentDigit = false;
        for (skipBlanks(); i < text.size() && IsDigit(text[i]); ++i, skipBlanks()) {
            exponentDigit = true;
            exponent.push_back(text[i]);
        }
        if (exponentDigit) {
            number += exponent;
        }
    }
    return number;
}

// Converts a well-formed decimal text (optional sign, at least one digit) to a double;
// magnitudes beyond the double range give infinity, tiny ones zero.
double ToDouble(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: tell overflow from underflow by the exponent.
        const std::size_t e = text.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

} // namespace

std::string FormatGeneral(double value, int significantDigits)
{
    if (!std::isfinite(value)) {
        return FormatNonFinite(value);
    }
    if (value == 0.0) {
        return "0";
    }
    const SignificantDigits rounded = RoundToSignificant(std::fabs(value), significantDigits);
    std::string text = value < 0 ? "-" : "";
    const std::string& digits = rounded.digits;
    const int exponent = rounded.exponent;
    if (exponent < -4 || exponent >= 15) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits);
            text += '.';
            text += digits.substr(integerDigits);
        }
    }
    return text;
}

std::string FormatGeneralSingle(float value)
{
    return FormatGeneral(static_cast<double>(value), kSingleSignificantDigits);
}

std::string FormatFlag(std::int16_t flag)
{
    return flag != 0 ? "True" : "False";
}

std::string FormatMask(double value, std::string_view mask)
{
    const MaskShape shape = ParseMask(mask);
    if (!std::isfinite(value)) {
        return FormatNonFinite(value);
    }
    std::string digits = "0";
    int pointPosition = 1; // number of digits before the point
    if (value != 0.0) {
        const SignificantDigits decimal
            = RoundToSignificant(std::fabs(value), kDoubleSignificantDigits);
        digits = decimal.digits;
        pointPosition = decimal.exponent + 1;
    }
    // Give the digits at least one integer digit and one digit past the last kept place.
    while (pointPosition < 1) {
        digits.insert(digits.begin(), '0');
        ++pointPosition;
    }
    const std::size_t keep
        = static_cast<std::size_t>(pointPosition) + static_cast<std::size_t>(shape.maxDecimals);
    if (digits.size() < keep + 1) {
        digits.append(keep + 1 - digits.size(), '0');
    }
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp && IncrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        ++pointPosition;
    }

    std::string integerPart = digits.substr(0, static_cast<std::size_t>(pointPosition));
    std::string decimals = digits.substr(static_cast<std::size_t>(pointPosition));
    const bool isZero = integerPart.find_first_not_of('0') == std::string::npos
        && decimals.find_first_not_of('0') == std::string::npos;

    integerPart.erase(0, integerPart.find_first_not_of('0'));
    if (integerPart.size() < static_cast<std::size_t>(shape.minIntegerDigits)) {
        integerPart.insert(
            0, static_cast<std::size_t>(shape.minIntegerDigits) - integerPart.size(), '0');
    }
    while (
        decimals.size() > static_cast<std::size_t>(shape.minDecimals) && decimals.back() == '0') {
        decimals.pop_back();
    }
    if (integerPart.empty() && decimals.empty()) {
        integerPart = "0"; // a number always shows at least one digit
    }

    std::string text = (value < 0 && !isZero) ? "-" : "";
    text += integerPart;
    if (shape.hasPoint) {
        text += '.';
        text += decimals;
    }
    return text;
}

double LeadingNumber(std::string_view text)
{
    const std::string number = LeadingNumberText(text);
    return number.empty() ? 0.0 : ToDouble(number);
}

bool HasLeadingNumber(std::string_view text)
{
    return !LeadingNumberText(text).empty();
}

std::optional<double> ParseDecimal(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digitSeen = false;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digitSeen = true;
        } else if (text[i] == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!digitSeen) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return ToDouble(text);
}

} // namespace fumis
