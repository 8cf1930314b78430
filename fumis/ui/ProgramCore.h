#pragma once

// The scenario operations the windows call: the core (fumis/scenario) does the work; the
// program wires them in at start-up (WireProgramCore), tests may script them. An operation the
// core does not provide yet makes its menu item say that it is not available, rather than fail.

#include "scenario/FuelModelTable.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioRecord.h"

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

struct ProgramCore {
    std::function<FuelModelTableLoad(ScenarioRecord&, const std::filesystem::path&)>
        loadFuelModelTable;
    // Deletes the work and report files of an earlier run from the folder; a message naming
    // the files that could not be deleted, or empty.
    std::function<std::string(const std::filesystem::path&)> deleteWorkFiles;
    // RunScenario with the program folder as both the engine and the work folder.
    std::function<RunOutcome(ScenarioRecord&, const std::filesystem::path&, RunWindowSteps&)>
        runScenario;
    // The input sections of the report, as a run would start it (View/Input); CR LF lines.
    std::function<std::string(ScenarioRecord&)> inputEchoText;
    // The emission section read again from the work files (View/Emissions); nothing plus a
    // message when they cannot be read.
    std::function<std::optional<std::string>(
        ScenarioRecord&, const std::filesystem::path&, std::string& message)>
        emissionSectionText;
    std::function<std::optional<ScenarioFileProblem>(ScenarioRecord&, const std::filesystem::path&)>
        readScenarioFile;
    std::function<std::optional<std::string>(const ScenarioRecord&, const std::filesystem::path&)>
        writeScenarioFile;
};

// The operations as the core provides them to the program.
ProgramCore WireProgramCore();

} // namespace fumis::ui
