// The Fumis program: the main window with its start screen, from which every other window is
// opened. It reads no command line and no settings; its data files lie in its own folder.

#include "ui/ClassicInputForm.h"
#include "ui/FUMIS4.h"
#include "ui/FumisStart.h"
#include "ui/GetInput.h"
#include "ui/HelpViewer.h"
#include "ui/MetInputForm.h"
#include "ui/ModalInteractions.h"
#include "ui/NewInputForm.h"
#include "ui/ProgramCore.h"
#include "ui/RecInputForm.h"
#include "ui/TovakContForm.h"
#include "ui/TovakInputForm.h"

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
        [&help] {
            help.close();
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    mainWindow.RegisterInputWindow(
        fumis::InputWindow::CalculationType, [&mainWindow](fumis::ui::ProgramContext& shared) {
            return new fumis::ui::GetInput(shared, mainWindow);
        });
    mainWindow.RegisterInputWindow(
        fumis::InputWindow::Met, [&mainWindow](fumis::ui::ProgramContext& shared) {
            return new fumis::ui::MetInputForm(shared, mainWindow);
        });
    mainWindow.RegisterInputWindow(
        fumis::InputWindow::Receptor, [&mainWindow](fumis::ui::ProgramContext& shared) {
            return new fumis::ui::RecInputForm(shared, mainWindow);
        });
    mainWindow.RegisterInputWindow(
        fumis::InputWindow::Classic, [&mainWindow](fumis::ui::ProgramContext& shared) {
            return new fumis::ui::ClassicInputForm(shared, mainWindow);
        });
    mainWindow.RegisterInputWindow(
        fumis::InputWindow::New, [&mainWindow](fumis::ui::ProgramContext& shared) {
            return new fumis::ui::NewInputForm(shared, mainWindow);
        });
    const fumis::ui::TovakFormActions tovakActions { [&mainWindow](fumis::InputWindow next) {
                                                        mainWindow.ShowNextInputWindow(next);
                                                    },
        [&mainWindow] { return mainWindow.StartRun(); } };
    mainWindow.RegisterInputWindow(
        fumis::InputWindow::TovakSite, [tovakActions](fumis::ui::ProgramContext& shared) {
            return new fumis::ui::TovakInputForm(shared, tovakActions);
        });
    mainWindow.RegisterInputWindow(
        fumis::InputWindow::TovakIgnition, [tovakActions](fumis::ui::ProgramContext& shared) {
            return new fumis::ui::TovakContForm(shared, tovakActions);
        });
    if (!mainWindow.Load()) {
        return 1;
    }
    QObject::connect(
        &mainWindow.StartScreen(), &fumis::ui::FumisStart::Painted, &application,
        [] { qCDebug(startupLog, "start screen painted"); }, Qt::SingleShotConnection);
    mainWindow.show();
    return QApplication::exec();
}
