#pragma once

// The program's rewrite of the emission summary semis4.mls after a Tovak run: the record's
// emission results (the per-plume heat release the emission report derived included), one
// "KEY = value" line each, for the dispersion component to read.

#include "scenario/ScenarioRecord.h"
#include "scenario/TextFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fumis {

// The lines of the rewritten summary, without line ends: 15 for a broadcast burn, 14 without
// the spread rate otherwise.
std::vector<std::string> EmissionSummaryRewriteLines(const ScenarioRecord& record);

// Replace semis4.mls in workFolder with those lines.
FileStatus RewriteEmissionSummary(
    const ScenarioRecord& record, const std::filesystem::path& workFolder);

} // namespace fumis
