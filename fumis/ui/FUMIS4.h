#pragma once

// The main window: a multiple-document frame holding the start screen in its background and
// every other window as a child; its menus; start-up, New, Close and Quit; the Edit, Modify,
// View and Help items; saving and printing the report; and the window half of a run.

#include "scenario/RunScenario.h"
#include "ui/InputForm.h"
#include "ui/MenuMoments.h"
#include "ui/ProgramContext.h"
#include "ui/ProgramCore.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <optional>
#include <string>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace fumis::ui {

class ContextHelp;
class FumisStart;
class OutputForm;
class ViewForm;
enum class EditCommand;

class FUMIS4 final : public QMainWindow, public RunWindowSteps {
    Q_OBJECT
public:
    FUMIS4(ProgramContext& context, ProgramCore& core);
    ~FUMIS4() override;
    FUMIS4(const FUMIS4&) = delete;
    FUMIS4& operator=(const FUMIS4&) = delete;

    // The main window's load: record tables and defaults, start-up menus, the fuel-model
    // table. False when the program cannot go on (the message has been shown and every window
    // closed); the caller then ends the program.
    bool Load();

    // Input windows register here as they are added to the program.
    void RegisterInputWindow(InputWindow kind, InputFormFactory factory);
    InputForm* LoadedInputWindow(InputWindow kind) const;
    // What the input windows' Next buttons use to pass on to the next window. Show loads the
    // window first when it is not loaded; RefreshOrLoad refreshes a loaded window from the
    // record or loads it (false when that fails); Place moves it to a position in twips;
    // Unload unloads it if it is loaded (a window's load unloads the ones it replaces).
    void ShowInputWindow(InputWindow kind);
    bool RefreshOrLoadInputWindow(InputWindow kind);
    void PlaceInputWindow(InputWindow kind, int leftTwips, int topTwips);
    void UnloadInputWindow(InputWindow kind);
    // What a Next button does after hiding its own window: loads the input window if it is not
    // loaded (its load fills it from the record), places it at the top left of the client area
    // and shows it. Nothing happens for a window that is not registered.
    void ShowNextInputWindow(InputWindow kind);

    FumisStart& StartScreen() { return *start_; }
    ContextHelp& Help() { return *contextHelp_; }
    OutputForm* Output() const;
    ViewForm* View() const;

    // Every Run button calls this after storing its window's values and hiding it; true when
    // the run completed and its report is shown.
    bool StartRun();

    // Menu items.
    void FileNew();
    void FileOpen();
    // File/Open of a file chosen already (one named on the command line).
    void OpenScenarioFile(const QString& path);
    void FileClose();
    void FileQuit();
    void SaveInput();
    void SaveAsInput();
    void SaveOutput();
    void SaveAsOutput();
    void PrintReport();
    void Edit(EditCommand command);
    void ModifyInfo();
    void ModifyFumisInput();
    void ModifyMet();
    void ModifyReceptors();
    void ViewInput();
    void ViewEmissions();
    void ViewOutput();
    void ViewCharts();

    // Unloads every loaded window in order, the main window last, and ends the program.
    void CloseAllWindows();

    // The window half of a run.
    void BeginBusy() override;
    void EndBusy() override;
    void PrepareOutputWindow() override;
    void EnsureInputWindowLoaded(InputWindow kind) override;
    void ShowRunError(const std::string& message, std::int32_t helpContextId) override;
    void ShowReport(const std::string& reportText) override;

signals:
    // The program is to end (start-up failure, Quit, the frame closed).
    void ProgramEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    // Sets the menus as the moment's row of the menu table says.
    void ApplyMenuMoment(MenuMoment moment);
    void ShowMessage(const QString& message);
    void DeleteWorkFiles();
    // The second half of File/Open: reads the chosen file and shows what was read.
    void ReadScenario(const QString& path);

    // Writes the report of the output window to OutputFileName.
    void WriteReportFile();
    // Asks where to save, starting from `fileName`; the chosen path (with the default suffix
    // when it has none) goes into `fileName`. False when the user cancels.
    bool ChooseSaveName(const QString& caption, const QStringList& filters,
        const QString& defaultSuffix, std::string& fileName);

    QMdiSubWindow* AddChild(QWidget* window);
    void UnloadOutputWindow();
    void UnloadViewWindow();
    ViewForm& LoadViewWindow();
    void ShowViewWindow();
    InputForm* LoadInputWindow(InputWindow kind);
    void UnloadInputWindows();
    void BeginModify();
    void ShowCalculationTypeForm();

    ProgramContext& context_;
    ScenarioRecord& record_;
    ProgramCore& core_;
    QMdiArea* mdi_;
    ContextHelp* contextHelp_;
    FumisStart* start_;
    QPointer<OutputForm> output_;
    QPointer<ViewForm> view_;
    QPointer<QWidget> charts_; // the chart window of View/Charts
    std::map<InputWindow, InputFormFactory> inputFactories_;
    std::map<InputWindow, QPointer<InputForm>> inputWindows_;
    bool ending_ = false;
    // The emission section of the last run while its work files are there (View/Emissions).
    std::optional<std::string> lastEmissionSection_;

    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* modifyMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QMenu* saveMenu_ = nullptr;
    QMenu* saveAsMenu_ = nullptr;
    QAction* closeItem_ = nullptr;
    QAction* saveInputItem_ = nullptr;
    QAction* saveOutputItem_ = nullptr;
    QAction* saveAsInputItem_ = nullptr;
    QAction* saveAsOutputItem_ = nullptr;
    QAction* pageSetupItem_ = nullptr;
    QAction* printItem_ = nullptr;
};

} // namespace fumis::ui
