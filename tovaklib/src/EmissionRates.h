#pragma once

#include "Records.h"

#include <cstdint>

namespace tovaklib {

// Splits one period's consumption into its flaming and smoldering shares.
void flamcalc(
    const PeriodRecord& period, const ConsumptionRecord& consumption, FlamingRecord& flaming);

// Length of the flaming ramp and time constant of the smoldering decay of one period.
void emitparm(
    const ConsumptionRecord& consumption, const FlamingRecord& flaming, PhaseTimes& times);

// Heat release and emission rates of one period minutesSinceStart after its start (negative
// before it). An ignition duration below 1 minute counts as 1 minute.
void emitrate(const PeriodRecord& period, int64_t minutesSinceStart, const FlamingRecord& flaming,
    const PhaseTimes& times, RateVector& rates);

} // namespace tovaklib
