// fumis-run: runs burn scenario files without windows and writes their reports.

#include "cli/BatchRun.h"

#include "scenario/ProgramFolders.h"
#include "scenario/TextFiles.h"
#include "scenario/WorkFolder.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kExitAllRan = 0;
constexpr int kExitScenarioFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 130;

// An interrupt or termination request is taken between two scenarios, so that the private work
// folder is removed; a second request ends the program at once.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int signalNumber)
{
    stopRequested = signalNumber;
    std::signal(signalNumber, SIG_DFL);
}

constexpr const char* kDescription = R"(Runs burn scenario files (.fu4) and writes their reports.

  fumis-run SCENARIO.fu4                   print the report on standard output
  fumis-run -o REPORT.lst SCENARIO.fu4     write the report file (the report and one CR LF)
  fumis-run --out-dir DIR A.fu4 B.fu4 ...  write DIR/A.lst, DIR/B.lst, ...

Each report is byte for byte what the program's output window shows after running the same
scenario. Every scenario starts from the program's defaults, as when it is opened right after
start-up.

Program files: the engines, key tables and standards are found from where fumis-run itself
is, never from the current folder: beside it in a build's program folder, or in ../lib/fumis
and ../share/fumis when installed.

Work files: without --workdir each run of fumis-run works in a new private folder under the
system's temporary folder (TMPDIR), into which the key tables FMKey.mls and EFKey.mls (and
standards.mls when the program has one) are copied from the data folder, and which is
removed at the end; runs never disturb each other or the program folder. With --workdir DIR
the work files are written in DIR (created when missing), the key tables are copied there,
replacing older copies, and the work files of the last scenario are left there.

Exit status: 0 when every scenario ran; 1 when any scenario could not be read or run (the
scenario's file name and the message are written on standard error, for example
"burn.fu4: Error reading file at Fuel Type"; the other scenarios still run); 2 for a usage
error. Messages about parts of a run that went on (a missing dispersion report) are written on
standard error and do not change the status. An interrupt stops fumis-run between two
scenarios (status 130), its private work folder removed.)";

struct Options {
    std::vector<std::string> scenarios;
    std::string outputFile;
    std::string outDir;
    std::string workDir;
};

int UsageError(const std::string& message)
{
    std::cerr << "fumis-run: " << message << "\nRun fumis-run --help for the usage.\n";
    return kExitUsage;
}

// The report file of each scenario in the output folder; two scenarios of the same name would
// overwrite each other's report, which is a usage error.
std::optional<std::vector<fs::path>> ReportFiles(const Options& options, std::string& clash)
{
    std::vector<fs::path> reports;
    std::map<fs::path, std::string> takenBy;
    for (const std::string& scenario : options.scenarios) {
        fs::path report = fs::path(options.outDir) / fs::path(scenario).stem();
        report += ".lst";
        if (const auto [it, added] = takenBy.emplace(report, scenario); !added) {
            clash = it->second + " and " + scenario + " would both write " + report.string();
            return std::nullopt;
        }
        reports.push_back(report);
    }
    return reports;
}

class Progress {
public:
    Progress(bool shown, std::size_t total)
        : shown_(shown)
        , total_(total)
    {
    }
    void Show(std::size_t number, const std::string& scenario)
    {
        if (shown_) {
            std::cerr << "\r\033[K[" << number << "/" << total_ << "] " << scenario << std::flush;
        }
    }
    // Clears the progress line before a message or at the end.
    void Clear()
    {
        if (shown_) {
            std::cerr << "\r\033[K" << std::flush;
        }
    }

private:
    bool shown_;
    std::size_t total_;
};

int RunAll(const Options& options, const fumis::ProgramFolders& folders)
{
    std::string clash;
    std::optional<std::vector<fs::path>> reports;
    if (!options.outDir.empty()) {
        reports = ReportFiles(options, clash);
        if (!reports) {
            return UsageError(clash);
        }
    }

    fumis::cli::PrivateWorkFolder privateFolder;
    fs::path workFolder;
    std::error_code error;
    if (options.workDir.empty()) {
        if (const fumis::FileStatus created = privateFolder.Create(); !created) {
            std::cerr << "fumis-run: " << created.message << "\n";
            return kExitScenarioFailed;
        }
        workFolder = privateFolder.Path();
    } else {
        workFolder = fs::absolute(options.workDir, error);
        fs::create_directories(workFolder, error);
        if (error) {
            std::cerr << "fumis-run: cannot use the work folder " << options.workDir << ": "
                      << error.message() << "\n";
            return kExitScenarioFailed;
        }
    }
    if (const fumis::FileStatus copied = fumis::CopyKeyTables(folders.data, workFolder); !copied) {
        std::cerr << "fumis-run: " << copied.message << "\n";
        return kExitScenarioFailed;
    }
    if (!options.outDir.empty()) {
        fs::create_directories(options.outDir, error);
        if (error) {
            std::cerr << "fumis-run: cannot create the output folder " << options.outDir << ": "
                      << error.message() << "\n";
            return kExitScenarioFailed;
        }
    }

    int status = kExitAllRan;
    Progress progress(reports && isatty(STDERR_FILENO) == 1, options.scenarios.size());
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    for (std::size_t i = 0; i < options.scenarios.size(); ++i) {
        if (stopRequested != 0) {
            progress.Clear();
            std::cerr << "fumis-run: stopped before " << options.scenarios[i] << "\n";
            return kExitInterrupted;
        }
        const std::string& scenario = options.scenarios[i];
        progress.Show(i + 1, scenario);
        const fumis::cli::ScenarioRun run
            = fumis::cli::RunScenarioFile(scenario, folders.engines, workFolder);
        if (!run.warnings.empty() || !run.ok) {
            progress.Clear();
        }
        for (const std::string& warning : run.warnings) {
            std::cerr << scenario << ": " << warning << "\n";
        }
        if (!run.ok) {
            std::cerr << scenario << ": " << run.message << "\n";
            status = kExitScenarioFailed;
            continue;
        }
        if (reports || !options.outputFile.empty()) {
            // The report file as File/Save/Output writes it: the report and one CR LF.
            const fs::path target = reports ? (*reports)[i] : fs::path(options.outputFile);
            std::string content = run.reportText;
            content += fumis::kLineEnd;
            if (const fumis::FileStatus written = fumis::WriteTextFile(target, content); !written) {
                progress.Clear();
                std::cerr << scenario << ": " << written.message << "\n";
                status = kExitScenarioFailed;
            }
        } else {
            std::fwrite(run.reportText.data(), 1, run.reportText.size(), stdout);
            std::fflush(stdout);
        }
    }
    progress.Clear();
    return status;
}

int Main(int argc, char** argv)
{
    CLI::App app(kDescription, "fumis-run");
    Options options;
    app.add_option("scenarios", options.scenarios, "Scenario files (.fu4) to run")
        ->required()
        ->type_name("SCENARIO.fu4");
    auto* output = app.add_option("-o,--output", options.outputFile,
                          "Write the report to this file instead of standard output")
                       ->type_name("REPORT.lst");
    auto* outDir = app.add_option("--out-dir", options.outDir,
                          "Write each scenario's report to DIR/<scenario name>.lst")
                       ->type_name("DIR");
    app.add_option("--workdir", options.workDir,
           "Run in DIR and leave the work files there (default: a private temporary folder)")
        ->type_name("DIR");
    output->excludes(outDir);
    outDir->excludes(output);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return kExitAllRan;
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    if (options.scenarios.size() > 1 && options.outDir.empty()) {
        return UsageError("several scenarios need --out-dir DIR");
    }
    const fumis::ProgramFoldersFound found = fumis::FindProgramFolders(argv[0]);
    if (!found.folders) {
        std::cerr << "fumis-run: " << found.message << "\n";
        return kExitScenarioFailed;
    }
    return RunAll(options, *found.folders);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "fumis-run: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "fumis-run: stopped by an unexpected failure\n";
    }
    return kExitScenarioFailed;
}
