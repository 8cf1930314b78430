// fumis-run: runs burn scenario files without windows and writes their reports.

#include "cli/BatchCharts.h"
#include "cli/BatchRun.h"
#include "cli/ReportTarget.h"
#include "cli/TerminalText.h"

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
// folder is removed; a second request ends the program at once. The handler does not restart
// an interrupted call, so one request also ends a wait for a FIFO to be opened or read.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int signalNumber)
{
    stopRequested = signalNumber;
    std::signal(signalNumber, SIG_DFL);
}

void TakeStopRequests()
{
    struct sigaction action { };
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// A message on standard error, its control characters escaped.
void Tell(const std::string& text)
{
    std::cerr << fumis::cli::EscapeControlCharacters(text) << "\n";
}

// A message about one scenario: "<file>: <message>".
void TellAbout(const std::string& scenario, const std::string& message)
{
    std::string text = scenario;
    text += ": ";
    text += message;
    Tell(text);
}

constexpr const char* kDescription = R"(Runs burn scenario files (.fu4) and writes their reports.

  fumis-run SCENARIO.fu4                   print the report on standard output
  fumis-run -o REPORT.lst SCENARIO.fu4     write the report file (the report and one CR LF)
  fumis-run --out-dir DIR A.fu4 B.fu4 ...  write DIR/A.lst, DIR/B.lst, ...
  fumis-run --charts DIR SCENARIO.fu4 ...  also draw each scenario's charts into DIR

Charts: --charts DIR writes, for each scenario, <name>-production (production model only),
<name>-concentration, <name>-visibility (with receptors) and <name>-hourly (production model
with receptors) as PNG (1200 x 720) and SVG, each when the run has that result. They are drawn
without a display.

Reports and charts are named after the scenario file's name: two scenarios of the same name
(a/burn.fu4 and b/burn.fu4) would overwrite each other's, and are refused before anything runs.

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
scenarios, or while it waits on a FIFO (status 130), its private work folder removed.

Report files: a new or regular file is written beside its place and renamed over it, keeping
the mode (and owner, where permitted) of the file it replaces; a symbolic link is followed and
its target replaced the same way; a file with other hard links is refused; a device, FIFO or
/dev/stdout is written directly. Every value is checked before a scenario runs: a value no
input window accepts stops that scenario with the field's message.)";

struct Options {
    std::vector<std::string> scenarios;
    std::string outputFile;
    std::string outDir;
    std::string workDir;
    std::string chartDir;
};

int UsageError(const std::string& message)
{
    Tell("fumis-run: " + message);
    std::cerr << "Run fumis-run --help for the usage.\n";
    return kExitUsage;
}

fs::path ReportFile(const std::string& outDir, const std::string& scenario)
{
    fs::path report = fs::path(outDir) / fs::path(scenario).stem();
    report += ".lst";
    return report;
}

// Reports and charts are named after the scenario file's name without its folder, so two
// scenarios of the same name would overwrite each other's: a usage error found before anything
// runs. Empty when there is no clash.
std::string OutputClash(const Options& options)
{
    if (options.outDir.empty() && options.chartDir.empty()) {
        return {};
    }
    std::map<std::string, std::string> takenBy; // scenario name -> scenario file
    for (const std::string& scenario : options.scenarios) {
        const std::string name = fs::path(scenario).stem().string();
        const auto [it, added] = takenBy.emplace(name, scenario);
        if (added) {
            continue;
        }
        std::vector<std::string> files;
        if (!options.outDir.empty()) {
            files.push_back(ReportFile(options.outDir, scenario).string());
        }
        if (!options.chartDir.empty()) {
            files.push_back("the charts " + (fs::path(options.chartDir) / name).string() + "-*");
        }
        std::string clash = it->second + " and " + scenario + " would both write " + files[0];
        for (std::size_t i = 1; i < files.size(); ++i) {
            clash += " and " + files[i];
        }
        return clash;
    }
    return {};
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
            std::cerr << "\r\033[K[" << number << "/" << total_ << "] "
                      << fumis::cli::EscapeControlCharacters(scenario) << std::flush;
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
    if (const std::string clash = OutputClash(options); !clash.empty()) {
        return UsageError(clash);
    }
    std::optional<std::vector<fs::path>> reports;
    if (!options.outDir.empty()) {
        reports.emplace();
        for (const std::string& scenario : options.scenarios) {
            reports->push_back(ReportFile(options.outDir, scenario));
        }
    }

    fumis::cli::PrivateWorkFolder privateFolder;
    fs::path workFolder;
    std::error_code error;
    if (options.workDir.empty()) {
        if (const fumis::FileStatus created = privateFolder.Create(); !created) {
            Tell("fumis-run: " + created.message);
            return kExitScenarioFailed;
        }
        workFolder = privateFolder.Path();
    } else {
        workFolder = fs::absolute(options.workDir, error);
        fs::create_directories(workFolder, error);
        if (error) {
            Tell("fumis-run: cannot use the work folder " + options.workDir + ": "
                + error.message());
            return kExitScenarioFailed;
        }
    }
    if (const fumis::FileStatus copied = fumis::CopyKeyTables(folders.data, workFolder); !copied) {
        Tell("fumis-run: " + copied.message);
        return kExitScenarioFailed;
    }
    if (!options.outDir.empty()) {
        fs::create_directories(options.outDir, error);
        if (error) {
            Tell("fumis-run: cannot create the output folder " + options.outDir + ": "
                + error.message());
            return kExitScenarioFailed;
        }
    }

    if (!options.chartDir.empty()) {
        fs::create_directories(options.chartDir, error);
        if (error) {
            std::cerr << "fumis-run: cannot create the chart folder " << options.chartDir << ": "
                      << error.message() << "\n";
            return kExitScenarioFailed;
        }
    }

    int status = kExitAllRan;
    Progress progress(reports && isatty(STDERR_FILENO) == 1, options.scenarios.size());
    TakeStopRequests();
    for (std::size_t i = 0; i < options.scenarios.size(); ++i) {
        if (stopRequested != 0) {
            progress.Clear();
            Tell("fumis-run: stopped before " + options.scenarios[i]);
            return kExitInterrupted;
        }
        const std::string& scenario = options.scenarios[i];
        progress.Show(i + 1, scenario);
        const fumis::cli::ScenarioRun run
            = fumis::cli::RunScenarioFile(scenario, folders.engines, workFolder);
        if (stopRequested != 0) {
            // What the request interrupted (opening a FIFO) is no failure of the scenario.
            progress.Clear();
            Tell("fumis-run: stopped at " + scenario);
            return kExitInterrupted;
        }
        if (!run.warnings.empty() || !run.ok) {
            progress.Clear();
        }
        for (const std::string& warning : run.warnings) {
            TellAbout(scenario, warning);
        }
        if (!run.ok) {
            TellAbout(scenario, run.message);
            status = kExitScenarioFailed;
            continue;
        }
        if (!options.chartDir.empty()) {
            const fumis::cli::ChartsWritten charts
                = fumis::cli::WriteScenarioCharts(run.record, folders.engines, folders.data,
                    workFolder, options.chartDir, fs::path(scenario).stem().string());
            if (!charts.messages.empty()) {
                progress.Clear();
            }
            for (const std::string& message : charts.messages) {
                std::cerr << scenario << ": " << message << "\n";
            }
            if (!charts.ok) {
                status = kExitScenarioFailed;
            }
        }
        if (reports || !options.outputFile.empty()) {
            // The report file as File/Save/Output writes it: the report and one CR LF.
            const fs::path target = reports ? (*reports)[i] : fs::path(options.outputFile);
            std::string content = run.reportText;
            content += fumis::kLineEnd;
            const fumis::FileStatus written = fumis::cli::WriteReportTarget(target, content);
            if (stopRequested != 0) {
                progress.Clear();
                Tell("fumis-run: stopped at " + scenario);
                return kExitInterrupted;
            }
            if (!written) {
                progress.Clear();
                TellAbout(scenario, written.message);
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
    app.add_option("--charts", options.chartDir,
           "Also write each scenario's charts (PNG and SVG) into DIR, drawn without a display")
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
        Tell(std::string("fumis-run: ") + e.what());
    } catch (...) {
        std::cerr << "fumis-run: stopped by an unexpected failure\n";
    }
    return kExitScenarioFailed;
}
