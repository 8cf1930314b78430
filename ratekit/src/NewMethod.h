#pragma once

#include "KeyTables.h"
#include "WorkingRecord.h"

namespace ratekit {

// New method: consumption and particulate emissions by size class and phase from the fuel
// model's shares and emission-factor rows. Both steps throw RATEKIT_FUEL_MODEL_UNKNOWN when
// firmod is not in the table; fer_icnew throws RATEKIT_FACTOR_ROW_OUT_OF_RANGE for a row
// number outside 1 to 10.
//
// Reads the loadings by size class ffload..xfload (T/A, 0 or more), dfload (duff depth, inches,
// 0 or more), fdur (s), farea (ha), flen (m); writes the same results as the classic method, in
// the same units. Divisions: by fdur, fdur x flen, Wide and Nplm, each meant to be positive; a
// zero divisor gives 0 for the quotient, never inf or nan.
void fc_icnew(WorkingRecord& record, const KeyTables& tables);
void fer_icnew(WorkingRecord& record, const KeyTables& tables);

} // namespace ratekit
