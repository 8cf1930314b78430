// The production-model windows' helpers that need no window: months, the clock list items,
// the period list in the record and the schedule checks of Next/Run.

#include "ui/TovakContFormChecks.h"
#include "ui/TovakInputFormChecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace fumis::ui {
namespace {

// Halves round up, so 14.5 becomes 15, while 1999.4 goes down to 1999.
TEST(TovakSiteRangeTest, RecordIntegersRoundToTheNearest)
{
    EXPECT_EQ(ToRecordInteger(1999.4), 1999);
    EXPECT_EQ(ToRecordInteger(14.5), 15);
}

// Positions count from 1, so JAN is 1 and DEC is 12. NEVER maps to 13 only when the last argument
// allows it. Matching is case sensitive, so mar is refused.
TEST(TovakMonthListTest, AcceptsTheExactAbbreviationsAndNeverOnlyWhereAllowed)
{
    const std::array<std::string, 12> months
        = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
    EXPECT_EQ(MonthListPosition(months, "JAN", false), 1);
    EXPECT_EQ(MonthListPosition(months, "DEC", true), 12);
    EXPECT_EQ(MonthListPosition(months, "NEVER", true), 13);
    EXPECT_EQ(MonthListPosition(months, "NEVER", false), std::nullopt);
    EXPECT_EQ(MonthListPosition(months, "mar", false), std::nullopt);
    EXPECT_EQ(MonthListPosition(months, "", true), std::nullopt);
    EXPECT_EQ(MonthListPosition({}, "", true), std::nullopt); // an unfilled table matches nothing
}

// Single digits get a leading zero, so every hour and minute item has two characters.
TEST(IgnitionClockTest, ListItemsHaveTwoDigits)
{
    EXPECT_EQ(TwoDigitClockText(9), "09");
    EXPECT_EQ(TwoDigitClockText(0), "00");
    EXPECT_EQ(TwoDigitClockText(23), "23");
}

// Builds a defaulted record through AddIgnitionPeriod itself. Any refused add fails the calling
// test instead of silently leaving fewer periods.
ScenarioRecord WithPeriods(const std::vector<IgnitionPeriod>& periods)
{
    ScenarioRecord record;
    SetScenarioDefaults(record);
    for (const IgnitionPeriod& period : periods) {
        EXPECT_TRUE(AddIgnitionPeriod(record, period));
    }
    return record;
}

TEST(IgnitionPeriodListTest, AddsUpToTenAndRefusesTheEleventhUnchanged)
{
    // Ten identical periods fill the record to its limit.
    ScenarioRecord record = WithPeriods(std::vector<IgnitionPeriod>(10, { 5, 1, 10 }));
    EXPECT_EQ(record.IgnitionPeriodCount, 10);
    // The copy lets the test show that the refused eleventh add leaves the duration array exactly
    // as it was.
    const ScenarioRecord before = record;
    EXPECT_FALSE(AddIgnitionPeriod(record, { 1, 1, 1 }));
    EXPECT_EQ(record.IgnitionPeriodCount, 10);
    EXPECT_EQ(record.IgnitionDuration, before.IgnitionDuration);
}

TEST(IgnitionPeriodListTest, RemovingMovesLaterPeriodsUpAndNamesThePeriodToShow)
{
    ScenarioRecord record = WithPeriods({ { 10, 1, 20 }, { 20, 2, 30 }, { 30, 3, 50 } });
    // The return value is the period to show next. Removing period 2 of 3 moves the third period
    // into slot 2 and names 2, while slot 1 is untouched.
    EXPECT_EQ(RemoveIgnitionPeriod(record, 2), 2);
    EXPECT_EQ(record.IgnitionPeriodCount, 2);
    EXPECT_EQ(record.IgnitionDuration[2], 30);
    EXPECT_EQ(record.IgnitionWait[2], 3);
    EXPECT_EQ(record.IgnitionPercent[2], 50);
    EXPECT_EQ(record.IgnitionDuration[1], 10);

    EXPECT_EQ(RemoveIgnitionPeriod(record, 2), 1); // the last: the new last is shown
    EXPECT_EQ(RemoveIgnitionPeriod(record, 1), 0); // the only one: nothing left to show
    EXPECT_EQ(record.IgnitionPeriodCount, 0);
    // With no periods left, or with period 0, nothing is removed and no period is named.
    EXPECT_EQ(RemoveIgnitionPeriod(record, 1), std::nullopt);
    EXPECT_EQ(RemoveIgnitionPeriod(record, 0), std::nullopt);
}

TEST(IgnitionPeriodListTest, ChangeOnlyTouchesAnExistingPeriod)
{
    ScenarioRecord record = WithPeriods({ { 10, 1, 100 } });
    EXPECT_TRUE(ChangeIgnitionPeriod(record, 1, { 12, 2, 100 }));
    EXPECT_EQ(record.IgnitionDuration[1], 12);
    // Period 2 does not exist while the count is 1, and -1 is the no-selection value, so both
    // changes are refused.
    EXPECT_FALSE(ChangeIgnitionPeriod(record, 2, { 1, 1, 1 }));
    EXPECT_FALSE(ChangeIgnitionPeriod(record, -1, { 1, 1, 1 }));
}

TEST(IgnitionScheduleTest, ChecksOfNextAndRunInOrder)
{
    struct Case {
        std::vector<IgnitionPeriod> periods;
        // listed is the number of entries the window holds. The second case gives 2 against a
        // record holding 1 period, and that mismatch is refused.
        int listed; // -1: as many as the periods
        double duration;
        const char* units;
        const char* message; // empty: accepted
        std::int32_t help;
    };
    const char* const tooLong = "The total ignition plus wait time for all ignition periods "
                                "cannot be longer than the burn duration of ";
    const std::string tooLong4Hr = std::string(tooLong) + "4 Hr";
    const std::string tooLongSec = std::string(tooLong) + "600 Sec";
    // The limit is the duration in minutes plus one. Against 4 Hr, 241 passes and 242 fails.
    // Against 600 Sec, 11 passes and 11.5 fails. Units the check does not know count as 0 minutes,
    // so 1 passes and 1.5 fails. Percents of 33.3, 33.3 and 33.4 pass as a total of 100.
    const Case cases[] = {
        { {}, 0, 4, "Hr", "You must add at least one ignition period", 276 },
        { { { 30, 5, 100 } }, 2, 4, "Hr", "Error saving number of ignition periods", 276 },
        { { { 30, 5, 50 }, { 30, 5, 50 } }, -1, 4, "Hr", "", 0 },
        { { { 30, 5, 60 }, { 30, 5, 50 } }, -1, 4, "Hr",
            "The burn percent for all ignition periods must total 100%", 275 },
        { { { 1, 1, 33.3 }, { 1, 1, 33.3 }, { 1, 1, 33.4 } }, -1, 4, "Hr", "", 0 },
        { { { 30, 10, 100 } }, -1, 240, "Min", "", 0 },
        { { { 200, 41, 100 } }, -1, 4, "Hr", "", 0 }, // 241 minutes: within the minute's slack
        { { { 200, 42, 100 } }, -1, 4, "Hr", tooLong4Hr.c_str(), 107 },
        { { { 5, 6, 100 } }, -1, 600, "Sec", "", 0 }, // 11 minutes in 10 plus the slack
        { { { 5, 6.5, 100 } }, -1, 600, "Sec", tooLongSec.c_str(), 107 },
        { { { 0.5, 0.5, 100 } }, -1, 4, "Days", "", 0 }, // unknown units count as 0 minutes
        { { { 1, 0.5, 100 } }, -1, 4, "Days",
            "The total ignition plus wait time for all ignition periods cannot be longer than "
            "the burn duration of 4 Days",
            107 },
    };
    for (const Case& c : cases) {
        ScenarioRecord record = WithPeriods(c.periods);
        record.Duration = c.duration;
        record.DurationUnits = c.units;
        // A negative listed value stands for the number of periods in the case.
        const int listed = c.listed < 0 ? static_cast<int>(c.periods.size()) : c.listed;
        const auto problem = CheckIgnitionSchedule(record, listed);
        // The expected message labels each case in the failure output.
        SCOPED_TRACE(c.message);
        if (std::string(c.message).empty()) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            ASSERT_TRUE(problem.has_value());
            EXPECT_EQ(problem->message, c.message);
            EXPECT_EQ(problem->helpContextId, c.help);
        }
    }
}

} // namespace
} // namespace fumis::ui
