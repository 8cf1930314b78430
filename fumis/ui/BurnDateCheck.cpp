#include "ui/BurnDateCheck.h"

#include "scenario/TextFormat.h"

#include <cmath>

namespace fumis::ui {

int FebruaryLength(double year)
{
    if (!std::isfinite(year) || year != std::trunc(year)) {
        return 28;
    }
    const auto divisible = [year](double by) { return std::fmod(year, by) == 0.0; };
    const bool leap = divisible(4.0) && (!divisible(100.0) || divisible(400.0));
    return leap ? 29 : 28;
}

std::optional<int> MonthFromAbbrev(
    std::string_view text, const std::array<std::string, 12>& monthAbbrev)
{
    for (std::size_t i = 0; i < monthAbbrev.size(); ++i) {
        if (monthAbbrev[i] == text) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

std::optional<int> DayOfMonth(std::string_view text, int monthLength)
{
    const std::optional<double> number = ParseDecimal(text);
    if (!number || *number != std::trunc(*number) || *number < 1.0
        || *number > static_cast<double>(monthLength)) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::string DayListText(int day)
{
    // Two digits, as the day list shows them ("01" to "31").
    const std::string digits = std::to_string(day);
    return day >= 0 && day < 10 ? "0" + digits : digits;
}

std::string BuildBurnDate(const std::string& month, const std::string& day, const std::string& year)
{
    return month + "/" + day + "/" + year;
}

YearCheck CheckYear(std::string_view text)
{
    const std::optional<double> year = ParseDecimal(text);
    if (!year) {
        return YearCheck::NotANumber;
    }
    if (*year < 0.0) {
        return YearCheck::Negative;
    }
    if (NeedsFirstCenturyQuestion(*year)) {
        return YearCheck::FirstCenturyQuestion;
    }
    return YearCheck::Accepted;
}

bool NeedsFirstCenturyQuestion(double year)
{
    return year >= 0.0 && year < 100.0;
}

double YearForMonthLength(std::string_view text)
{
    return LeadingNumber(text);
}

} // namespace fumis::ui
