#pragma once

#include <span>

namespace plumekit {

// The persistence factor Pfac (from the emission summary) is the share of a day a receptor is
// taken to sit in the plume: C24 = Pfac x C1h. It is t/24 for burns under 6 hours and grows
// only to 1/3 at 24 hours (the wind does not hold one direction all day), close to the EPA
// screening factor of 0.4 from a 1-hour to a 24-hour value (EPA-454/R-92-019).
double TwentyFourHourAverage(double oneHourConcentration, double persistenceFactor);

// The production model's hours: the 24-hour average is the sum of the hours' 1-hour
// concentrations over 24 (hours without smoke count as 0). A curve longer than a day gives
// the largest such sum over any 24 consecutive hours.
double TwentyFourHourAverageOfHours(std::span<const double> hourly);

// The factor assumed when the summary carries none: 1/3.
inline constexpr double kDefaultPersistenceFactor = 1.0 / 3.0;

} // namespace plumekit
