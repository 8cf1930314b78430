#pragma once

// The two work files of the production engine: driftbox_set.mls (site and fuels, sixteen
// lines) and driftbox_run.mls (date, ignition schedule, moisture, wind and time frame). The
// engine reads only columns 1 to 10 of each line, codes right-aligned in column 10, in acres,
// tons per acre, inches, miles per hour and minutes.

#include "scenario/ScenarioRecord.h"
#include "scenario/TextFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fumis {

struct TovakWorkFileLines {
    std::vector<std::string> site; // driftbox_set.mls
    std::vector<std::string> run; // driftbox_run.mls
    std::string error; // set when the record cannot be written (nothing else is then filled)
};

// The lines of both files, without line ends. A loading, duff or wind-speed line whose units
// are outside their list is left out. Refused: a burn date whose parts are not whole numbers,
// an ignition period count outside 0 to 10.
TovakWorkFileLines TovakWorkFileContents(const ScenarioRecord& record);

// Replace driftbox_set.mls and then driftbox_run.mls in workFolder. Nothing is written when the
// record is refused.
FileStatus WriteTovakWorkFiles(
    const ScenarioRecord& record, const std::filesystem::path& workFolder);

} // namespace fumis
