#pragma once

#include <cstdint>
#include <string_view>

namespace tovaklib {

// Day of the year, at most 366; February has 29 days in every year divisible by 4.
int32_t get_jdate(int32_t year, int32_t month, int32_t day);
// Signed day count from the first date to the second; every whole year between counts 365.
int32_t date_dif(
    int32_t year1, int32_t month1, int32_t day1, int32_t year2, int32_t month2, int32_t day2);
// The latest year not after the burn year whose last two digits are twoDigitYear (0 to 99).
int32_t HarvestYearOnBurnScale(int32_t twoDigitYear, int32_t burnYear);
// Days since harvest (the 15th of its month) on which the ground was free of snow; snow
// leaves on the 15th of the snow-off month and returns each 1 November. A snow-off month
// outside 1 to 12 (99 for never) subtracts no snow season. The texts hold whole numbers.
int32_t snowless(std::string_view harvestText, std::string_view snowOffMonthText, int32_t burnYear,
    int32_t burnDay, int32_t burnMonth);

} // namespace tovaklib
