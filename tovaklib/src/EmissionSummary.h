#pragma once

#include "Records.h"

#include <cstdint>
#include <string>

namespace tovaklib {

// Heat released and pounds emitted by one period's flaming and smoldering shares.
BurnTotals emitotl(const PeriodRecord& period, const FlamingRecord& flaming);

// Wind persistence factor of a burn lasting durationSeconds: s / 86400 up to 6 hours, then
// (s + 172800) / 777600 up to 24 hours, then one third.
float PlumeFactor(float durationSeconds);

// The emission summary of a burn, CR LF ended lines in the engines' line form: totals summed
// over every period (Btu, lb), consumedTons (short tons, 0 or more) summed over every period,
// the whole burn area (acres, 0 or more) and the end time of the production table (minutes,
// 0 or more). Divides by the area, the kilograms consumed and the end time in seconds: each
// zero divisor gives 0 for its quantity, never inf or nan.
std::string SummaryText(
    const BurnTotals& totals, float consumedTons, float burnAreaAcres, int64_t endMinutes);

// Creates (replaces) the summary file at path; false when it cannot be written.
bool wriems(const std::string& path, const BurnTotals& totals, float consumedTons,
    float burnAreaAcres, int64_t endMinutes);

} // namespace tovaklib
