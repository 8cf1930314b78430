#include "ui/FUMIS4.h"

#include "chartdata/ChartSetReader.h"
#include "charts/ChartPrinting.h"
#include "charts/ChartsWindow.h"
#include "scenario/TextFiles.h"
#include "scenario/WorkFiles.h"
#include "ui/ContextHelp.h"
#include "ui/EditCommands.h"
#include "ui/ErrorForm.h"
#include "ui/FumisStart.h"
#include "ui/InputWindowSupport.h"
#include "ui/ModalInteractions.h"
#include "ui/OutputForm.h"
#include "ui/ReportPrinting.h"
#include "ui/Twips.h"
#include "ui/ViewForm.h"
#include "ui/frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>

namespace fumis::ui {

namespace {

const QStringList kReportFilters
    = { QStringLiteral("All files (*)"), QStringLiteral("FUMIS files (*.lst)") };
const QStringList kScenarioFilters
    = { QStringLiteral("All files (*)"), QStringLiteral("FUMIS files (*.fu4)") };

// Unload order of the input windows when the program closes them all.
constexpr InputWindow kInputUnloadOrder[]
    = { InputWindow::Receptor, InputWindow::Met, InputWindow::New, InputWindow::Classic,
          InputWindow::TovakSite, InputWindow::TovakIgnition, InputWindow::CalculationType };

// The dispersion reports View/Output shows, in order, with the choice each depends on.
struct DispersionReport {
    std::string_view fileName;
    bool (*chosen)(const ScenarioRecord&);
};
const DispersionReport kDispersionReports[] = {
    { workfiles::kReportTSP, [](const ScenarioRecord& r) { return IsSet(r.CompareToTSP); } },
    { workfiles::kReportPM10, [](const ScenarioRecord& r) { return IsSet(r.CompareToPM10); } },
    { workfiles::kReportPM25, [](const ScenarioRecord& r) { return IsSet(r.CompareToPM25); } },
    { workfiles::kReportLocalStandard,
        [](const ScenarioRecord& r) { return IsSet(r.CompareToLocal); } },
    { workfiles::kReportVisibility, [](const ScenarioRecord& r) { return r.ReceptorCount > 0; } },
};

// A name typed without an extension gets the extension of the file kind being saved, so that
// the Open dialog's filter shows it later.
QString WithExtension(const QString& chosen, const QString& extension)
{
    const QString name = QFileInfo(chosen).fileName();
    return name.contains(QLatin1Char('.')) ? chosen : chosen + extension;
}

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

} // namespace

FUMIS4::FUMIS4(ProgramContext& context, ProgramCore& core)
    : context_(context)
    , record_(context.record)
    , core_(core)
    , mdi_(new QMdiArea(this))
    , contextHelp_(new ContextHelp(context.help, this))
    , start_(nullptr)
{
    setObjectName(QStringLiteral("FUMIS4"));
    setWindowTitle(QStringLiteral("FUMIS 4.1"));
    ApplyWindowBackground(*this);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    mdi_->setBackground(kWindowBackground);
    setCentralWidget(mdi_);
    setGeometry(TwipsToPixels(*this, 60), TwipsToPixels(*this, 504), TwipsToPixels(*this, 7404),
        TwipsToPixels(*this, 5160));
    contextHelp_->Attach(*mdi_->viewport(), help::kMainWindow);
    contextHelp_->Attach(*this, help::kMainWindow);
    CreateMenus();
    context_.mainWindow = this;
}

FUMIS4::~FUMIS4()
{
    if (context_.mainWindow == this) {
        context_.mainWindow = nullptr;
    }
    record_.MainWindowLoaded = kFalse;
}

void FUMIS4::CreateMenus()
{
    auto item = [this](QMenu* menu, const QString& caption, const char* name, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto menu = [this](QMenu* parent, const QString& caption, const char* name) {
        QMenu* created = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        created->setObjectName(QString::fromLatin1(name));
        created->menuAction()->setObjectName(QString::fromLatin1(name));
        return created;
    };

    fileMenu_ = menu(nullptr, QStringLiteral("&File"), "mnuFile");
    item(fileMenu_, QStringLiteral("&New..."), "mnuNewItem", &FUMIS4::FileNew)
        ->setShortcut(QKeySequence::New);
    item(fileMenu_, QStringLiteral("&Open..."), "mnuOpenItem", &FUMIS4::FileOpen)
        ->setShortcut(QKeySequence::Open);
    closeItem_ = item(fileMenu_, QStringLiteral("&Close"), "mnuCloseItem", &FUMIS4::FileClose);
    saveMenu_ = menu(fileMenu_, QStringLiteral("&Save"), "mnuSaveItem");
    saveInputItem_ = item(saveMenu_, QStringLiteral("&Input"), "mnuSaveInput", &FUMIS4::SaveInput);
    saveInputItem_->setShortcut(QKeySequence::Save);
    saveOutputItem_
        = item(saveMenu_, QStringLiteral("&Output"), "mnuSaveOutput", &FUMIS4::SaveOutput);
    saveAsMenu_ = menu(fileMenu_, QStringLiteral("Save&As..."), "mnuSaveAsItem");
    saveAsInputItem_
        = item(saveAsMenu_, QStringLiteral("&Input"), "mnuSaveAsInput", &FUMIS4::SaveAsInput);
    saveAsOutputItem_
        = item(saveAsMenu_, QStringLiteral("&Output"), "mnuSaveAsOutput", &FUMIS4::SaveAsOutput);
    pageSetupItem_ = fileMenu_->addAction(QStringLiteral("Pa&geSetup"));
    pageSetupItem_->setObjectName(QStringLiteral("mnuPageSetupItem"));
    printItem_ = item(fileMenu_, QStringLiteral("&Print"), "mnuPrintItem", &FUMIS4::PrintReport);
    printItem_->setShortcut(QKeySequence::Print);
    item(fileMenu_, QStringLiteral("&Quit"), "mnuQuitItem", &FUMIS4::FileQuit)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    editMenu_ = menu(nullptr, QStringLiteral("&Edit"), "mnuEdit");
    QAction* undo = editMenu_->addAction(QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndoItem"));
    undo->setEnabled(false);
    item(editMenu_, QStringLiteral("Cu&t"), "mnuCutItem", [this] { Edit(EditCommand::Cut); });
    item(editMenu_, QStringLiteral("&Copy"), "mnuCopyItem", [this] { Edit(EditCommand::Copy); });
    item(editMenu_, QStringLiteral("&Paste"), "mnuPasteItem", [this] { Edit(EditCommand::Paste); });
    item(editMenu_, QStringLiteral("C&lear"), "mnuClearItem", [this] { Edit(EditCommand::Clear); });

    modifyMenu_ = menu(nullptr, QStringLiteral("&Modify"), "mnuModify");
    item(modifyMenu_, QStringLiteral("&Info"), "mnuInfoItem", &FUMIS4::ModifyInfo);
    item(
        modifyMenu_, QStringLiteral("&FUMISInput"), "mnuFUMISInputItem", &FUMIS4::ModifyFumisInput);
    item(modifyMenu_, QStringLiteral("&Met"), "mnuMetItem", &FUMIS4::ModifyMet);
    item(modifyMenu_, QStringLiteral("&Receptors"), "mnuReceptorsItem", &FUMIS4::ModifyReceptors);

    viewMenu_ = menu(nullptr, QStringLiteral("&View"), "mnuView");
    item(viewMenu_, QStringLiteral("&Input"), "mnuViewInputItem", &FUMIS4::ViewInput);
    item(viewMenu_, QStringLiteral("&Emissions"), "mnuViewEmissionsItem", &FUMIS4::ViewEmissions);
    item(viewMenu_, QStringLiteral("&Output"), "mnuViewOutputItem", &FUMIS4::ViewOutput);
    item(viewMenu_, QStringLiteral("&Charts"), "mnuViewChartsItem", &FUMIS4::ViewCharts);

    helpMenu_ = menu(nullptr, QStringLiteral("&Help"), "mnuHelp");
    item(
        helpMenu_, QStringLiteral("&About..."), "mnuAboutItem", [this] { ShowAboutBox(context_); });
    item(helpMenu_, QStringLiteral("FUMIS &Help"), "mnuHelpItem",
        [this] { context_.help.ShowDefaultTopic(); });
    item(helpMenu_, QStringLiteral("Help &Contents"), "mnuContentsItem",
        [this] { context_.help.ShowContents(); });
    // F1: the help topic of the control that has the focus (or of its window).
    auto* focusHelp = new QAction(this);
    focusHelp->setObjectName(QStringLiteral("helpOnFocus"));
    focusHelp->setShortcut(QKeySequence(Qt::Key_F1));
    focusHelp->setShortcutContext(Qt::ApplicationShortcut);
    connect(focusHelp, &QAction::triggered, this, [this] {
        context_.help.ShowTopic(
            ContextHelp::ContextNumberFor(QApplication::focusWidget(), help::kMainWindow));
    });
    addAction(focusHelp);
}

// ---- Menu states ------------------------------------------------------------------------------

void FUMIS4::ApplyMenuMoment(MenuMoment moment)
{
    const MenuStates states = MenuStatesAt(moment);
    const auto apply = [](MenuState state, std::initializer_list<QAction*> actions) {
        if (state == MenuState::Keep) {
            return;
        }
        for (QAction* action : actions) {
            action->setEnabled(state == MenuState::On);
        }
    };
    apply(states.file, { fileMenu_->menuAction() });
    apply(states.close, { closeItem_ });
    apply(states.save,
        { saveMenu_->menuAction(), saveAsMenu_->menuAction(), saveInputItem_, saveOutputItem_,
            saveAsInputItem_, saveAsOutputItem_ });
    apply(states.pageSetup, { pageSetupItem_ });
    apply(states.print, { printItem_ });
    apply(states.edit, { editMenu_->menuAction() });
    apply(states.modify, { modifyMenu_->menuAction() });
    apply(states.view, { viewMenu_->menuAction() });
    apply(states.help, { helpMenu_->menuAction() });
}

// ---- Start-up and ending ----------------------------------------------------------------------

bool FUMIS4::Load()
{
    PrepareRecordAtStartup(record_);
    ApplyMenuMoment(MenuMoment::StartUp);
    start_ = new FumisStart(record_, mdi_->viewport());
    start_->lower();
    start_->show();
    if (core_.loadFuelModelTable) {
        const FuelModelTableLoad load = core_.loadFuelModelTable(record_, context_.places.data);
        if (load.status != FuelModelTableStatus::Loaded) {
            record_.HelpContextId = help::kMissingFile;
            ShowMessage(ToQt(load.message));
            CloseAllWindows();
            return false;
        }
    }
    record_.MainWindowLoaded = kTrue;
    return true;
}

void FUMIS4::CloseAllWindows()
{
    if (ending_) {
        return;
    }
    ending_ = true;
    UnloadOutputWindow();
    UnloadViewWindow();
    UnloadInputWindows();
    delete start_;
    start_ = nullptr;
    record_.MainWindowLoaded = kFalse;
    close();
    emit ProgramEnded();
}

void FUMIS4::closeEvent(QCloseEvent* event)
{
    // Closing the frame is Quit: no save question, every window unloaded in order.
    CloseAllWindows();
    event->accept();
}

void FUMIS4::FileQuit()
{
    CloseAllWindows();
}

void FUMIS4::ShowMessage(const QString& message)
{
    ShowErrorBox(context_, message);
}

OutputForm* FUMIS4::Output() const
{
    return output_.data();
}

ViewForm* FUMIS4::View() const
{
    return view_.data();
}

// ---- Child windows ----------------------------------------------------------------------------

QMdiSubWindow* FUMIS4::AddChild(QWidget* window)
{
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->windowTitle());
    sub->hide();
    return sub;
}

void FUMIS4::UnloadOutputWindow()
{
    if (output_) {
        delete output_->parentWidget(); // its sub-window, and with it the form
        if (start_ != nullptr) {
            start_->SetBusy(false);
        }
    }
}

void FUMIS4::UnloadViewWindow()
{
    if (view_) {
        delete view_->parentWidget();
        if (start_ != nullptr) {
            start_->SetBusy(false);
        }
    }
}

ViewForm& FUMIS4::LoadViewWindow()
{
    UnloadViewWindow();
    view_ = new ViewForm(record_);
    AddChild(view_);
    return *view_;
}

void FUMIS4::ShowViewWindow()
{
    view_->parentWidget()->showMaximized();
    mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view_->parentWidget()));
}

void FUMIS4::RegisterInputWindow(InputWindow kind, InputFormFactory factory)
{
    inputFactories_[kind] = std::move(factory);
}

InputForm* FUMIS4::LoadedInputWindow(InputWindow kind) const
{
    const auto found = inputWindows_.find(kind);
    return found == inputWindows_.end() ? nullptr : found->second.data();
}

InputForm* FUMIS4::LoadInputWindow(InputWindow kind)
{
    if (InputForm* loaded = LoadedInputWindow(kind)) {
        return loaded;
    }
    const auto factory = inputFactories_.find(kind);
    if (factory == inputFactories_.end()) {
        return nullptr;
    }
    InputForm* form = factory->second(context_);
    if (form == nullptr) {
        return nullptr;
    }
    AddChild(form);
    inputWindows_[kind] = form;
    return form;
}

bool FUMIS4::RefreshOrLoadInputWindow(InputWindow kind)
{
    if (InputForm* loaded = LoadedInputWindow(kind)) {
        return loaded->Refresh();
    }
    LoadInputWindow(kind);
    return !IsSet(record_.LoadFailed);
}

void FUMIS4::ShowInputWindow(InputWindow kind)
{
    if (InputForm* form = LoadInputWindow(kind)) {
        // One input window at a time: the one brought back replaces any other shown.
        for (const auto& [other, shown] : inputWindows_) {
            if (other != kind && shown && shown->isVisible()) {
                shown->parentWidget()->hide();
            }
        }
        // The frame takes the window's size before it is shown, never its own guess.
        form->parentWidget()->resize(form->size());
        form->parentWidget()->show();
        form->show();
        mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    }
}

void FUMIS4::PlaceInputWindow(InputWindow kind, int leftTwips, int topTwips)
{
    if (InputForm* form = LoadedInputWindow(kind)) {
        form->parentWidget()->move(TwipsToPixels(*this, leftTwips), TwipsToPixels(*this, topTwips));
    }
}

void FUMIS4::ShowNextInputWindow(InputWindow kind)
{
    if (LoadInputWindow(kind) != nullptr) {
        PlaceInputWindow(kind, 0, 0);
        ShowInputWindow(kind);
    }
}

void FUMIS4::UnloadInputWindow(InputWindow kind)
{
    if (InputForm* form = LoadedInputWindow(kind)) {
        // The unload (which may show a message) runs before anything is deleted.
        form->Unload();
        delete form->parentWidget();
    }
    inputWindows_.erase(kind);
}

void FUMIS4::UnloadInputWindows()
{
    for (const InputWindow kind : kInputUnloadOrder) {
        UnloadInputWindow(kind);
    }
}

void FUMIS4::ShowCalculationTypeForm()
{
    if (InputForm* form = LoadInputWindow(InputWindow::CalculationType)) {
        if (IsSet(record_.LoadFailed)) {
            return; // the window could not show the record and is being unloaded
        }
        form->parentWidget()->move(TwipsToPixels(*this, 1500), TwipsToPixels(*this, 500));
        ShowInputWindow(InputWindow::CalculationType);
    }
}

// ---- File -------------------------------------------------------------------------------------

void FUMIS4::DeleteWorkFiles()
{
    lastEmissionSection_.reset(); // its files are going
    if (const std::string problem = core_.deleteWorkFiles(context_.places.work); !problem.empty()) {
        ShowMessage(ToQt(problem));
    }
}

void FUMIS4::FileNew()
{
    UnloadOutputWindow();
    start_->repaint();
    DeleteWorkFiles();
    if (IsSet(record_.ScenarioOpen)) {
        FileClose();
    }
    ApplyMenuMoment(MenuMoment::FileNew);
    SetScenarioDefaults(record_);
    start_->SetTextsVisible(false);
    ShowCalculationTypeForm();
    record_.ScenarioOpen = kTrue;
}

void FUMIS4::FileClose()
{
    if (context_.modal.AskYesNo(this,
            QStringLiteral("Do you want to save the current input "
                           "information?"))
        == Answer::Yes) {
        SaveAsInput();
    }
    UnloadOutputWindow();
    UnloadViewWindow();
    UnloadInputWindows();
    ApplyMenuMoment(MenuMoment::FileClose);
    start_->SetTextsVisible(true);
    start_->show();
    record_.ScenarioOpen = kFalse;
}

void FUMIS4::FileOpen()
{
    DeleteWorkFiles();
    if (IsSet(record_.ScenarioOpen)) {
        FileClose();
    }
    const auto chosen = context_.modal.ChooseFileToOpen(
        this, { QStringLiteral("Open"), kScenarioFilters, kScenarioFilters.at(1), QString() });
    if (!chosen) {
        return;
    }
    ReadScenario(*chosen);
}

void FUMIS4::OpenScenarioFile(const QString& path)
{
    DeleteWorkFiles();
    if (IsSet(record_.ScenarioOpen)) {
        FileClose();
    }
    ReadScenario(path);
}

void FUMIS4::ReadScenario(const QString& path)
{
    record_.InputFileName = path.toStdString();
    record_.LoadFailed = kFalse;
    if (const auto problem = core_.readScenarioFile(record_, ToPath(path))) {
        record_.HelpContextId = problem->helpContextId;
        ShowMessage(ToQt(problem->message));
        UnloadInputWindows();
        record_.LoadFailed = kTrue;
        return;
    }
    // Every window of the scenario shows what was read, each with its Run button.
    std::vector<InputWindow> shown { InputWindow::CalculationType };
    for (const InputWindow kind : MethodWindowsOf(CalcTypeOf(record_.CalcType))) {
        shown.push_back(kind);
    }
    shown.push_back(InputWindow::Met);
    shown.push_back(InputWindow::Receptor);
    for (const InputWindow kind : shown) {
        if (!RefreshOrLoadInputWindow(kind)) {
            return;
        }
        if (InputForm* form = LoadedInputWindow(kind)) {
            form->SetRunButtonVisible(true);
            form->parentWidget()->hide();
        }
    }
    ApplyMenuMoment(MenuMoment::FileOpened);
    record_.ScenarioOpen = kTrue;
    start_->SetTextsVisible(false);
    ShowCalculationTypeForm();
}

void FUMIS4::SaveInput()
{
    if (record_.InputFileName.empty()) {
        SaveAsInput();
        return;
    }
    if (const auto problem = core_.writeScenarioFile(record_, record_.InputFileName)) {
        ShowMessage(ToQt(*problem));
    }
}

bool FUMIS4::ChooseSaveName(const QString& caption, const QStringList& filters,
    const QString& defaultSuffix, std::string& fileName)
{
    const auto chosen = context_.modal.ChooseFileToSave(
        this, { caption, filters, filters.at(1), ToQt(fileName) });
    if (!chosen) {
        return false;
    }
    fileName = FromQt(WithExtension(*chosen, defaultSuffix));
    return true;
}

void FUMIS4::SaveAsInput()
{
    if (ChooseSaveName(QStringLiteral("Save Input"), kScenarioFilters, QStringLiteral(".fu4"),
            record_.InputFileName)) {
        SaveInput();
    }
}

void FUMIS4::WriteReportFile()
{
    if (!output_) {
        ShowMessage(QStringLiteral("There is no output to save"));
        return;
    }
    // Single-byte text, the report followed by one CR LF; the old file is replaced only once
    // the new one is complete.
    const std::string content = ReportTextToBytes(output_->Text()) + std::string(kLineEnd);
    if (const FileStatus status = WriteTextFile(record_.OutputFileName, content); !status) {
        ShowMessage(ToQt(status.message));
    }
}

void FUMIS4::SaveOutput()
{
    if (record_.OutputFileName.empty()) {
        SaveAsOutput();
        return;
    }
    WriteReportFile();
}

void FUMIS4::SaveAsOutput()
{
    if (ChooseSaveName(QStringLiteral("Save Output"), kReportFilters, QStringLiteral(".lst"),
            record_.OutputFileName)) {
        WriteReportFile();
    }
}

void FUMIS4::PrintReport()
{
    if (!output_) {
        ShowMessage(QStringLiteral("There is no output to print"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("FUMIS Output"));
    if (!context_.modal.ChoosePrinter(this, printer)) {
        return;
    }
    // The charts of the run follow the report, each on a page of its own.
    const charts::ChartSet charts
        = charts::ReadChartSet(record_, context_.places.work, context_.places.data);
    PrintReportOnPrinter(output_->Text(), printer,
        [&](QPainter& painter) { charts::PrintCharts(charts, printer, painter); });
}

void FUMIS4::ViewCharts()
{
    // Drawn afresh from the files of the last run each time.
    delete charts_;
    auto* window = new charts::ChartsWindow(
        charts::ReadChartSet(record_, context_.places.work, context_.places.data), this);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("ChartsWindow"));
    charts_ = window;
    window->show();
}

// ---- Edit and Modify --------------------------------------------------------------------------

void FUMIS4::Edit(EditCommand command)
{
    ApplyEditCommand(command, QApplication::focusWidget());
}

void FUMIS4::BeginModify()
{
    UnloadOutputWindow();
    start_->repaint();
}

void FUMIS4::ModifyInfo()
{
    BeginModify();
    ApplyMenuMoment(MenuMoment::ModifyInput);
    start_->show();
    if (!RefreshOrLoadInputWindow(InputWindow::CalculationType)) {
        return;
    }
    ShowInputWindow(InputWindow::CalculationType);
}

void FUMIS4::ModifyFumisInput()
{
    BeginModify();
    ApplyMenuMoment(MenuMoment::ModifyInput);
    const CalcType type = CalcTypeOf(record_.CalcType);
    const std::span<const InputWindow> windows = MethodWindowsOf(type);
    if (windows.empty()) {
        return;
    }
    UnloadOtherBurnWindows(type, [this](InputWindow other) { UnloadInputWindow(other); });
    for (const InputWindow kind : windows) {
        if (!RefreshOrLoadInputWindow(kind)) {
            return;
        }
    }
    ShowInputWindow(windows.front());
}

void FUMIS4::ModifyMet()
{
    BeginModify();
    ApplyMenuMoment(MenuMoment::ModifyInput);
    if (RefreshOrLoadInputWindow(InputWindow::Met)) {
        ShowInputWindow(InputWindow::Met);
    }
}

void FUMIS4::ModifyReceptors()
{
    BeginModify();
    ApplyMenuMoment(MenuMoment::ModifyReceptorsOrViewOutput);
    if (RefreshOrLoadInputWindow(InputWindow::Receptor)) {
        ShowInputWindow(InputWindow::Receptor);
    }
}

// ---- View -------------------------------------------------------------------------------------

void FUMIS4::ViewInput()
{
    ViewForm& view = LoadViewWindow();
    view.AppendText(ReportTextFromBytes(core_.inputEchoText(record_)));
    ShowViewWindow();
}

void FUMIS4::ViewEmissions()
{
    UnloadOutputWindow();
    UnloadViewWindow();
    // The section as the last run produced it: the production summary has been rewritten in
    // the program's own form since, so reading it again would not give the same section.
    if (!lastEmissionSection_) {
        ShowMessage(QStringLiteral("There are no emission results to view: run the scenario "
                                   "first."));
        return;
    }
    ViewForm& view = LoadViewWindow();
    view.AppendText(QStringLiteral(" ") + ReportTextFromBytes(*lastEmissionSection_));
    ShowViewWindow();
}

void FUMIS4::ViewOutput()
{
    UnloadViewWindow();
    std::string text;
    QStringList missing;
    for (const DispersionReport& report : kDispersionReports) {
        if (!report.chosen(record_)) {
            continue;
        }
        const auto path = FindFileIgnoringCase(context_.places.work, report.fileName);
        if (!AppendFileText(path, text)) {
            missing << QString::fromLatin1(
                report.fileName.data(), static_cast<qsizetype>(report.fileName.size()));
        }
    }
    if (text.empty() && missing.isEmpty()) {
        ShowMessage(QStringLiteral("This scenario has no dispersion reports: it compares with "
                                   "no standard and has no receptors."));
        return;
    }
    if (!missing.isEmpty()) {
        ShowMessage(QStringLiteral("The dispersion report %1 is not there: run the scenario "
                                   "first.")
                        .arg(missing.join(QStringLiteral(", "))));
        if (text.empty()) {
            return;
        }
    }
    ViewForm& view = LoadViewWindow();
    view.AppendText(ReportTextFromBytes(text));
    ApplyMenuMoment(MenuMoment::ModifyReceptorsOrViewOutput);
    ShowViewWindow();
}

// ---- The run ----------------------------------------------------------------------------------

bool FUMIS4::StartRun()
{
    // A new run replaces the work files whatever its end.
    lastEmissionSection_.reset();
    const RunOutcome outcome = core_.runScenario(record_, context_.places.work, *this);
    if (!outcome.emissionSectionText.empty()) {
        lastEmissionSection_ = outcome.emissionSectionText;
    }
    if (!outcome.completed) {
        // The run's message has been shown; its empty, never shown output window goes, so
        // that Save and Print say there is no output rather than write an empty report.
        UnloadOutputWindow();
    }
    return outcome.completed;
}

void FUMIS4::BeginBusy()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    start_->SetBusy(true);
}

void FUMIS4::EndBusy()
{
    start_->SetBusy(false);
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

void FUMIS4::PrepareOutputWindow()
{
    UnloadOutputWindow();
    UnloadViewWindow();
    output_ = new OutputForm(record_);
    AddChild(output_);
}

void FUMIS4::EnsureInputWindowLoaded(InputWindow kind)
{
    if (InputForm* form = LoadInputWindow(kind)) {
        form->parentWidget()->hide();
    }
}

void FUMIS4::ShowRunError(const std::string& message, std::int32_t helpContextId)
{
    record_.HelpContextId = helpContextId;
    // The box waits for the user: the normal pointer over it, the hourglass again after.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    ShowMessage(ToQt(message));
    QApplication::restoreOverrideCursor();
}

void FUMIS4::ShowReport(const std::string& reportText)
{
    ApplyMenuMoment(MenuMoment::RunFinished);
    // The input windows stay loaded but hidden, each with its Run button, for Modify.
    if (InputForm* calculationType = LoadInputWindow(InputWindow::CalculationType)) {
        calculationType->SetRunButtonVisible(true);
        calculationType->parentWidget()->hide();
    }
    for (const auto kind : { InputWindow::Classic, InputWindow::New, InputWindow::TovakSite,
             InputWindow::TovakIgnition, InputWindow::Met }) {
        if (InputForm* form = LoadedInputWindow(kind)) {
            form->SetRunButtonVisible(true);
            form->parentWidget()->hide();
        }
    }
    if (!output_) {
        PrepareOutputWindow();
    }
    output_->SetText(ReportTextFromBytes(reportText));
    output_->Page().setVisible(true);
    output_->parentWidget()->showMaximized();
    mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(output_->parentWidget()));
    start_->SetBusy(false);
}

} // namespace fumis::ui
