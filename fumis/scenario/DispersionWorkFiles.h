#pragma once

// The weather and receptor work files the dispersion component reads: fumismet4.mls and
// fumisrec4.mls, "KEY = value" lines with the wind range, stability range, mixing height in
// metres and met limitation, and the receptors with their distances in miles.

#include "scenario/ScenarioRecord.h"
#include "scenario/TextFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fumis {

// The lines of fumismet4.mls, without line ends; the mixing-height line is left out when its
// units are neither "m" nor "ft".
std::vector<std::string> MetWorkFileLines(const ScenarioRecord& record);

// The lines of fumisrec4.mls, without line ends: the count, then four lines per receptor (the
// distance line left out when its units are neither "mi" nor "km"). Names are in apostrophes
// with any apostrophe doubled. Empty when the count is outside 0 to 10.
std::vector<std::string> ReceptorWorkFileLines(const ScenarioRecord& record);

// Replace fumismet4.mls in workFolder.
FileStatus WriteMetWorkFile(const ScenarioRecord& record, const std::filesystem::path& workFolder);

// Replace fumisrec4.mls in workFolder; a receptor count outside 0 to 10 is refused and nothing
// is written.
FileStatus WriteReceptorWorkFile(
    const ScenarioRecord& record, const std::filesystem::path& workFolder);

} // namespace fumis
