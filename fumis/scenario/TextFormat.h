#pragma once

// Number forms shared by every text the program writes: the general decimal form of work files
// and scenario files, the fixed masks of report lines, flags as "True"/"False", and the two ways
// the program reads numbers back (the lenient leading-number rule and a strict parse).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fumis {

inline constexpr int kDoubleSignificantDigits = 15;
inline constexpr int kSingleSignificantDigits = 7;

// General decimal form: the value rounded to `significantDigits` significant digits, trailing
// zeros and then a trailing point dropped, a point as decimal separator, a leading "0" before
// the point ("0.5"). Exponent form below 1E-04 and from 1E+15 on ("1E-05", "1.5E+15"). Zero is
// "0" (also for -0); not-a-number and infinities give "NaN", "Inf" and "-Inf".
std::string FormatGeneral(double value, int significantDigits = kDoubleSignificantDigits);

// The general decimal form of a single-precision field (7 significant digits).
std::string FormatGeneralSingle(float value);

// A flag as text files hold it: "True" for any non-zero value, "False" for zero.
std::string FormatFlag(std::int16_t flag);

// Formats a value with a number mask of '#', '0' and at most one '.':
// - before the point, the number of '0' is the least number of integer digits shown; '#' never
//   changes the text (no leading blanks or zeros are added);
// - after the point, every character is a place the value is rounded to; '0' places are always
//   shown, '#' places only when not a trailing zero;
// - a mask ending in '.' shows a point after the whole number ("6300."); a mask without a
//   point shows no point.
// Rounding is that of a user reading decimals: the value's 15-significant-digit decimal form is
// rounded half away from zero (2.675 under "0.00" is "2.68"). A negative value that rounds to
// zero shows without a sign. Throws std::invalid_argument for a malformed mask.
std::string FormatMask(double value, std::string_view mask);

// The masks the report uses, by name.
namespace masks {
// Input echoes.
inline constexpr std::string_view kFixed3 = "#######0.000"; // F3: three decimals
inline constexpr std::string_view kFixed3Intensity = "#########0.000"; // formats as F3
inline constexpr std::string_view kVolume = "########.0##"; // V: 1 to 3 decimals, ".5"
inline constexpr std::string_view kFixed1Speed = "###0.0"; // F1 for wind speeds
inline constexpr std::string_view kFixed1MixingHeight = "####0.0"; // F1, mixing height
inline constexpr std::string_view kFixed2 = "####0.00"; // F2: receptor distances
// Emission report.
inline constexpr std::string_view kTotalFuelConsumed = "#######0.000";
inline constexpr std::string_view kEmissionFactorTSP = "######0.000";
inline constexpr std::string_view kEmissionFactor = "#######0.000"; // PM-10, PM-2.5
inline constexpr std::string_view kEmissionRate = "#######0.000"; // TSP, PM-10
inline constexpr std::string_view kEmissionRatePM25 = "########0.000";
inline constexpr std::string_view kTotalEmissions = "######0.000";
inline constexpr std::string_view kFirelineLength = "#######0.00";
inline constexpr std::string_view kSpreadRate = "#####0.000";
inline constexpr std::string_view kHeatContent = "#####0."; // 6300 shows "6300."
inline constexpr std::string_view kFirelineWidth = "####0.00";
inline constexpr std::string_view kNumberOfPlumes = "###0."; // 30 shows "30."
inline constexpr std::string_view kHeatRelease = "#######0.";
inline constexpr std::string_view kPersistenceFactor = "#0.000";
inline constexpr std::string_view kRiseFraction = "#0.00";
} // namespace masks

// The leading-number rule: blanks and tabs are skipped wherever they stand; an optional sign,
// digits with at most one point and an optional exponent (E or D) are read; reading stops at
// the first character that cannot continue the number. Text without a leading number gives 0.
double LeadingNumber(std::string_view text);

// True when the text holds a digit before the first character the leading-number rule stops at:
// tells "0" apart from text without a number.
bool HasLeadingNumber(std::string_view text);

// Strict decimal parse: the whole text (blanks and tabs around it allowed) must be one decimal
// number: optional sign, digits with at most one point (at least one digit), optional exponent
// ("1E-05", "1.5e+15"). No "inf", "nan", hexadecimal or thousands separators.
std::optional<double> ParseDecimal(std::string_view text);

} // namespace fumis
