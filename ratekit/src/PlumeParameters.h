#pragma once

// What both methods share once their consumption and emission rates are known: the single-
// precision constants of their formulas and the plume parameters that follow from the results.

#include "WorkingRecord.h"

namespace ratekit {

// Single-precision constants, as the engine's formulas use them.
inline constexpr float kPileFuelShareOfVolume = 0.35F;
inline constexpr float kTonsPerAcreToKilogramsPerHectare = 2241.7F;

// A broadcast burn's spread rate (m/s), fireline width (m), number of effective plumes and heat
// release per plume (cal/s), from flen (m), fdur (s), Rest (s), Heat (Btu/lb) and BTFC (kg/ha).
// Divides by fdur, Wide and Nplm; a zero divisor gives 0 for the quotient.
void setBroadcastPlume(WorkingRecord& record);

// A pile's heat release (cal/s) from BTFC (kg per pile), fdur (s) and Heat (Btu/lb). Divides by
// fdur; 0 gives a heat release of 0.
void setPileHeatRelease(WorkingRecord& record);

} // namespace ratekit
