#pragma once

#include "WorkingRecord.h"

namespace ratekit {

// Classic method: one fuel type (grass, brush, woody), one total loading and a fireline
// intensity. Consumption step, then emission rates and plume parameters.
//
// Reads: fload (T/A, 0 or more; a pile's volume in cubic feet), flint (Btu/ft/s, 0 or more),
// fdur (s, after convertInputs), farea (ha, after convertInputs), flen (m). Writes BTFC (kg/ha,
// or kg per pile), ERTP/ER10/ER25 (g/s/m, or g/s per pile), rate (m/s), Heat (Btu/lb), Rest (s),
// Wide (m), Nplm and Hrel (cal/s per plume).
// Divisions: by fdur, flen, Wide and Nplm. Each is meant to be positive; a zero divisor (a burn of
// no duration, no fireline) gives 0 for the quotient, never inf or nan.
void fc_classic(WorkingRecord& record);
void fer_classic(WorkingRecord& record);

} // namespace ratekit
