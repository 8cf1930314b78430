#include "ui/TovakContFormChecks.h"

#include <algorithm>

namespace fumis::ui {

std::string TwoDigitClockText(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

IgnitionPeriod IgnitionPeriodOf(const ScenarioRecord& record, int number)
{
    const auto entry = static_cast<std::size_t>(number);
    return { record.IgnitionDuration[entry], record.IgnitionWait[entry],
        record.IgnitionPercent[entry] };
}

namespace {

void SetIgnitionPeriod(ScenarioRecord& record, int number, const IgnitionPeriod& period)
{
    const auto entry = static_cast<std::size_t>(number);
    record.IgnitionDuration[entry] = period.durationMinutes;
    record.IgnitionWait[entry] = period.waitMinutes;
    record.IgnitionPercent[entry] = period.percentBurned;
}

bool IsPeriod(const ScenarioRecord& record, int number)
{
    return number >= 1 && number <= record.IgnitionPeriodCount && number <= kMaxIgnitionPeriods;
}

} // namespace

bool AddIgnitionPeriod(ScenarioRecord& record, const IgnitionPeriod& period)
{
    if (record.IgnitionPeriodCount + 1 > kMaxIgnitionPeriods) {
        return false;
    }
    const int added = std::max<int>(record.IgnitionPeriodCount, 0) + 1;
    record.IgnitionPeriodCount = static_cast<std::int16_t>(added);
    SetIgnitionPeriod(record, added, period);
    return true;
}

bool ChangeIgnitionPeriod(ScenarioRecord& record, int number, const IgnitionPeriod& period)
{
    if (!IsPeriod(record, number)) {
        return false;
    }
    SetIgnitionPeriod(record, number, period);
    return true;
}

std::optional<int> RemoveIgnitionPeriod(ScenarioRecord& record, int number)
{
    if (!IsPeriod(record, number)) {
        return std::nullopt;
    }
    const int count = record.IgnitionPeriodCount;
    for (int later = number; later < count; ++later) {
        SetIgnitionPeriod(record, later, IgnitionPeriodOf(record, later + 1));
    }
    record.IgnitionPeriodCount = static_cast<std::int16_t>(count - 1);
    return number < count ? number : count - 1;
}

std::optional<ScenarioProblem> CheckIgnitionSchedule(
    const ScenarioRecord& record, int listedPeriods)
{
    const int count = record.IgnitionPeriodCount;
    if (count > 0 && (listedPeriods != count || count > kMaxIgnitionPeriods)) {
        return ScenarioProblem { "Error saving number of ignition periods",
            help::kAddIgnitionPeriod, InputWindow::TovakIgnition };
    }
    return CheckIgnitionTotals(record);
}

} // namespace fumis::ui
