#pragma once

#include "WorkingRecord.h"

#include <string>

namespace ratekit {

// The emission summary's lines (each ended by CR LF) from the record after a method has run:
// 19 lines for a broadcast burn, 15 for a pile burn.
std::string summaryText(const WorkingRecord& record);

// Writes the summary as semis4.mls into the folder (replacing any file of that name). A file
// that cannot be written completely is removed and RATEKIT_SUMMARY_NOT_WRITTEN is thrown.
void wrier(const WorkingRecord& record, const std::string& folder);

} // namespace ratekit
