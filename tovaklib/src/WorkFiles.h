#pragma once

#include "Records.h"

#include <cstdint>
#include <string>

namespace tovaklib {

// File names of the engine's work and result files inside the program folder.
inline constexpr const char* kSiteFileName = "driftbox_set.mls";
inline constexpr const char* kScheduleFileName = "driftbox_run.mls";
inline constexpr const char* kTableFileName = "driftbox_tovak.mls";
inline constexpr const char* kSummaryFileName = "semis4.mls";

// Reads driftbox_set.mls and driftbox_run.mls from folder into input and builds the period
// records and start times. Returns 0, or the stop code of the first open or read that failed
// (40, 50 for the site file; 70, 80 for the schedule file).
int32_t getrec(const std::string& folder, RunInput& input);

} // namespace tovaklib
