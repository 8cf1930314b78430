#include "enginecommon/SummaryNumber.h"

#include <fmt/format.h>

#include <cmath>

namespace enginecommon {

// fmt writes a point whatever the C or C++ locale says, so the summary reads back anywhere.
std::string FormatSummaryNumber(float value)
{
    const double v = value;
    const double magnitude = std::fabs(v);
    if (std::isfinite(v) && magnitude >= 0.1 && magnitude < 1e9) {
        // A float needs at most 9 significant digits, so rounding never crosses a decade.
        int digitsBeforePoint = 0;
        for (double limit = 1.0; magnitude >= limit && digitsBeforePoint < 9; limit *= 10.0) {
            ++digitsBeforePoint;
        }
        const int decimals = 9 - digitsBeforePoint;
        if (decimals == 0) {
            return fmt::format("{:.0f}.", v);
        }
        return fmt::format("{:.{}f}", v, decimals);
    }
    return fmt::format("{:.8E}", v);
}

std::string SummaryLine(const std::string& key, float value)
{
    return " " + key + " =  " + FormatSummaryNumber(value);
}

} // namespace enginecommon
