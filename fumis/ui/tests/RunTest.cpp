// Runs from the program with the core and the real engines, in a program folder of the test's
// own: the report in the output window, failures and warnings, and the View items around a run.

#include "ProgramFolder.h"
#include "UiTestSupport.h"

#include "ui/GetInput.h"
#include "ui/MetInputForm.h"
#include "ui/OutputForm.h"
#include "ui/RecInputForm.h"
#include "ui/ReportWindow.h"
#include "ui/ViewForm.h"

#include "charts/ChartsWindow.h"
#include "scenario/ScenarioFile.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTextCursor>

namespace fumis::ui::testing {
namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class RunTest : public MainWindowTest {
protected:
    RunTest()
    {
        core = WireProgramCore();
        EXPECT_EQ(testsupport::StageProgramFolder(FUMIS_PROGRAM_DIR, Folder()), "");
    }

    // The receptor window: the last input window of every calculation type, whose Run starts
    // the run.
    RecInputForm* RunForm() const
    {
        return window->findChild<RecInputForm*>(QStringLiteral("RecInputForm"));
    }

    bool RunFormShown() const
    {
        return RunForm() != nullptr && RunForm()->isVisibleTo(window.get());
    }

    // Clicks Run in the receptor window. The burn windows that lead there through Next are
    // not part of this program's tests, so the receptor window is brought up as Modify/Receptors
    // does when it is not on screen.
    void ClickRun()
    {
        if (!RunFormShown()) {
            window->ModifyReceptors();
        }
        ASSERT_NE(RunForm(), nullptr);
        ASSERT_TRUE(RunFormShown());
        auto* run = RunForm()->findChild<QPushButton*>(QStringLiteral("Run"));
        ASSERT_NE(run, nullptr);
        run->click();
    }

    void OpenScenario(const QString& path)
    {
        modal.chosenFiles.push_back(path);
        window->FileOpen();
    }

    std::string WindowReport() const { return ReportTextToBytes(window->Output()->Text()); }

    QString InFolder(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

TEST_F(RunTest, DefaultRunShowsTheBatchProgramsReportAndSavesTheEditedText)
{
    LoadProgram();
    window->FileNew();
    modal.chosenFiles.push_back(InFolder("default.fu4"));
    window->SaveAsInput(); // the same scenario for the batch program
    ClickRun();
    ASSERT_TRUE(modal.errorMessages.empty()) << modal.errorMessages[0].toStdString();
    ASSERT_NE(window->Output(), nullptr);
    EXPECT_TRUE(window->Output()->Page().isVisibleTo(window.get()));
    EXPECT_FALSE(RunFormShown());
    EXPECT_TRUE(Enabled("mnuPrintItem"));
    EXPECT_FALSE(Enabled("mnuPageSetupItem"));

    QProcess batch;
    batch.start(QStringLiteral(FUMIS_PROGRAM_DIR "/fumis-run"),
        { InFolder("default.fu4"), QStringLiteral("-o"), InFolder("batch.lst") });
    ASSERT_TRUE(batch.waitForFinished(30000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    const QByteArray batchReport = FileBytes(InFolder("batch.lst")); // report and one CR LF
    ASSERT_TRUE(batchReport.endsWith("\r\n\r\n")) << "the report ends its last line";
    EXPECT_EQ(WindowReport() + "\r\n", batchReport.toStdString());
    EXPECT_NE(batchReport.indexOf(" Total Fuel Consumed .............. \t1.925 T/A\r\n"), -1);

    // An edited report is saved as the window holds it, followed by one CR LF.
    QTextCursor cursor = window->Output()->Page().textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QStringLiteral("Reviewed "));
    modal.chosenFiles.push_back(InFolder("window.lst"));
    Trigger("mnuSaveOutput");
    EXPECT_EQ(FileBytes(InFolder("window.lst")), QByteArray("Reviewed ") + batchReport);
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(RunTest, RunThatFailsShowsItsMessageAndKeepsTheProgramAndTheScenario)
{
    struct Case {
        const char* calcType;
        const char* burnType;
        const char* message;
        std::int32_t helpTopic;
        void (*edit)(ScenarioRecord&) = nullptr; // a value as a scenario file may bring it
    };
    const Case cases[] = {
        { "Mystery", "BROADCAST", "No input type", 40 },
        { "Tovak", "PILED", "The Tovak production model handles broadcast burns only.", 101 },
        { "ClassicFumis", "BROADCAST", "The Burn Duration must be greater than zero", 100,
            [](ScenarioRecord& r) { r.Duration = 0.0; } },
        { "NewFumis", "BROADCAST", "Area Units \"furlongs\" is not in the list: Acres, Hectares",
            101, [](ScenarioRecord& r) { r.AreaUnits = "furlongs"; } },
        { "ClassicFumis", "BROADCAST", "The Receptor Distance cannot be greater than 100 mi", 400,
            [](ScenarioRecord& r) {
                r.ReceptorCount = 1;
                r.ReceptorName[1] = "Town";
                r.ReceptorDistance[1] = 1e308;
                r.ReceptorDistanceUnits[1] = "mi";
                r.ReceptorDirection[1] = 1;
            } },
    };
    LoadProgram();
    QSignalSpy ended(window.get(), &FUMIS4::ProgramEnded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calcType);
        modal.errorMessages.clear();
        help.topics.clear();
        window->FileNew();
        record.CalcType = c.calcType; // as a scenario file may bring it
        record.BurnType = c.burnType;
        if (c.edit != nullptr) {
            c.edit(record);
        }
        const ScenarioFileText before = FormatScenarioFile(record);
        modal.dialogActions.push_back(ScriptedInteractions::Click("Help"));
        ClickRun();

        ASSERT_EQ(modal.errorMessages.size(), 1U);
        EXPECT_EQ(modal.errorMessages[0], QString::fromLatin1(c.message));
        EXPECT_EQ(help.topics, std::vector<int> { c.helpTopic });
        EXPECT_EQ(ended.count(), 0);
        EXPECT_TRUE(IsSet(record.MainWindowLoaded));
        EXPECT_EQ(FormatScenarioFile(record).text, before.text) << "the record is unchanged";
        EXPECT_EQ(window->Output(), nullptr) << "no empty report is left to save";
        EXPECT_TRUE(RunFormShown()) << "the user can correct the scenario and run again";
        EXPECT_FALSE(Enabled("mnuPrintItem"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        modal.answers.push_back(Answer::No); // the next File/New's save question
    }
}

TEST_F(RunTest, WarningIsShownAndTheRunGoesOnToItsReport)
{
    QFile::remove(InFolder("standards.mls"));
    QFile standards(InFolder("standards.mls"));
    ASSERT_TRUE(standards.open(QIODevice::WriteOnly));
    standards.write("TSP = 150\r\nPM-2.5 = plenty\r\n");
    standards.close();
    LoadProgram();
    window->FileNew();
    ClickRun();
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_TRUE(modal.errorMessages[0].contains(QStringLiteral("plenty")))
        << modal.errorMessages[0].toStdString();
    ASSERT_NE(window->Output(), nullptr);
    EXPECT_TRUE(window->Output()->parentWidget()->isVisible());
    EXPECT_TRUE(window->Output()->Text().endsWith(
        ReportTextFromBytes(FileBytes(InFolder("RPT_PM-2_5.MLS")).toStdString())));
}

TEST_F(RunTest, ViewItemsShowTheSectionsOfTheRunForEachMethod)
{
    LoadProgram();
    for (const char* example : { "classic-broadcast.fu4", "tovak-three-periods.fu4" }) {
        SCOPED_TRACE(example);
        if (IsSet(record.ScenarioOpen)) {
            modal.answers.push_back(Answer::No);
        }
        OpenScenario(QStringLiteral(FUMIS_SOURCE_DIR "/examples/") + QLatin1String(example));
        ClickRun();
        ASSERT_TRUE(modal.errorMessages.empty()) << modal.errorMessages[0].toStdString();
        const std::string report = WindowReport();

        Trigger("mnuViewInputItem");
        ASSERT_NE(window->View(), nullptr);
        const std::string echoes = ReportTextToBytes(window->View()->Text());
        EXPECT_EQ(report.substr(0, echoes.size()), echoes) << "the head of the report";
        EXPECT_NE(window->Output(), nullptr) << "View/Input keeps the report";

        // The emission section follows the echoes; for the production model its table too,
        // although the summary it was read from has been rewritten since.
        Trigger("mnuViewEmissionsItem");
        ASSERT_NE(window->View(), nullptr);
        const std::string shown = ReportTextToBytes(window->View()->Text());
        ASSERT_TRUE(shown.starts_with("  Total Fuel Consumed")) << shown; // a blank first
        EXPECT_EQ(report.substr(echoes.size(), shown.size() - 1), shown.substr(1));
        if (record.CalcType == "Tovak") {
            const QByteArray table = FileBytes(InFolder("driftbox_tovak.mls"));
            EXPECT_TRUE(shown.ends_with(table.toStdString())) << shown;
        }
        EXPECT_EQ(window->Output(), nullptr);

        Trigger("mnuViewOutputItem");
        ASSERT_NE(window->View(), nullptr);
        EXPECT_TRUE(report.ends_with(ReportTextToBytes(window->View()->Text())));
        EXPECT_TRUE(modal.errorMessages.empty());
    }
}

TEST_F(RunTest, ViewItemsBeforeARunSaySoInsteadOfFailing)
{
    LoadProgram();
    window->FileNew();
    ClickRun();
    ASSERT_TRUE(modal.errorMessages.empty());
    // File/Open deletes the files of the run: nothing is left to view, and no earlier
    // section is shown as if it were this scenario's.
    modal.answers.push_back(Answer::No);
    OpenScenario(QStringLiteral(FUMIS_SOURCE_DIR "/examples/new-broadcast.fu4"));
    ASSERT_TRUE(modal.errorMessages.empty());
    ASSERT_TRUE(Enabled("mnuView"));

    Trigger("mnuViewEmissionsItem");
    Trigger("mnuViewOutputItem");
    ASSERT_EQ(modal.errorMessages.size(), 2U);
    EXPECT_EQ(modal.errorMessages[0],
        QStringLiteral("There are no emission results to view: run the scenario first."));
    EXPECT_TRUE(modal.errorMessages[1].contains(QStringLiteral("run the scenario first")))
        << modal.errorMessages[1].toStdString();
    EXPECT_EQ(window->View(), nullptr);

    Trigger("mnuViewInputItem"); // the record is there: its input can be seen
    ASSERT_NE(window->View(), nullptr);
    EXPECT_TRUE(window->View()->Text().contains(QStringLiteral("Number of Receptors")));
    EXPECT_EQ(modal.errorMessages.size(), 2U);
}

// View/Charts after a run: one tab per chart of the run, and Save as PNG writes the chart shown.
// Also run on the X platform under a private X server (the ChartWindowUnderX test); with
// FUMIS_SCREENSHOT_DIR set it leaves a picture of the window there.
TEST_F(RunTest, ViewChartsShowsTheRunsChartsAndSavesAPng)
{
    LoadProgram();
    OpenScenario(QStringLiteral(FUMIS_SOURCE_DIR "/examples/tovak-three-periods.fu4"));
    ClickRun();
    ASSERT_TRUE(modal.errorMessages.empty()) << modal.errorMessages[0].toStdString();
    ASSERT_TRUE(Enabled("mnuViewChartsItem"));
    Trigger("mnuViewChartsItem");
    auto* charts = window->findChild<fumis::charts::ChartsWindow*>(QStringLiteral("ChartsWindow"));
    ASSERT_NE(charts, nullptr);
    EXPECT_TRUE(charts->isVisible());
    QStringList tabs;
    for (int tab = 0; tab < charts->Tabs().count(); ++tab) {
        tabs << charts->Tabs().tabText(tab);
    }
    EXPECT_EQ(tabs,
        (QStringList { QStringLiteral("Production curve"), QStringLiteral("Concentration"),
            QStringLiteral("Visibility"), QStringLiteral("Hourly at receptors") }));

    const QString target = InFolder("saved-chart");
    charts->SetSavePathQuestion(
        [&](const QString&, const QString&, const QString&) { return target; });
    charts->Tabs().setCurrentIndex(0);
    QPushButton* save = nullptr;
    for (auto* button : charts->Tabs().currentWidget()->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Save as PNG...")) {
            save = button;
        }
    }
    ASSERT_NE(save, nullptr);
    save->click();
    const QImage image(target + QStringLiteral(".png"));
    EXPECT_EQ(image.size(), QSize(1200, 720));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 20);

    if (const QString folder = qEnvironmentVariable("FUMIS_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QApplication::processEvents();
        charts->grab().save(folder + QStringLiteral("/charts-window.png"));
    }
}

} // namespace
} // namespace fumis::ui::testing
