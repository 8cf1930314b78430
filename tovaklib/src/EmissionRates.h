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

// Heat release (Btu/s) and emission rates (g/s) of one period minutesSinceStart after its start
// (negative before it, then 0). Divides by the ignition duration (minutes; below 1 counts as 1),
// by the smoldering time constant (minutes; emitparm keeps it at 6 or more) and by the flaming
// ramp length (minutes; used as a divisor only when positive), so no divisor is ever zero.
void emitrate(const PeriodRecord& period, int64_t minutesSinceStart, const FlamingRecord& flaming,
    const PhaseTimes& times, RateVector& rates);

} // namespace tovaklib
