#include "ui/BurnDateCheck.h"

#include <gtest/gtest.h>

namespace fumis::ui {
namespace {

TEST(BurnDateCheck, FebruaryFollowsTheLeapYearRule)
{
    const std::pair<double, int> cases[] = { { 2000, 29 }, { 1900, 28 }, { 2004, 29 }, { 2001, 28 },
        { 2100, 28 }, { 2400, 29 }, { 0, 29 }, { 99, 28 }, { 2004.5, 28 } };
    for (const auto& [year, length] : cases) {
        EXPECT_EQ(FebruaryLength(year), length) << year;
    }
}

TEST(BurnDateCheck, MonthMustBeOneOfTheAbbreviationsExactly)
{
    const std::array<std::string, 12> months
        = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
    EXPECT_EQ(MonthFromAbbrev("FEB", months), 2);
    EXPECT_EQ(MonthFromAbbrev("DEC", months), 12);
    for (const char* refused : { "Feb", "Feb.", "FEB.", " FEB", "", "2" }) {
        EXPECT_FALSE(MonthFromAbbrev(refused, months)) << refused;
    }
}

TEST(BurnDateCheck, DayMustBeAWholeDayOfTheMonth)
{
    EXPECT_EQ(DayOfMonth("5", 31), 5);
    EXPECT_EQ(DayOfMonth("05", 31), 5);
    EXPECT_EQ(DayOfMonth("29", 29), 29);
    for (const char* refused : { "30", "0", "-1", "2.5", "abc", "", "1e9" }) {
        EXPECT_FALSE(DayOfMonth(refused, 29)) << refused;
    }
    EXPECT_EQ(DayListText(5), "05");
    EXPECT_EQ(DayListText(31), "31");
}

TEST(BurnDateCheck, YearTexts)
{
    EXPECT_EQ(CheckYear("2000"), YearCheck::Accepted);
    EXPECT_EQ(CheckYear("100"), YearCheck::Accepted);
    EXPECT_EQ(CheckYear("99"), YearCheck::FirstCenturyQuestion);
    EXPECT_EQ(CheckYear("0"), YearCheck::FirstCenturyQuestion);
    EXPECT_EQ(CheckYear("-5"), YearCheck::Negative);
    EXPECT_EQ(CheckYear("20x0"), YearCheck::NotANumber);
    EXPECT_EQ(CheckYear(""), YearCheck::NotANumber);
    EXPECT_EQ(BuildBurnDate("1", "05", "2001"), "1/05/2001");
}

// The harvest year of the production-model window asks the same question.
TEST(BurnDateCheck, FirstCenturyQuestionOnlyForYearsBelowOneHundred)
{
    EXPECT_TRUE(NeedsFirstCenturyQuestion(0.0));
    EXPECT_TRUE(NeedsFirstCenturyQuestion(99.0));
    EXPECT_FALSE(NeedsFirstCenturyQuestion(100.0));
    EXPECT_FALSE(NeedsFirstCenturyQuestion(1999.0));
    EXPECT_FALSE(NeedsFirstCenturyQuestion(-1.0));
}

} // namespace
} // namespace fumis::ui
