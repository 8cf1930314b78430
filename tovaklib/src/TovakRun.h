#pragma once

#include <cstdint>
#include <string>

namespace tovaklib {

// One production run in folder: reads the work files, computes every period and writes the
// production table and the emission summary. Returns 0 or a stop code of tovaklib.h; at a
// stop code neither result file exists afterwards.
int32_t RunProduction(const std::string& folder);

} // namespace tovaklib
