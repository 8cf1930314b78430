#pragma once

// Running scenario files without windows: the folder a run works in, and one scenario from its
// file to its report.

#include "scenario/ScenarioRecord.h"
#include "scenario/TextFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fumis::cli {

// A new folder only this process can use, under the system's temporary folder; removed with
// everything in it when the object goes.
class PrivateWorkFolder {
public:
    PrivateWorkFolder() = default;
    PrivateWorkFolder(const PrivateWorkFolder&) = delete;
    PrivateWorkFolder& operator=(const PrivateWorkFolder&) = delete;
    ~PrivateWorkFolder();

    // Creates the folder; a failure names the cause.
    FileStatus Create();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct ScenarioRun {
    bool ok = false;
    std::string reportText; // the whole report, CR LF line ends, when ok
    std::string message; // why the scenario could not be read or run, when !ok
    std::vector<std::string> warnings; // what the run went on after
    ScenarioRecord record; // the scenario as it was run, for drawing its charts
};

// Reads the scenario file into a freshly defaulted record (as File/Open after start-up does),
// clears the work files of an earlier run from the work folder and runs it there.
// The engines are loaded from `engineFolder`.
ScenarioRun RunScenarioFile(const std::filesystem::path& scenarioFile,
    const std::filesystem::path& engineFolder, const std::filesystem::path& workFolder);

} // namespace fumis::cli
