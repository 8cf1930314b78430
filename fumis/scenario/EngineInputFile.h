#pragma once

// The engine input file fumis4.mls: one keyword group ("&Classic" or "&New") that the
// emission-rate engine reads at every call. The values come from the scenario record in the
// engine's units (tons per acre, Btu per foot per second, hours, acres or cubic feet, inches);
// texts are in apostrophes with any apostrophe doubled, numbers in general decimal form.

#include "scenario/ScenarioRecord.h"
#include "scenario/TextFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fumis {

// The lines of the group Classic, without line ends.
std::vector<std::string> ClassicEngineInputLines(const ScenarioRecord& record);

// The lines of the group New, without line ends. Written for the new method and before a Tovak
// run.
std::vector<std::string> NewEngineInputLines(const ScenarioRecord& record);

// Replace fumis4.mls in workFolder with the group of that method.
FileStatus WriteClassicEngineInput(
    const ScenarioRecord& record, const std::filesystem::path& workFolder);
FileStatus WriteNewEngineInput(
    const ScenarioRecord& record, const std::filesystem::path& workFolder);

} // namespace fumis
