#include "cli/BatchRun.h"

#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioRecord.h"
#include "scenario/WorkFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace fumis::cli {

namespace fs = std::filesystem;

PrivateWorkFolder::~PrivateWorkFolder()
{
    if (!path_.empty()) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
}

FileStatus PrivateWorkFolder::Create()
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error) {
        return FileStatus::Failure("No temporary folder to run in: " + error.message());
    }
    // mkdtemp picks a name no one else holds and creates the folder readable by this user only.
    std::string pattern = (base / "fumis-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return FileStatus::Failure("Could not create a private work folder in " + base.string()
            + ": " + std::strerror(errno));
    }
    path_ = pattern;
    return FileStatus::Success();
}

ScenarioRun RunScenarioFile(
    const fs::path& scenarioFile, const fs::path& engineFolder, const fs::path& workFolder)
{
    ScenarioRun run;
    ScenarioRecord record;
    PrepareRecordAtStartup(record);
    if (const FileStatus read = ReadScenarioFile(scenarioFile, record); !read) {
        run.message = read.message;
        return run;
    }
    record.InputFileName = scenarioFile.string();
    if (const FileStatus cleared = DeleteWorkFiles(workFolder); !cleared) {
        run.message = cleared.message;
        return run;
    }
    RunWindowSteps noWindows;
    RunOutcome outcome = RunScenario(record, engineFolder, workFolder, noWindows);
    run.ok = outcome.completed;
    run.message = std::move(outcome.errorMessage);
    run.warnings = std::move(outcome.warnings);
    // A report without one of its sections is not a result: fail with what is missing.
    if (run.ok && !outcome.missingSections.empty()) {
        run.ok = false;
        for (const std::string& missing : outcome.missingSections) {
            run.message += (run.message.empty() ? "" : " ") + missing;
        }
    }
    if (run.ok) {
        run.reportText = std::move(outcome.reportText);
    }
    run.record = std::move(record);
    return run;
}

} // namespace fumis::cli
