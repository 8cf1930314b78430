#pragma once

#include "WorkingRecord.h"

namespace ratekit {

// Classic method: one fuel type (grass, brush, woody), one total loading and a fireline
// intensity. Consumption step, then emission rates and plume parameters.
void fc_classic(WorkingRecord& record);
void fer_classic(WorkingRecord& record);

} // namespace ratekit
