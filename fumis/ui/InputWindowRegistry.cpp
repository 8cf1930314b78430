#include "ui/InputWindowRegistry.h"

#include "ui/ClassicInputForm.h"
#include "ui/FUMIS4.h"
#include "ui/GetInput.h"
#include "ui/MetInputForm.h"
#include "ui/NewInputForm.h"
#include "ui/RecInputForm.h"
#include "ui/TovakContForm.h"
#include "ui/TovakInputForm.h"

namespace fumis::ui {

void RegisterInputWindows(FUMIS4& mainWindow)
{
    mainWindow.RegisterInputWindow(InputWindow::CalculationType,
        [&mainWindow](ProgramContext& shared) { return new GetInput(shared, mainWindow); });
    mainWindow.RegisterInputWindow(InputWindow::Met,
        [&mainWindow](ProgramContext& shared) { return new MetInputForm(shared, mainWindow); });
    mainWindow.RegisterInputWindow(InputWindow::Receptor,
        [&mainWindow](ProgramContext& shared) { return new RecInputForm(shared, mainWindow); });
    mainWindow.RegisterInputWindow(InputWindow::Classic,
        [&mainWindow](ProgramContext& shared) { return new ClassicInputForm(shared, mainWindow); });
    mainWindow.RegisterInputWindow(InputWindow::New,
        [&mainWindow](ProgramContext& shared) { return new NewInputForm(shared, mainWindow); });
    const TovakFormActions tovakActions { [&mainWindow](InputWindow next) {
                                             mainWindow.ShowNextInputWindow(next);
                                         },
        [&mainWindow] { return mainWindow.StartRun(); } };
    mainWindow.RegisterInputWindow(InputWindow::TovakSite, [tovakActions](ProgramContext& shared) {
        return new TovakInputForm(shared, tovakActions);
    });
    mainWindow.RegisterInputWindow(InputWindow::TovakIgnition,
        [tovakActions](ProgramContext& shared) { return new TovakContForm(shared, tovakActions); });
}

} // namespace fumis::ui
