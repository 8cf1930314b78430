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

fs::path ProgramFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

FileStatus CopyKeyTables(const fs::path& programFolder, const fs::path& workFolder)
{
    std::error_code error;
    if (fs::equivalent(programFolder, workFolder, error)) {
        return FileStatus::Success();
    }
    const struct {
        std::string_view name;
        bool required;
    } tables[] = { { workfiles::kFuelModelKey, true }, { workfiles::kEmissionFactorKey, true },
        { workfiles::kStandards, false } };
    for (const auto& table : tables) {
        const fs::path source = FindFileIgnoringCase(programFolder, table.name);
        if (!fs::exists(source, error)) {
            if (table.required) {
                return FileStatus::Failure(
                    "The file " + source.string() + " is missing, please reinstall.");
            }
            continue;
        }
        const fs::path copy = workFolder / table.name;
        const auto failure = [&](const std::string& cause) {
            return FileStatus::Failure("Could not copy " + source.string() + " into "
                + workFolder.string() + ": " + cause);
        };
        // A link in the work folder is neither followed nor replaced: it may lead anywhere.
        if (fs::is_symlink(fs::symlink_status(copy, error))) {
            return failure(copy.string() + " is a symbolic link");
        }
        const TextFileContent content = ReadTextFile(source);
        if (!content.status) {
            return failure(content.status.message);
        }
        // Written beside the old copy and renamed over it, never into it.
        if (const FileStatus written = WriteTextFile(copy, content.text); !written) {
            return failure(written.message);
        }
    }
    return FileStatus::Success();
}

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
    const fs::path& scenarioFile, const fs::path& programFolder, const fs::path& workFolder)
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
    RunOutcome outcome = RunScenario(record, programFolder, workFolder, noWindows);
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
    return run;
}

} // namespace fumis::cli
