#pragma once

// The checks of a burn date as the burn input windows take it: a month abbreviation from the
// month list, a day of that month, and a year as typed. February's length follows the year
// (divisible by 4, but not by 100 unless by 400).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fumis::ui {

// 29 in a leap year, else 28. A year that is not a whole number counts as a common year.
int FebruaryLength(double year);

// The month number 1..12 whose abbreviation equals the text exactly, or nothing.
std::optional<int> MonthFromAbbrev(
    std::string_view text, const std::array<std::string, 12>& monthAbbrev);

// The day when the text is a number equal to a whole day from 1 to monthLength, else nothing.
std::optional<int> DayOfMonth(std::string_view text, int monthLength);

// The day as the day list shows it: two digits, "01" to "31".
std::string DayListText(int day);

// Month "/" day "/" year.
std::string BuildBurnDate(
    const std::string& month, const std::string& day, const std::string& year);

enum class YearCheck {
    Accepted,
    NotANumber,
    Negative,
    FirstCenturyQuestion, // below 100: the user is asked whether it is meant
};

YearCheck CheckYear(std::string_view text);

// A year below 100 (and not negative) asks whether it is meant: a fire of the first century.
// The burn date's year and the harvest year of the production-model window ask alike.
bool NeedsFirstCenturyQuestion(double year);
inline constexpr std::string_view kFirstCenturyQuestion
    = "Is this an historical fire from the first century (otherwise use a four digit year)";
inline constexpr std::string_view kTwoDigitYearRefused
    = "Two digit years are only allowed before year 100";

// The year a text stands for in the February rule (the leading-number rule; 0 without one).
double YearForMonthLength(std::string_view text);

} // namespace fumis::ui
