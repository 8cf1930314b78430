#include "Dates.h"

#include "FieldText.h"

#include <algorithm>

namespace tovaklib {

namespace {

constexpr int32_t kMonthDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

constexpr int32_t kHarvestDay = 15;
constexpr int32_t kSnowOffDay = 15;
constexpr int32_t kSnowSeasonMonth = 11; // each snow season begins on 1 November

} // namespace

int32_t get_jdate(int32_t year, int32_t month, int32_t day)
{
    int32_t dayOfYear = day;
    // Only months that exist are counted, whatever month the caller passes.
    const int32_t monthsBefore = std::min(month - 1, 12);
    for (int32_t index = 0; index < monthsBefore; ++index) {
        dayOfYear += kMonthDays[index];
        if (index == 1 && year % 4 == 0) {
            dayOfYear += 1;
        }
    }
    return std::min(dayOfYear, 366);
}

int32_t date_dif(
    int32_t year1, int32_t month1, int32_t day1, int32_t year2, int32_t month2, int32_t day2)
{
    const int32_t first = get_jdate(year1, month1, day1);
    const int32_t second = get_jdate(year2, month2, day2);
    if (year1 == year2) {
        return second - first;
    }
    if (year1 < year2) {
        return (year2 - year1 - 1) * 365 + (365 - first) + second;
    }
    return second - 365 - first - (year1 - year2 - 1) * 365;
}

int32_t HarvestYearOnBurnScale(int32_t twoDigitYear, int32_t burnYear)
{
    const int64_t back = ((static_cast<int64_t>(burnYear) - twoDigitYear) % 100 + 100) % 100;
    return static_cast<int32_t>(burnYear - back);
}

int32_t snowless(std::string_view harvestText, std::string_view snowOffMonthText, int32_t burnYear,
    int32_t burnDay, int32_t burnMonth)
{
    // The reader lets only whole numbers through; anything else counts as 0 here.
    const int32_t twoDigitYear = ReadWholeNumber(harvestText.substr(0, 2)).value_or(0);
    const int32_t harvestMonth = ReadWholeNumber(harvestText.substr(2, 2)).value_or(0);
    const int32_t snowOffMonth = ReadWholeNumber(snowOffMonthText).value_or(0);
    const int32_t harvestYear = HarvestYearOnBurnScale(twoDigitYear, burnYear);

    const int32_t sinceHarvest
        = date_dif(harvestYear, harvestMonth, kHarvestDay, burnYear, burnMonth, burnDay);
    if (snowOffMonth < 1 || snowOffMonth > 12) {
        return sinceHarvest;
    }
    const int32_t season = date_dif(89, kSnowSeasonMonth, 1, 90, snowOffMonth, kSnowOffDay);
    const int32_t harvestToSnowOff = std::max(0,
        date_dif(harvestYear, harvestMonth, kHarvestDay, harvestYear, snowOffMonth, kSnowOffDay));
    const int32_t seasonStartToHarvest = std::max(
        0, date_dif(harvestYear, kSnowSeasonMonth, 1, harvestYear, harvestMonth, kHarvestDay));
    const int32_t burnToSnowOff
        = std::max(0, date_dif(burnYear, burnMonth, burnDay, burnYear, snowOffMonth, kSnowOffDay));
    const int32_t seasonStartToBurn
        = std::max(0, date_dif(burnYear, kSnowSeasonMonth, 1, burnYear, burnMonth, burnDay));
    return sinceHarvest
        - (harvestToSnowOff + season * (burnYear - harvestYear) + seasonStartToBurn
            - (seasonStartToHarvest + burnToSnowOff));
}

} // namespace tovaklib
