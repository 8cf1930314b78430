#pragma once

#include "Records.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace tovaklib {

// The six 80-character header lines of the production table, each ended by CR LF.
const std::string& ProductionTableHeader();
// One 78-character row (without line end): the time and the row sums, right-aligned; a
// value that does not fit its width becomes asterisks.
std::string FormatTableRow(int64_t minutes, const RateVector& sums);

// Write the header lines and one row (CR LF ended) to the open production table.
void header(std::FILE* table);
void line(std::FILE* table, int64_t minutes, const RateVector& sums);

} // namespace tovaklib
