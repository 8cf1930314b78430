#include "ui/TovakInputFormChecks.h"

#include <cmath>
#include <limits>

namespace fumis::ui {

namespace {

struct SiteNumberRule {
    std::string_view name; // as "<name> is not a number" reads
    std::string_view negative;
    std::optional<double> upperLimit; // inclusive
    std::string_view aboveLimit;
};

constexpr double kLargestRecordInteger = std::numeric_limits<std::int16_t>::max();

SiteNumberRule RuleOf(TovakSiteNumber field)
{
    switch (field) {
    case TovakSiteNumber::Latitude:
        return { "Latitude", "The latitude cannot have a negative value", kMaxLatitudeDegrees,
            "The latitude cannot be greater than 90 degrees" };
    case TovakSiteNumber::Longitude:
        return { "Longitude", "The longitude cannot have a negative value", kMaxLongitudeDegrees,
            "The longitude cannot be greater than 180 degrees" };
    case TovakSiteNumber::HarvestYear:
        return { "Harvest Year", "The harvest year cannot have a negative value",
            kLargestRecordInteger, "The harvest year cannot be greater than 32767" };
    case TovakSiteNumber::Slope:
        return { "Terrain slope", "The terrain slope cannot have a negative value",
            kMaxSlopePercent, "The terrain slope cannot be greater than 200 percent" };
    case TovakSiteNumber::Moisture1000:
        return { "1000 hour fuel moisture",
            "The 1000 hour fuel moisture cannot have a negative value", kMaxFuelMoisturePercent,
            "The 1000 hour fuel moisture cannot be greater than 200 percent" };
    case TovakSiteNumber::Moisture10:
        return { "10 hour fuel moisture", "The 10 hour fuel moisture cannot have a negative value",
            kMaxFuelMoisturePercent,
            "The 10 hour fuel moisture cannot be greater than 200 percent" };
    case TovakSiteNumber::DaysSinceRain:
        return { "Days since rain", "The days since rain cannot have a negative value",
            kLargestRecordInteger, "The days since rain cannot be greater than 32767" };
    }
    return {};
}

bool IsRecordInteger(TovakSiteNumber field)
{
    return field == TovakSiteNumber::HarvestYear || field == TovakSiteNumber::DaysSinceRain;
}

} // namespace

std::string_view TovakSiteNumberName(TovakSiteNumber field)
{
    return RuleOf(field).name;
}

std::string TovakSiteRangeMessage(TovakSiteNumber field, double value)
{
    const SiteNumberRule rule = RuleOf(field);
    if (value < 0.0) {
        return std::string(rule.negative);
    }
    // The record keeps the two whole-number fields rounded, so the limit applies to that.
    const double kept = IsRecordInteger(field) ? std::round(value) : value;
    if (rule.upperLimit && kept > *rule.upperLimit) {
        return std::string(rule.aboveLimit);
    }
    return {};
}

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
