#include "ui/TovakInputFormChecks.h"

#include <cmath>

namespace fumis::ui {

std::int16_t ToRecordInteger(double value)
{
    return static_cast<std::int16_t>(std::lround(value));
}

std::optional<int> MonthListPosition(
    const std::array<std::string, 12>& monthAbbrev, std::string_view text, bool neverAllowed)
{
    for (std::size_t month = 0; month < monthAbbrev.size(); ++month) {
        if (!monthAbbrev[month].empty() && monthAbbrev[month] == text) {
            return static_cast<int>(month) + 1;
        }
    }
    if (neverAllowed && text == kNeverText) {
        return 13;
    }
    return std::nullopt;
}

} // namespace fumis::ui
