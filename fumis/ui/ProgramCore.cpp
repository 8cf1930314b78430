#include "ui/ProgramCore.h"

#include "scenario/FuelModelTable.h"
#include "scenario/ScenarioFile.h"
#include "scenario/WorkFiles.h"

namespace fumis::ui {

ProgramCore WireProgramCore()
{
    ProgramCore core;
    core.loadFuelModelTable = LoadFuelModelTable;
    core.deleteWorkFiles = [](const std::filesystem::path& folder) {
        const FileStatus status = DeleteWorkFiles(folder);
        return status.ok ? std::string() : status.message;
    };
    core.readScenarioFile = [](ScenarioRecord& record, const std::filesystem::path& path) {
        const FileStatus status = ReadScenarioFile(path, record);
        return status.ok ? std::nullopt
                         : std::optional<ScenarioFileProblem>({ status.message, kHelpMainWindow });
    };
    core.writeScenarioFile = [](const ScenarioRecord& record, const std::filesystem::path& path) {
        const FileStatus status = WriteScenarioFile(record, path);
        return status.ok ? std::nullopt : std::optional<std::string>(status.message);
    };
    return core;
}

} // namespace fumis::ui
