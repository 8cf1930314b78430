#pragma once

#include "WorkingRecord.h"

namespace ratekit {

// Area (hectares) or a pile's ground area, duration in seconds, wind persistence factor and
// fireline length, before the method runs.
void convertInputs(WorkingRecord& record);

// Portion of the smoke that rises with the plume, after the method has run.
void setRiseFraction(WorkingRecord& record);

} // namespace ratekit
