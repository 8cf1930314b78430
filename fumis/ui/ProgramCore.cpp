#include "ui/ProgramCore.h"
#include "scenario/CalcType.h"

#include "scenario/InputEchoes.h"
#include "scenario/ScenarioFile.h"
#include "scenario/WorkFiles.h"
#include "scenario/WorkFolder.h"

namespace fumis::ui {

namespace programcore {

std::string DeleteWorkFiles(const std::filesystem::path& folder)
{
    const FileStatus status = fumis::DeleteWorkFiles(folder);
    return status.ok ? std::string() : status.message;
}

RunOutcome RunScenarioInFolder(
    ScenarioRecord& record, const std::filesystem::path& folder, RunWindowSteps& windows)
{
    return RunScenario(record, folder, folder, windows);
}

RunOutcome RunScenarioWithPlaces(ScenarioRecord& record, const ProgramPlaces& places,
    const std::filesystem::path& workFolder, RunWindowSteps& windows)
{
    // Every work and report file stays in the work folder, where View reads them again.
    if (const FileStatus copied = CopyKeyTables(places.data, workFolder); !copied) {
        RunOutcome outcome;
        outcome.errorMessage = copied.message;
        windows.ShowRunError(outcome.errorMessage, outcome.helpContextId);
        return outcome;
    }
    return RunScenario(record, places.engines, workFolder, windows);
}

std::string InputEchoText(const ScenarioRecord& record)
{
    // The same sections, in the same order, as the head of a run's report.
    std::string text;
    switch (CalcTypeOf(record.CalcType)) {
    case CalcType::Classic:
        AppendClassicEcho(record, text);
        break;
    case CalcType::New:
        AppendNewEcho(record, text);
        break;
    case CalcType::Tovak:
        AppendNewEcho(record, text);
        AppendTovakEcho(record, text);
        AppendIgnitionEcho(record, text);
        break;
    case CalcType::Unknown:
        break;
    }
    AppendMetEcho(record, text);
    AppendReceptorEcho(record, text);
    return text;
}

std::optional<ScenarioFileProblem> ReadScenarioFile(
    ScenarioRecord& record, const std::filesystem::path& path)
{
    const FileStatus status = fumis::ReadScenarioFile(path, record);
    return status.ok ? std::nullopt
                     : std::optional<ScenarioFileProblem>({ status.message, help::kMainWindow });
}

std::optional<std::string> WriteScenarioFile(
    const ScenarioRecord& record, const std::filesystem::path& path)
{
    const FileStatus status = fumis::WriteScenarioFile(record, path);
    return status.ok ? std::nullopt : std::optional<std::string>(status.message);
}

} // namespace programcore

ProgramCore WireProgramCore()
{
    return ProgramCore {};
}

ProgramCore WireProgramCore(const ProgramPlaces& places)
{
    ProgramCore core;
    core.runScenario = [places](ScenarioRecord& record, const std::filesystem::path& workFolder,
                           RunWindowSteps& windows) {
        return programcore::RunScenarioWithPlaces(record, places, workFolder, windows);
    };
    return core;
}

} // namespace fumis::ui
