#pragma once

// Charts of a scenario the batch program has just run, written as pictures beside the reports.
// The drawing library is loaded only here, so a run without charts never loads Qt.

#include "scenario/ScenarioRecord.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fumis::cli {

struct ChartsWritten {
    bool ok = true; // false when a chart the run has could not be written
    std::vector<std::string> messages; // failures, and result files of the run that were missing
};

// Writes <chartFolder>/<baseName>-production.png/.svg and the concentration, visibility and
// hourly charts, each when the run left its data in the work folder. The chart library is
// loaded from the engine folder; the index bands are read from the data folder.
ChartsWritten WriteScenarioCharts(const ScenarioRecord& record,
    const std::filesystem::path& engineFolder, const std::filesystem::path& dataFolder,
    const std::filesystem::path& workFolder, const std::filesystem::path& chartFolder,
    const std::string& baseName);

} // namespace fumis::cli
