// The Fumis program: the main window with its start screen, from which every other window is
// opened. It reads no command line; its data files lie in its own folder; the main window's
// size and place are remembered between sessions.

#include "ui/FUMIS4.h"
#include "ui/FumisStart.h"
#include "ui/HelpViewer.h"
#include "ui/InputWindowRegistry.h"
#include "ui/ModalInteractions.h"
#include "ui/ProgramCore.h"
#include "ui/ProgramStart.h"

#include <QApplication>
#include <QLoggingCategory>

namespace {

// Off unless enabled with Qt's logging rules ("fumis.startup.debug=true"); the start-up
// benchmark reads it to time the first painted start screen.
Q_LOGGING_CATEGORY(startupLog, "fumis.startup", QtInfoMsg)

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    fumis::ui::PrepareProcessLocale();
    QApplication::setApplicationName(QStringLiteral("Fumis"));
    QApplication::setWindowIcon(fumis::ui::ProgramIcon());
    const std::filesystem::path programFolder
        = QCoreApplication::applicationDirPath().toStdString();

    fumis::ScenarioRecord record;
    fumis::ui::DialogInteractions dialogs;
    fumis::ui::HelpViewer help(programFolder);
    fumis::ui::ProgramContext context { record, dialogs, help, programFolder };
    help.SetContext(&context);
    fumis::ui::ProgramCore core = fumis::ui::WireProgramCore();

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
    return QApplication::exec();
}
