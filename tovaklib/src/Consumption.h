#pragma once

#include "Records.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tovaklib {

// Fraction z (0 to 0.9) of the 1 to 3 inch fuel that burns; large receives z times its loading.
float get_100_cons(float largeLoading, char ownership, std::string_view region, int32_t slope,
    int32_t moisture10, int32_t windSpeed, float& large);

// A line of diameter reduction (inches) against 1000-hour moisture (percent).
struct DiameterReductionLine {
    float slope = 0;
    float intercept = 0;
};

// The diameter-reduction line of a moisture method letter at fraction z; sets
// partialBurnFlag when the 1 to 3 inch fuel burned poorly.
DiameterReductionLine adj_dred(
    float moisture1000, char method, float largeLoading, float z, int32_t& partialBurnFlag);

// Mass-ignition factor, 1 to 4, of a period of acres lit in durationMinutes.
float get_ignc(int32_t acres, int32_t moisture10, float moisture1000, int32_t durationMinutes);

// Share of the candidate duff burn depth that burns, by duff depth in inches.
float DuffDepthFactor(float duffDepthInches);

// Consumption of one period. moisture1000 may be raised by the snow-based moisture.
void calculat(int32_t acres, float duffDepth, int32_t snowFreeDays, int32_t daysSinceRain,
    char method, const std::array<float, kLoadingClasses>& loading, char ownership,
    float& moisture1000, std::string_view region, int32_t slope, int32_t moisture10,
    int32_t durationMinutes, int32_t windSpeed, ConsumptionRecord& result);

} // namespace tovaklib
