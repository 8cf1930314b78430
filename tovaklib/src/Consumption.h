#pragma once

#include "Records.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tovaklib {

// Fraction z (0 to 0.9) of the 1 to 3 inch fuel that burns; large receives z times its loading.
// largeLoading: T/A, 0 or more; slope: percent; moisture10: 10-hour fuel moisture, percent;
// windSpeed: mi/hr. Divides by the region's reference loading, 0 when that is 0.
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

// Mass-ignition factor, 1 to 4, of a period of acres (0 or more) lit in durationMinutes (0 or
// more); moisture10 in percent, moisture1000 in percent. Interpolates between time limits that
// grow with the area; a pair of equal limits (zero width) gives the lower factor.
float get_ignc(int32_t acres, int32_t moisture10, float moisture1000, int32_t durationMinutes);

// Share of the candidate duff burn depth that burns, by duff depth in inches.
float DuffDepthFactor(float duffDepthInches);

// Consumption of one period. acres: 0 or more; duffDepth: inches, 0 or more; snowFreeDays and
// daysSinceRain: days, 0 or more; loading: T/A per class, 0 or more; moisture1000: percent, may
// be raised by the snow-based moisture; slope: percent; moisture10: percent; durationMinutes: 0
// or more; windSpeed: mi/hr. Every division is by a constant or through DivideOrZero.
void calculat(int32_t acres, float duffDepth, int32_t snowFreeDays, int32_t daysSinceRain,
    char method, const std::array<float, kLoadingClasses>& loading, char ownership,
    float& moisture1000, std::string_view region, int32_t slope, int32_t moisture10,
    int32_t durationMinutes, int32_t windSpeed, ConsumptionRecord& result);

} // namespace tovaklib
