#include "Averaging.h"

#include <algorithm>

namespace plumekit {

double TwentyFourHourAverage(double oneHourConcentration, double persistenceFactor)
{
    return oneHourConcentration * persistenceFactor;
}

double TwentyFourHourAverageOfHours(std::span<const double> hourly)
{
    constexpr size_t kHoursPerDay = 24;
    double window = 0;
    double largest = 0;
    for (size_t h = 0; h < hourly.size(); ++h) {
        window += hourly[h];
        if (h >= kHoursPerDay)
            window -= hourly[h - kHoursPerDay];
        largest = std::max(largest, window);
    }
    return largest / static_cast<double>(kHoursPerDay);
}

} // namespace plumekit
