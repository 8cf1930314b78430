// The main window's start-up, menus and File items.

#include "UiTestSupport.h"

#include "ui/FumisStart.h"
#include "ui/OutputForm.h"

#include <QAction>
#include <QSignalSpy>

namespace fumis::ui::testing {
namespace {

// Enabled state of the menu items at each moment, in this column order.
constexpr const char* kColumns[]
    = { "mnuFile", "mnuCloseItem", "mnuSaveItem", "mnuSaveAsItem", "mnuSaveInput", "mnuSaveOutput",
          "mnuSaveAsInput", "mnuSaveAsOutput", "mnuPageSetupItem", "mnuPrintItem", "mnuEdit",
          "mnuModify", "mnuView", "mnuHelp", "mnuNewItem", "mnuOpenItem", "mnuQuitItem" };
using MenuRow = std::array<bool, std::size(kColumns)>;

// Turns the enabled state of the menu items into one row in kColumns order, so each moment of the
// program is checked against one table line.
class MenuStateTest : public MainWindowTest {
protected:
    MenuRow Row() const
    {
        MenuRow row {};
        for (std::size_t column = 0; column < row.size(); ++column) {
            row[column] = Enabled(kColumns[column]);
        }
        return row;
    }
    // Compares column by column rather than whole arrays, so a failure names both the moment and
    // the menu item that differs.
    void ExpectRow(const MenuRow& expected, const char* moment) const
    {
        const MenuRow actual = Row();
        for (std::size_t column = 0; column < expected.size(); ++column) {
            EXPECT_EQ(actual[column], expected[column]) << moment << ": " << kColumns[column];
        }
    }
};

// Short names keep each table row aligned under the column header comment.
constexpr bool on = true;
constexpr bool off = false;
//                                 File Close Save SvAs  SvI  SvO SvAI SvAO PgSt Prnt Edit Mod  View
//                                 Help New  Open Quit
constexpr MenuRow kStartup
    = { on, off, off, off, off, off, off, off, off, off, off, off, off, on, on, on, on };
// Differs from start-up only in Close: a new scenario can be closed but not yet saved.
constexpr MenuRow kAfterNew
    = { on, on, off, off, off, off, off, off, off, off, off, off, off, on, on, on, on };
// After a finished run, every item is on except Page Setup.
constexpr MenuRow kAfterRun
    = { on, on, on, on, on, on, on, on, off, on, on, on, on, on, on, on, on };
// The same as after a run, but with Edit off.
constexpr MenuRow kAfterModify
    = { on, on, on, on, on, on, on, on, off, on, off, on, on, on, on, on, on };
// A scenario just opened from a file has Print and Edit off, as well as Page Setup.
constexpr MenuRow kAfterOpen
    = { on, on, on, on, on, on, on, on, off, off, off, on, on, on, on, on, on };

// One test walks the moments in order, since each menu state depends on the steps before it.
TEST_F(MenuStateTest, FollowEachMomentOfTheProgram)
{
    LoadMainWindow();
    ExpectRow(kStartup, "start-up");

    window->FileNew();
    ExpectRow(kAfterNew, "File/New");

    // These two calls stand for a finished run; they are the same steps the run stub drives.
    window->PrepareOutputWindow();
    window->ShowReport("report\r\n");
    ExpectRow(kAfterRun, "a run finished");

    Trigger("mnuMetItem");
    ExpectRow(kAfterModify, "Modify/Met");
    // Opening the receptor window returns to the after-run row, and each other Modify item is then
    // checked from that state.
    Trigger("mnuReceptorsItem");
    ExpectRow(kAfterRun, "Modify/Receptors");
    for (const char* item : { "mnuInfoItem", "mnuFUMISInputItem" }) {
        Trigger("mnuReceptorsItem");
        Trigger(item);
        ExpectRow(kAfterModify, item);
    }

    // Answers No to the save question, so Close unloads without asking for a file.
    modal.answers.push_back(Answer::No);
    window->FileClose();
    ExpectRow(kStartup, "File/Close");

    // A reader stub that reports no problem lets File/Open succeed without a real file.
    core.readScenarioFile = [](ScenarioRecord&, const std::filesystem::path&) {
        return std::optional<ScenarioFileProblem> {};
    };
    modal.chosenFiles.push_back(QStringLiteral("/somewhere/burn.fu4"));
    window->FileOpen();
    ExpectRow(kAfterOpen, "File/Open succeeded");
    EXPECT_EQ(record.InputFileName, "/somewhere/burn.fu4");
    EXPECT_TRUE(IsSet(record.ScenarioOpen));
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(MainWindowTest, StartupPreparesTheRecordAndShowsTheStartScreen)
{
    // Flags set before Load show that start-up resets them: ScenarioOpen and OutputFormLoaded come
    // back cleared.
    record.ScenarioOpen = kTrue;
    record.OutputFormLoaded = kTrue;
    LoadMainWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("FUMIS 4.1"));
    EXPECT_EQ(record.CalcType, "ClassicFumis");
    EXPECT_TRUE(IsSet(record.CompareToPM25));
    EXPECT_EQ(record.HelpContextId, help::kMainWindow);
    EXPECT_FALSE(IsSet(record.ScenarioOpen));
    EXPECT_FALSE(IsSet(record.OutputFormLoaded));
    EXPECT_TRUE(IsSet(record.MainWindowLoaded));
    EXPECT_TRUE(IsSet(record.StartScreenLoaded));
    EXPECT_TRUE(window->StartScreen().TextsVisible());
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(MainWindowTest, MissingFuelModelTableShowsItsMessageAndEndsTheProgram)
{
    // Stub for the fuel model table that fails with a message naming the file in the program
    // folder and sets the missing-file topic.
    core.loadFuelModelTable = [](ScenarioRecord& r, const std::filesystem::path& folder) {
        r.HelpContextId = help::kMissingFile;
        return FuelModelTableLoad { FuelModelTableStatus::Missing,
            "The file " + (folder / "FMKey.mls").string() + " is missing, please reinstall." };
    };
    // The window is built and loaded here directly, so Load's false result and the ProgramEnded
    // signal can be observed.
    window = std::make_unique<FUMIS4>(context, core);
    QSignalSpy ended(window.get(), &FUMIS4::ProgramEnded);
    EXPECT_FALSE(window->Load());
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_EQ(modal.errorMessages[0],
        QString::fromStdString(
            "The file " + (Folder() / "FMKey.mls").string() + " is missing, please reinstall."));
    EXPECT_EQ(record.HelpContextId, help::kMissingFile);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(IsSet(record.MainWindowLoaded));
    EXPECT_FALSE(IsSet(record.StartScreenLoaded));
}

TEST_F(MainWindowTest, FileNewSetsTheDefaultsAndShowsTheCalculationTypeWindow)
{
    LoadMainWindow();
    record.BurnName = "Edited";
    record.OutputFileName = "/reports/last.lst";
    window->FileNew();
    EXPECT_TRUE(modal.questions.empty()) << "no scenario was open";
    // New resets the burn name but keeps the earlier output file name.
    EXPECT_EQ(record.BurnName, "New Burn");
    EXPECT_EQ(record.OutputFileName, "/reports/last.lst");
    EXPECT_TRUE(IsSet(record.ScenarioOpen));
    EXPECT_TRUE(IsSet(record.GetInputLoaded));
    EXPECT_TRUE(window->LoadedInputWindow(InputWindow::CalculationType)->isVisibleTo(window.get()));
    EXPECT_FALSE(window->StartScreen().TextsVisible());

    // With a scenario open, New asks the save question first.
    record.BurnName = "Edited again";
    // The queued No answers the save question that a second New asks while a scenario is open.
    modal.answers.push_back(Answer::No);
    window->FileNew();
    ASSERT_EQ(modal.questions.size(), 1U);
    EXPECT_EQ(
        modal.questions[0], QStringLiteral("Do you want to save the current input information?"));
    EXPECT_EQ(record.BurnName, "New Burn");
    EXPECT_TRUE(Enabled("mnuCloseItem"));
}

TEST_F(MainWindowTest, FileCloseAnsweredNoUnloadsTheWindowsWithoutSaving)
{
    LoadMainWindow();
    window->FileNew();
    // A weather window, an output window and a report set up a state with several windows to
    // unload.
    Trigger("mnuMetItem");
    window->PrepareOutputWindow();
    window->ShowReport("report\r\n");
    ASSERT_TRUE(IsSet(record.MetFormLoaded));
    record.BurnName = "Kept";

    modal.answers.push_back(Answer::No);
    Trigger("mnuCloseItem");
    EXPECT_TRUE(modal.fileRequests.empty()) << "No must not ask for a file name";
    EXPECT_FALSE(IsSet(record.GetInputLoaded));
    EXPECT_FALSE(IsSet(record.MetFormLoaded));
    EXPECT_FALSE(IsSet(record.OutputFormLoaded));
    EXPECT_FALSE(IsSet(record.ScenarioOpen));
    EXPECT_TRUE(window->StartScreen().TextsVisible());
    EXPECT_EQ(record.BurnName, "Kept") << "the record keeps its values";
}

TEST_F(MainWindowTest, FileCloseAnsweredYesSavesTheInputFirst)
{
    std::filesystem::path written;
    // A writer stub that records the path it was given and reports no error.
    core.writeScenarioFile = [&written](const ScenarioRecord&, const std::filesystem::path& path) {
        written = path;
        return std::optional<std::string> {};
    };
    LoadMainWindow();
    window->FileNew();
    modal.answers.push_back(Answer::Yes);
    modal.chosenFiles.push_back(QStringLiteral("/burns/spring.fu4"));
    window->FileClose();
    ASSERT_EQ(modal.fileRequests.size(), 1U);
    EXPECT_EQ(modal.fileRequests[0].selectedFilter, QStringLiteral("FUMIS files (*.fu4)"));
    // The file chosen in the save dialog is both written to and kept as the input file name.
    EXPECT_EQ(written, std::filesystem::path("/burns/spring.fu4"));
    EXPECT_EQ(record.InputFileName, "/burns/spring.fu4");
}

TEST_F(MainWindowTest, QuitAsksNothingAndEndsTheProgram)
{
    LoadMainWindow();
    window->FileNew();
    QSignalSpy ended(window.get(), &FUMIS4::ProgramEnded);
    Trigger("mnuQuitItem");
    EXPECT_TRUE(modal.questions.empty());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(IsSet(record.GetInputLoaded));
    EXPECT_FALSE(IsSet(record.MainWindowLoaded));
}

TEST_F(MainWindowTest, FailedOpenShowsTheReadersMessageAndUnloadsTheInputWindows)
{
    // A reader stub that changes the record and then fails with a message and help topic 100. The
    // test expects the change to stay in the record.
    core.readScenarioFile = [](ScenarioRecord& r, const std::filesystem::path&) {
        r.BurnName = "Read before the failure";
        return std::optional<ScenarioFileProblem> { { "Error reading file at Fuel Type", 100 } };
    };
    LoadMainWindow();
    window->FileNew();
    modal.answers.push_back(Answer::No);
    modal.chosenFiles.push_back(QStringLiteral("/burns/damaged.fu4"));
    window->FileOpen();
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_EQ(modal.errorMessages[0], QStringLiteral("Error reading file at Fuel Type"));
    EXPECT_EQ(record.HelpContextId, 100);
    EXPECT_TRUE(IsSet(record.LoadFailed));
    EXPECT_FALSE(IsSet(record.GetInputLoaded));
    EXPECT_EQ(record.BurnName, "Read before the failure");
    // After the failed open, the View menu is off again.
    EXPECT_FALSE(Enabled("mnuView"));
}

TEST_F(MainWindowTest, AFileNamedOnTheCommandLineIsOpenedAsFileOpenOpensIt)
{
    std::vector<std::filesystem::path> read;
    core.readScenarioFile = [&read](ScenarioRecord& r, const std::filesystem::path& path) {
        read.push_back(path);
        r.BurnName = "Ridge unit";
        return std::optional<ScenarioFileProblem> {};
    };
    LoadMainWindow();
    // Opening by name skips the file dialog but otherwise matches File/Open. The reader gets the
    // path once, and the scenario and the calculation-type window are opened.
    window->OpenScenarioFile(QStringLiteral("/burns/ridge.fu4"));
    EXPECT_EQ(read, std::vector<std::filesystem::path> { "/burns/ridge.fu4" }) << "no dialog";
    EXPECT_EQ(record.InputFileName, "/burns/ridge.fu4");
    EXPECT_EQ(record.BurnName, "Ridge unit");
    EXPECT_TRUE(IsSet(record.ScenarioOpen));
    EXPECT_TRUE(IsSet(record.GetInputLoaded));
    EXPECT_TRUE(Enabled("mnuView"));
    EXPECT_FALSE(window->StartScreen().TextsVisible());
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(MainWindowTest, RunStepsHideTheInputWindowsWithTheirRunButtonsAndShowTheReport)
{
    LoadMainWindow();
    window->FileNew();
    Trigger("mnuMetItem");
    // BeginBusy and EndBusy switch the start screen's cursor between wait and arrow around the run
    // steps.
    window->BeginBusy();
    EXPECT_EQ(window->StartScreen().cursor().shape(), Qt::WaitCursor);
    window->PrepareOutputWindow();
    // PrepareOutputWindow creates the output window but keeps it hidden until a report is shown.
    ASSERT_NE(window->Output(), nullptr);
    EXPECT_FALSE(window->Output()->isVisibleTo(window.get()));
    window->EnsureInputWindowLoaded(InputWindow::Classic); // not registered yet: nothing
    window->ShowReport("line 1\r\nline 2\r\n");
    window->EndBusy();
    EXPECT_EQ(window->StartScreen().cursor().shape(), Qt::ArrowCursor);
    // Both loaded input windows are sample forms here. After the report, each shows its Run button
    // and is hidden.
    for (const auto kind : { InputWindow::CalculationType, InputWindow::Met }) {
        auto* form = dynamic_cast<SampleInputForm*>(window->LoadedInputWindow(kind));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->RunButtonShown());
        EXPECT_FALSE(form->parentWidget()->isVisible());
    }
    EXPECT_TRUE(window->Output()->isVisibleTo(window.get()));
    EXPECT_EQ(window->Output()->Text(), QStringLiteral("line 1\r\nline 2\r\n"));

    // A second run starts from a fresh output window.
    window->PrepareOutputWindow();
    window->ShowReport("again\r\n");
    EXPECT_EQ(window->Output()->Text(), QStringLiteral("again\r\n"));
}

TEST_F(MainWindowTest, RunErrorShowsItsMessageWithItsHelpTopicAndKeepsTheProgram)
{
    LoadMainWindow();
    QSignalSpy ended(window.get(), &FUMIS4::ProgramEnded);
    // A run error shows its message and sets its help topic; unlike the missing table, it does not
    // end the program.
    window->ShowRunError("No input type", 40);
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_EQ(modal.errorMessages[0], QStringLiteral("No input type"));
    EXPECT_EQ(record.HelpContextId, 40);
    EXPECT_EQ(ended.count(), 0);
}

} // namespace
} // namespace fumis::ui::testing
