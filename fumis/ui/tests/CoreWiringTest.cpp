// The main window with the core's own operations: start-up with and without FMKey.mls, File/New
// clearing an earlier run's files, and a scenario saved and opened again.

#include "UiTestSupport.h"

#include "scenario/ScenarioFile.h"

#include <QFile>
#include <QSignalSpy>

namespace fumis::ui::testing {
namespace {

class CoreWiringTest : public MainWindowTest {
protected:
    CoreWiringTest() { core = WireProgramCore(); }
    void ShipFuelModelTable()
    {
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(FUMIS_PROGRAM_DIR "/FMKey.mls"), folder.filePath("FMKey.mls")));
    }
};

// The installed program's runs: engines and data stay where they are, every file of the run
// goes to the work folder (the test's folder), the key tables copied there first.
TEST_F(CoreWiringTest, RunsWithTheProgramsPlacesWriteOnlyInTheWorkFolder)
{
    struct Messages : RunWindowSteps {
        void ShowRunError(const std::string& message, std::int32_t) override
        {
            shown.push_back(message);
        }
        std::vector<std::string> shown;
    } windows;
    ScenarioRecord scenario;
    PrepareRecordAtStartup(scenario);
    ASSERT_TRUE(ReadScenarioFile(
        std::filesystem::path(FUMIS_SOURCE_DIR) / "examples" / "classic-broadcast.fu4", scenario));
    const std::filesystem::path work = folder.path().toStdString();
    const ProgramPlaces installed(FUMIS_PROGRAM_DIR, FUMIS_PROGRAM_DIR, work);
    const RunOutcome outcome = WireProgramCore(installed).runScenario(scenario, work, windows);
    EXPECT_TRUE(outcome.completed) << outcome.errorMessage;
    EXPECT_TRUE(windows.shown.empty());
    for (const char* name : { "FMKey.mls", "EFKey.mls", "standards.mls", "fumis4.mls", "semis4.mls",
             "RPT_PM-2_5.MLS" }) {
        EXPECT_TRUE(QFile::exists(folder.filePath(QString::fromLatin1(name)))) << name;
    }

    // Data that lacks a key table: the run stops at once with the reinstall message.
    QTemporaryDir emptyData;
    const ProgramPlaces damaged(FUMIS_PROGRAM_DIR, emptyData.path().toStdString(), work);
    const RunOutcome refused = WireProgramCore(damaged).runScenario(scenario, work, windows);
    EXPECT_FALSE(refused.completed);
    const std::string expected = "The file "
        + (std::filesystem::path(emptyData.path().toStdString()) / "FMKey.mls").string()
        + " is missing, please reinstall.";
    EXPECT_EQ(refused.errorMessage, expected);
    EXPECT_EQ(windows.shown, std::vector<std::string> { expected });
}

TEST_F(CoreWiringTest, StartupWithoutFuelModelTableNamesTheFileAndEnds)
{
    window = std::make_unique<FUMIS4>(context, core);
    QSignalSpy ended(window.get(), &FUMIS4::ProgramEnded);
    EXPECT_FALSE(window->Load());
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_EQ(modal.errorMessages[0],
        QStringLiteral("The file %1 is missing, please reinstall.")
            .arg(QString::fromStdString((Folder() / "FMKey.mls").string())));
    EXPECT_EQ(record.HelpContextId, help::kMissingFile);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(CoreWiringTest, StartupFromTheProgramFolderLoadsTheFuelModelTable)
{
    ProgramContext shipped { record, modal, help, FUMIS_PROGRAM_DIR };
    FUMIS4 main(shipped, core);
    EXPECT_TRUE(main.Load());
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_GT(record.FuelModelTable[3][1], 0.0) << "model C has fine fuel";
}

TEST_F(CoreWiringTest, FileNewDeletesTheFilesOfAnEarlierRun)
{
    ShipFuelModelTable();
    LoadMainWindow();
    for (const char* name : { "fumis4.mls", "semis4.mls", "RPT_PM-2_5.MLS" }) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    window->FileNew();
    for (const char* name : { "fumis4.mls", "semis4.mls", "RPT_PM-2_5.MLS" }) {
        EXPECT_FALSE(QFile::exists(folder.filePath(QString::fromLatin1(name)))) << name;
    }
    EXPECT_TRUE(QFile::exists(folder.filePath("FMKey.mls")));
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(CoreWiringTest, ScenarioSavedAndOpenedAgainComesBack)
{
    ShipFuelModelTable();
    LoadMainWindow();
    window->FileNew();
    record.BurnName = "North unit";
    record.Loading = 7.5;
    record.ReceptorCount = 1;
    record.ReceptorName[1] = "Town";
    record.ReceptorDistance[1] = 3.0;
    record.ReceptorDistanceUnits[1] = "mi";
    record.ReceptorDirection[1] = 14;
    const QString path = folder.filePath("north.fu4");
    modal.chosenFiles.push_back(path);
    window->SaveAsInput(); // Save is enabled only after a run or an opened file
    ASSERT_TRUE(QFile::exists(path));

    modal.answers.push_back(Answer::No);
    window->FileNew(); // defaults again
    ASSERT_EQ(record.BurnName, "New Burn");
    modal.answers.push_back(Answer::No);
    modal.chosenFiles.push_back(path);
    Trigger("mnuOpenItem");
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_EQ(record.BurnName, "North unit");
    EXPECT_EQ(record.Loading, 7.5);
    EXPECT_EQ(record.ReceptorCount, 1);
    EXPECT_EQ(record.ReceptorName[1], "Town");
    EXPECT_EQ(record.InputFileName, path.toStdString());
    EXPECT_TRUE(Enabled("mnuView"));
}

TEST_F(CoreWiringTest, OpeningAFileThatCannotBeReadShowsWhy)
{
    ShipFuelModelTable();
    LoadMainWindow();
    modal.chosenFiles.push_back(folder.filePath("absent.fu4"));
    Trigger("mnuOpenItem");
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_TRUE(modal.errorMessages[0].contains(QStringLiteral("absent.fu4")));
    EXPECT_FALSE(IsSet(record.ScenarioOpen));
}

} // namespace
} // namespace fumis::ui::testing
