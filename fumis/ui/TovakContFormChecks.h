#pragma once

// What the ignition schedule window (TovakContForm) does that needs no window beside the
// scenario checks: the clock lists of the first ignition, the period list kept in the record
// (add, change, remove) and the checks of Next and Run.

#include "scenario/ScenarioChecks.h"
#include "scenario/ScenarioRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace fumis::ui {

// The list item of an hour or minute: two digits, "09".
std::string TwoDigitClockText(int value);
inline constexpr std::string_view kInvalidHourMessage
    = "Select from list or type a valid hour number";
inline constexpr std::string_view kInvalidMinuteMessage
    = "Select from list or type a valid minute number";

struct IgnitionPeriod {
    double durationMinutes = 0.0;
    double waitMinutes = 0.0;
    double percentBurned = 0.0;
};

inline constexpr std::string_view kTooManyPeriodsMessage
    = "You have already entered the maximum of 10 ignition periods.";
inline constexpr std::string_view kNothingToChangeMessage
    = "You must add a new ignition period or select an old one to change it.";
inline constexpr std::string_view kNothingToRemoveMessage
    = " You have already removed all ignition periods.";

// Appends a period to the record's schedule; false (nothing changed) when it already holds
// the maximum of ten.
bool AddIgnitionPeriod(ScenarioRecord& record, const IgnitionPeriod& period);
// Overwrites period `number` (1-based); false when there is no such period.
bool ChangeIgnitionPeriod(ScenarioRecord& record, int number, const IgnitionPeriod& period);
// Removes period `number` (1-based): the later periods move up one place. The period to show
// afterwards: the one now at that place, the new last one when the last was removed, or 0
// when none is left. Nothing (nothing changed) when there is no such period.
std::optional<int> RemoveIgnitionPeriod(ScenarioRecord& record, int number);
IgnitionPeriod IgnitionPeriodOf(const ScenarioRecord& record, int number);

// The checks of Next and Run, in order: at least one period, the list agreeing with the
// count, the percentages totalling 100, and ignition plus wait times that fit in the burn
// duration (one minute of slack). `listedPeriods` is the number of items the period list shows.
std::optional<ScenarioProblem> CheckIgnitionSchedule(
    const ScenarioRecord& record, int listedPeriods);

} // namespace fumis::ui
