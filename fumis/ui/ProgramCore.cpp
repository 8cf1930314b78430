#include "ui/ProgramCore.h"

#include "scenario/InputEchoes.h"
#include "scenario/ScenarioFile.h"
#include "scenario/WorkFiles.h"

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
    // The desktop program keeps every work file beside the engines, where View reads them.
    return RunScenario(record, folder, folder, windows);
}

std::string InputEchoText(const ScenarioRecord& record)
{
    // The same sections, in the same order, as the head of a run's report.
    std::string text;
    if (record.CalcType == "ClassicFumis") {
        AppendClassicEcho(record, text);
    } else if (record.CalcType == "NewFumis") {
        AppendNewEcho(record, text);
    } else if (record.CalcType == "Tovak") {
        AppendNewEcho(record, text);
        AppendTovakEcho(record, text);
        AppendIgnitionEcho(record, text);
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
                     : std::optional<ScenarioFileProblem>({ status.message, kHelpMainWindow });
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

} // namespace fumis::ui
