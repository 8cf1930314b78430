#include "enginecommon/SummaryNumber.h"

#include <cmath>
#include <cstdio>

namespace enginecommon {

std::string FormatSummaryNumber(float value)
{
    const double v = value;
    const double magnitude = std::fabs(v);
    char text[64];
    if (std::isfinite(v) && magnitude >= 0.1 && magnitude < 1e9) {
        // A float needs at most 9 significant digits, so rounding never crosses a decade.
        int digitsBeforePoint = 0;
        for (double limit = 1.0; magnitude >= limit && digitsBeforePoint < 9; limit *= 10.0) {
            ++digitsBeforePoint;
        }
        const int decimals = 9 - digitsBeforePoint;
        if (decimals == 0) {
            std::snprintf(text, sizeof text, "%.0f.", v);
        } else {
            std::snprintf(text, sizeof text, "%.*f", decimals, v);
        }
    } else {
        std::snprintf(text, sizeof text, "%.8E", v);
    }
    return text;
}

std::string SummaryLine(const std::string& key, float value)
{
    return " " + key + " =  " + FormatSummaryNumber(value);
}

} // namespace enginecommon
