// The Fumis program: the main window with its start screen, from which every other window is
// opened. Its engines and data are found from where the program file is; its runs work in the
// per-user work folder. A scenario file named on the command line is opened as File/Open
// opens it. The main window's size and place are remembered between sessions.

#include "scenario/ProgramFolders.h"
#include "scenario/WorkFolder.h"
#include "ui/FUMIS4.h"
#include "ui/FumisStart.h"
#include "ui/HelpViewer.h"
#include "ui/InputWindowRegistry.h"
#include "ui/ModalInteractions.h"
#include "ui/ProgramCore.h"
#include "ui/ProgramStart.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Off unless enabled with Qt's logging rules ("fumis.startup.debug=true"); the start-up
// benchmark reads it to time the first painted start screen.
Q_LOGGING_CATEGORY(startupLog, "fumis.startup", QtInfoMsg)

// A start-up failure, before any window exists: on standard error and in a message box.
int StopAtStartup(const QString& message)
{
    std::fprintf(stderr, "fumis: %s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, QStringLiteral("Fumis"), message);
    return 1;
}

// Where the program's parts are, and its work folder created for this user; a message when
// either cannot be had.
std::optional<fumis::ui::ProgramPlaces> FindPlaces(const char* argv0, QString& message)
{
    const fumis::ProgramFoldersFound found = fumis::FindProgramFolders(argv0);
    if (!found.folders) {
        message = QString::fromStdString(found.message);
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> work = fumis::DesktopWorkFolder(*found.folders);
    if (!work) {
        message = QStringLiteral("There is no home folder to keep the work files in: set HOME "
                                 "or XDG_STATE_HOME.");
        return std::nullopt;
    }
    if (*work != found.folders->programFolder) {
        if (const fumis::FileStatus prepared = fumis::PreparePrivateFolder(*work); !prepared) {
            message = QString::fromStdString(prepared.message);
            return std::nullopt;
        }
    }
    return fumis::ui::ProgramPlaces(found.folders->engines, found.folders->data, *work);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    fumis::ui::PrepareProcessLocale();
    QApplication::setApplicationName(QStringLiteral("Fumis"));
    QApplication::setApplicationVersion(QStringLiteral("4.1.0"));
    QApplication::setDesktopFileName(QStringLiteral("org.fumis.Fumis"));
    QApplication::setWindowIcon(fumis::ui::ProgramIcon());

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QStringLiteral("Plans a prescribed burn: fuel consumed, smoke emissions, and air "
                       "quality at downwind receptors."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("scenario"),
        QStringLiteral("A scenario file (.fu4) to open."), QStringLiteral("[scenario.fu4]"));
    arguments.process(application);
    if (arguments.positionalArguments().size() > 1) {
        return StopAtStartup(QStringLiteral("Fumis opens one scenario file at a time."));
    }

    QString problem;
    const std::optional<fumis::ui::ProgramPlaces> places = FindPlaces(argv[0], problem);
    if (!places) {
        return StopAtStartup(problem);
    }

    fumis::ScenarioRecord record;
    fumis::ui::DialogInteractions dialogs;
    fumis::ui::HelpViewer help(places->data);
    fumis::ui::ProgramContext context { record, dialogs, help, *places };
    help.SetContext(&context);
    fumis::ui::ProgramCore core = fumis::ui::WireProgramCore(*places);

    fumis::ui::FUMIS4 mainWindow(context, core);
    QObject::connect(
        &mainWindow, &fumis::ui::FUMIS4::ProgramEnded, &application,
        [&help, &mainWindow] {
            fumis::ui::SaveMainWindowPlacement(mainWindow);
            help.close();
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    fumis::ui::RegisterInputWindows(mainWindow);
    if (!mainWindow.Load()) {
        return 1;
    }
    QObject::connect(
        &mainWindow.StartScreen(), &fumis::ui::FumisStart::Painted, &application,
        [] { qCDebug(startupLog, "start screen painted"); }, Qt::SingleShotConnection);
    fumis::ui::RestoreMainWindowPlacement(mainWindow);
    mainWindow.show();
    if (!arguments.positionalArguments().isEmpty()) {
        // Opened once the main window is up, so that a message has it to stand over.
        const QString scenario
            = QFileInfo(arguments.positionalArguments().front()).absoluteFilePath();
        QTimer::singleShot(
            0, &mainWindow, [&mainWindow, scenario] { mainWindow.OpenScenarioFile(scenario); });
    }
    return QApplication::exec();
}
