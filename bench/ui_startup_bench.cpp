// Start-up and run-window timings of the desktop program under a real X server (Xvfb).
//
// BM_StartupToFirstPaint launches build/bin/fumis and times it to the first painted start
// screen (announced on a Qt logging category that is off unless enabled); goal: under 300 ms.
// BM_DefaultRunFromClickToShownReport runs the default scenario in this process on the same X
// server, from the click on Run to the painted report, against the same run without windows;
// goal: the windows add under 50 ms.
//
// Without a DISPLAY the program starts its own Xvfb.

#include "ui/FUMIS4.h"
#include "ui/HelpViewer.h"
#include "ui/InputWindowRegistry.h"
#include "ui/ModalInteractions.h"
#include "ui/OutputForm.h"
#include "ui/RecInputForm.h"

#include "scenario/FuelModelTable.h"
#include "scenario/RunScenario.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ; // NOLINT: the process environment, passed on to the children

namespace {

using Clock = std::chrono::steady_clock;

// An Xvfb server for the whole benchmark program, unless a display is already there.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != 0) {
            return;
        }
        int ready[2];
        if (pipe(ready) != 0) {
            throw std::runtime_error("pipe failed");
        }
        const std::string fd = std::to_string(ready[1]);
        std::vector<std::string> args
            = { "Xvfb", "-displayfd", fd, "-screen", "0", "1024x768x24", "-nolisten", "tcp" };
        std::vector<char*> argv;
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("Xvfb could not be started");
        }
        close(ready[1]);
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(ready[0]);
        if (number.empty()) {
            throw std::runtime_error("Xvfb did not report its display");
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~VirtualDisplay()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t pid_ = 0;
};

VirtualDisplay& Display()
{
    static VirtualDisplay display;
    return display;
}

// Launches the program and waits for its first painted start screen; returns the seconds taken.
double LaunchToFirstPaint()
{
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("QT_LOGGING_RULES=", 0) != 0) {
            environment.push_back(text);
        }
    }
    environment.emplace_back("QT_QPA_PLATFORM=xcb");
    environment.emplace_back("QT_LOGGING_RULES=fumis.startup.debug=true");
    std::vector<char*> envp;
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = FUMIS_PROGRAM_DIR "/fumis";
    char* argv[] = { program.data(), nullptr };

    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error("fumis could not be started");
    }
    std::string seen;
    bool painted = false;
    pollfd wait { output[0], POLLIN, 0 };
    while (!painted && poll(&wait, 1, 10000) > 0) {
        char buffer[512];
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        seen.append(buffer, static_cast<std::size_t>(got));
        painted = seen.find("start screen painted") != std::string::npos;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(output[0]);
    if (!painted) {
        throw std::runtime_error("fumis never painted its start screen: " + seen);
    }
    return seconds;
}

void BM_StartupToFirstPaint(benchmark::State& state)
{
    Display();
    for (auto _ : state) {
        state.SetIterationTime(LaunchToFirstPaint());
    }
}

QApplication& Application()
{
    Display();
    static int argc = 1;
    static char name[] = "ui_startup_bench";
    static char* argv[] = { name, nullptr };
    static QApplication application(argc, argv);
    return application;
}

class NoDialogs final : public fumis::ui::ModalInteractions {
public:
    void ExecModal(QDialog&) override { }
    fumis::ui::Answer AskYesNo(QWidget*, const QString&) override { return fumis::ui::Answer::No; }
    fumis::ui::Answer AskYesNoCancel(QWidget*, const QString&) override
    {
        return fumis::ui::Answer::Cancel;
    }
    std::optional<QString> ChooseFileToOpen(QWidget*, const fumis::ui::FileDialogRequest&) override
    {
        return std::nullopt;
    }
    std::optional<QString> ChooseFileToSave(QWidget*, const fumis::ui::FileDialogRequest&) override
    {
        return std::nullopt;
    }
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
};

// A program folder of the benchmark's own (the runs write their work files into it): the key
// tables and the three engines copied from the staged program folder.
class RunFolder {
public:
    RunFolder()
    {
        for (const char* name : { "FMKey.mls", "EFKey.mls", "standards.mls", "libratekit.so",
                 "libtovaklib.so", "libplumekit.so" }) {
            if (!QFile::copy(QStringLiteral(FUMIS_PROGRAM_DIR "/") + QLatin1String(name),
                    folder_.filePath(QLatin1String(name)))) {
                throw std::runtime_error(std::string("cannot copy ") + name);
            }
        }
    }
    std::filesystem::path Path() const { return folder_.path().toStdString(); }

private:
    QTemporaryDir folder_;
};

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The default scenario run twice per iteration, one after the other in the same folder: once
// from the click on Run to the painted report in the program's window, once as the batch
// program runs it (the core with no window steps). The manual time is the windowed run; the
// counters give the run without windows, the difference and the ratio of the two.
void BM_DefaultRunFromClickToShownReport(benchmark::State& state)
{
    Application();
    RunFolder folder;
    fumis::ScenarioRecord record;
    NoDialogs dialogs;
    fumis::ui::HelpViewer help(folder.Path());
    fumis::ui::ProgramContext context { record, dialogs, help, folder.Path() };
    fumis::ui::ProgramCore core;
    fumis::ui::FUMIS4 window(context, core);
    window.RegisterInputWindow(
        fumis::InputWindow::Receptor, [&window](fumis::ui::ProgramContext& shared) {
            return new fumis::ui::RecInputForm(shared, fumis::ui::InputWindowHostOf(window));
        });
    if (!window.Load()) {
        state.SkipWithError("the program did not start");
        return;
    }
    window.show();
    window.FileNew();
    QApplication::processEvents();
    window.ModifyReceptors(); // the last input window, whose Run starts the run
    auto* form = window.findChild<fumis::ui::RecInputForm*>();
    auto* run = form->findChild<QPushButton*>(QStringLiteral("Run"));
    fumis::ScenarioRecord plainRecord;
    fumis::PrepareRecordAtStartup(plainRecord);
    fumis::SetScenarioDefaults(plainRecord);
    (void)fumis::LoadFuelModelTable(plainRecord, folder.Path());
    fumis::RunWindowSteps noWindows;

    double windowedSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        window.ModifyReceptors(); // the receptor window again, as before a first run
        QApplication::processEvents();
        const auto clicked = Clock::now();
        run->click();
        window.Output()->repaint(); // the shown report painted, as the user sees it
        QApplication::processEvents();
        const double windowed = SecondsSince(clicked);
        if (!window.Output()->parentWidget()->isVisible()) {
            state.SkipWithError("the run showed no report");
            return;
        }
        const auto plainStart = Clock::now();
        const fumis::RunOutcome plain
            = fumis::RunScenario(plainRecord, folder.Path(), folder.Path(), noWindows);
        const double plainRun = SecondsSince(plainStart);
        benchmark::DoNotOptimize(plain.reportText.data());
        state.SetIterationTime(windowed);
        windowedSeconds += windowed;
        plainSeconds += plainRun;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["without_windows_ms"] = 1000 * plainSeconds / iterations;
    state.counters["added_ms"] = 1000 * (windowedSeconds - plainSeconds) / iterations;
    state.counters["ratio"] = windowedSeconds / plainSeconds;
}

} // namespace

BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DefaultRunFromClickToShownReport)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

BENCHMARK_MAIN();
