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

InputWindowHost InputWindowHostOf(FUMIS4& mainWindow)
{
    FUMIS4* frame = &mainWindow;
    return InputWindowHost {
        [frame](InputWindow kind) { frame->ShowNextInputWindow(kind); },
        [frame](InputWindow kind) { return frame->RefreshOrLoadInputWindow(kind); },
        [frame](InputWindow kind, int left, int top) { frame->PlaceInputWindow(kind, left, top); },
        [frame](InputWindow kind) { frame->ShowInputWindow(kind); },
        [frame](InputWindow kind) { frame->UnloadInputWindow(kind); },
        [frame] { return frame->StartRun(); },
    };
}

namespace {

template <typename Form> InputFormFactory FactoryOf(FUMIS4& mainWindow)
{
    return [&mainWindow](
               ProgramContext& shared) { return new Form(shared, InputWindowHostOf(mainWindow)); };
}

} // namespace

void RegisterInputWindows(FUMIS4& mainWindow)
{
    mainWindow.RegisterInputWindow(InputWindow::CalculationType, FactoryOf<GetInput>(mainWindow));
    mainWindow.RegisterInputWindow(InputWindow::Classic, FactoryOf<ClassicInputForm>(mainWindow));
    mainWindow.RegisterInputWindow(InputWindow::New, FactoryOf<NewInputForm>(mainWindow));
    mainWindow.RegisterInputWindow(InputWindow::TovakSite, FactoryOf<TovakInputForm>(mainWindow));
    mainWindow.RegisterInputWindow(
        InputWindow::TovakIgnition, FactoryOf<TovakContForm>(mainWindow));
    mainWindow.RegisterInputWindow(InputWindow::Met, FactoryOf<MetInputForm>(mainWindow));
    mainWindow.RegisterInputWindow(InputWindow::Receptor, FactoryOf<RecInputForm>(mainWindow));
}

} // namespace fumis::ui
