#pragma once

// The scenario operations the windows call. Each defaults to the core (fumis/scenario), which
// does the work; a test may replace one with a scripted stand-in.

#include "scenario/FuelModelTable.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioRecord.h"
#include "ui/ProgramContext.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fumis::ui {

// A scenario file read into the record: nothing on success, otherwise the message and the
// help topic of the section that failed.
struct ScenarioFileProblem {
    std::string message;
    std::int32_t helpContextId = 0;
};

namespace programcore {
std::string DeleteWorkFiles(const std::filesystem::path& folder);
RunOutcome RunScenarioInFolder(
    ScenarioRecord& record, const std::filesystem::path& folder, RunWindowSteps& windows);
RunOutcome RunScenarioWithPlaces(ScenarioRecord& record, const ProgramPlaces& places,
    const std::filesystem::path& workFolder, RunWindowSteps& windows);
std::string InputEchoText(const ScenarioRecord& record);
std::optional<ScenarioFileProblem> ReadScenarioFile(
    ScenarioRecord& record, const std::filesystem::path& path);
std::optional<std::string> WriteScenarioFile(
    const ScenarioRecord& record, const std::filesystem::path& path);
} // namespace programcore

struct ProgramCore {
    std::function<FuelModelTableLoad(ScenarioRecord&, const std::filesystem::path&)>
        loadFuelModelTable = LoadFuelModelTable;
    // Deletes the work and report files of an earlier run from the folder; a message naming
    // the files that could not be deleted, or empty.
    std::function<std::string(const std::filesystem::path&)> deleteWorkFiles
        = programcore::DeleteWorkFiles;
    // RunScenario in the work folder given. By default the engines and key tables are in that
    // folder too, as in the build's program folder; WireProgramCore(places) takes them from
    // the program's places.
    std::function<RunOutcome(ScenarioRecord&, const std::filesystem::path&, RunWindowSteps&)>
        runScenario = programcore::RunScenarioInFolder;
    // The input sections of the report, as a run starts it (View/Input); CR LF lines.
    std::function<std::string(const ScenarioRecord&)> inputEchoText = programcore::InputEchoText;
    std::function<std::optional<ScenarioFileProblem>(ScenarioRecord&, const std::filesystem::path&)>
        readScenarioFile = programcore::ReadScenarioFile;
    std::function<std::optional<std::string>(const ScenarioRecord&, const std::filesystem::path&)>
        writeScenarioFile = programcore::WriteScenarioFile;
};

// The operations as the core provides them to the program.
ProgramCore WireProgramCore();
// The same, with runs that load the engines from `places.engines` and copy the key tables from
// `places.data` into the work folder.
ProgramCore WireProgramCore(const ProgramPlaces& places);

} // namespace fumis::ui
