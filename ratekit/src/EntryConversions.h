#pragma once

#include "WorkingRecord.h"

namespace ratekit {

// Area (hectares) or a pile's ground area, duration in seconds, wind persistence factor and
// fireline length, before the method runs. Reads farea (acres, or a pile's cubic feet, 0 or
// more) and fdur (hours, 0 or more); sets farea (ha), fdur (s), Pfac (0 to 1/3) and flen (m).
// Divides only by constants.
void convertInputs(WorkingRecord& record);

// Portion of the smoke that rises with the plume, after the method has run.
void setRiseFraction(WorkingRecord& record);

} // namespace ratekit
