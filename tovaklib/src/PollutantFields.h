#pragma once

// The six pollutant fields of a burn's totals and of a minute's rates, each with the pollutant
// it holds, so that code filling or summing them walks one list.

#include "Records.h"
#include "Tables.h"

#include <array>

namespace tovaklib {

template <class Amounts> struct PollutantField {
    Pollutant pollutant;
    float Amounts::*field;
};

template <class Amounts>
inline constexpr std::array<PollutantField<Amounts>, 6> kPollutantFields { {
    { Pollutant::pm25, &Amounts::pm25 },
    { Pollutant::pm10, &Amounts::pm10 },
    { Pollutant::pm, &Amounts::pm },
    { Pollutant::co, &Amounts::co },
    { Pollutant::co2, &Amounts::co2 },
    { Pollutant::ch4, &Amounts::ch4 },
} };

} // namespace tovaklib
