#pragma once

#include <string>

namespace enginecommon {

// The engines' 9-significant-digit number form of the emission summary and similar outputs:
// fixed notation for magnitudes from 0.1 to below 1e9 ("2.50000000", "0.500000000",
// "100205280."), otherwise scientific with two exponent digits ("5.00000007E-02",
// "0.00000000E+00"). The single-precision value is rounded to nearest, ties to even.
std::string FormatSummaryNumber(float value);

// One summary line in the engines' form: a blank, the key, " =  ", the value.
std::string SummaryLine(const std::string& key, float value);

} // namespace enginecommon
