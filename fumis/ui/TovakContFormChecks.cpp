#include "ui/TovakContFormChecks.h"

#include "scenario/units/DurationUnits.h"

#include "scenario/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace fumis::ui {

std::optional<int> IgnitionClockValue(std::string_view text, int largest)
{
    const std::optional<double> number = ParseDecimal(text);
    if (!number || *number < 0.0 || *number > largest || std::floor(*number) != *number) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::string TwoDigitClockText(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string_view IgnitionBoxName(IgnitionBox box)
{
    switch (box) {
    case IgnitionBox::Duration:
        return "Ignition duration";
    case IgnitionBox::Wait:
        return "Wait between ignitions";
    case IgnitionBox::Percent:
        return "Percent area burned";
    }
    return {};
}

std::string IgnitionRangeMessage(IgnitionBox box, double value)
{
    if (value < 0.0) {
        switch (box) {
        case IgnitionBox::Duration:
            return "The Ignition duration cannot have a negative value";
        case IgnitionBox::Wait:
            return "The wait time between ignitions cannot have a negative value";
        case IgnitionBox::Percent:
            return "Percent area burned cannot have a negative value";
        }
    }
    if (box == IgnitionBox::Percent && value > 100.0) {
        return "Percent area burned cannot be greater than 100";
    }
    return {};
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

std::optional<ScheduleProblem> CheckIgnitionSchedule(
    const ScenarioRecord& record, int listedPeriods)
{
    const int count = record.IgnitionPeriodCount;
    if (count <= 0) {
        return ScheduleProblem { "You must add at least one ignition period", kAddPeriodHelp };
    }
    if (listedPeriods != count || count > kMaxIgnitionPeriods) {
        return ScheduleProblem { "Error saving number of ignition periods", kAddPeriodHelp };
    }
    double percentTotal = 0.0;
    double ignitionAndWaitMinutes = 0.0;
    for (int period = 1; period <= count; ++period) {
        const IgnitionPeriod entry = IgnitionPeriodOf(record, period);
        percentTotal += entry.percentBurned;
        ignitionAndWaitMinutes += entry.durationMinutes + entry.waitMinutes;
    }
    // Percentages typed as decimals (33.3, 33.3, 33.4) need not add up to exactly 100 in
    // binary; a difference far below any typed digit still counts as 100.
    if (std::abs(percentTotal - 100.0) > 1e-9) {
        return ScheduleProblem { "The burn percent for all ignition periods must total 100%",
            kAreaBurnedHelp };
    }
    // A unit other than hours, minutes or seconds leaves no time for the ignition.
    const double burnMinutes
        = ConvertDuration(record.Duration, record.DurationUnits, "Min").value_or(0.0);
    if (burnMinutes + 1.0 < ignitionAndWaitMinutes) {
        return ScheduleProblem { "The total ignition plus wait time for all ignition periods "
                                 "cannot be longer than the burn duration of "
                + FormatGeneral(record.Duration) + " " + record.DurationUnits,
            kNewFormDurationHelp };
    }
    return std::nullopt;
}

} // namespace fumis::ui
