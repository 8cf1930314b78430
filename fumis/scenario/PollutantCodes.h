#pragma once

// The pollutant codes: the scenario record's local-standard pollutant (its "IX" line) takes
// TSP, PM-10 or PM-2.5; the dispersion component's selector takes the same numbers and adds
// visibility.

#include <cstdint>

namespace fumis {

inline constexpr std::int32_t kPollutantVisibility = 0;
inline constexpr std::int32_t kPollutantTsp = 1;
inline constexpr std::int32_t kPollutantPm10 = 2;
inline constexpr std::int32_t kPollutantPm25 = 3;

// The range of the record's local-standard pollutant.
inline constexpr std::int32_t kLeastLocalStandardPollutant = kPollutantTsp;
inline constexpr std::int32_t kMostLocalStandardPollutant = kPollutantPm25;

} // namespace fumis
