// Walks through the input windows as the program registers them, from File/New to Run, with
// the core and the real engines: the output window holds the core's report for the record.

#include "FindControl.h"
#include "ProgramFolder.h"
#include "UiTestSupport.h"

#include "ui/InputWindowRegistry.h"
#include "ui/OutputForm.h"
#include "ui/ReportWindow.h"

#include "scenario/RunScenario.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace fumis::ui::testing {
namespace {

class EndToEndTest : public MainWindowTest {
protected:
    EndToEndTest()
    {
        core = WireProgramCore();
        EXPECT_EQ(
            testsupport::StageProgramFolder(FUMIS_PROGRAM_DIR, folder.path().toStdString()), "");
        window = std::make_unique<FUMIS4>(context, core);
        RegisterInputWindows(*window);
        EXPECT_TRUE(window->Load());
        window->show();
    }

    // The shown input window of that class (its frame child visible).
    QWidget& Shown(const char* className)
    {
        for (QWidget* form : window->findChildren<InputForm*>()) {
            if (QLatin1String(form->metaObject()->className()).endsWith(QLatin1String(className))
                && form->isVisibleTo(window.get())) {
                return *form;
            }
        }
        ADD_FAILURE() << className << " is not shown";
        throw std::runtime_error(className);
    }

    template <typename Widget = QPushButton> Widget& In(QWidget& form, const char* name)
    {
        return testing::ControlIn<Widget>(form, name);
    }

    void Next(const char* className) { In(Shown(className), "Next").click(); }

    // The walk after the burn windows: the weather window's Next, a receptor added, Run.
    void MetReceptorAndRun()
    {
        Next("MetInputForm");
        QWidget& receptors = Shown("RecInputForm");
        In<QComboBox>(receptors, "RecNameList").setEditText(QStringLiteral("School"));
        In<QLineEdit>(receptors, "Dist").setText(QStringLiteral("2.5"));
        In<QComboBox>(receptors, "Direc").setEditText(QStringLiteral("SSE"));
        In(receptors, "AddBtn").click();
        ASSERT_EQ(In<QComboBox>(receptors, "RecNameList").count(), 1);
        In(receptors, "Run").click();
    }

    // The report the output window holds equals the core's report for the same record.
    std::string CheckReportIsTheCoresReport()
    {
        EXPECT_TRUE(modal.errorMessages.empty()) << modal.errorMessages.front().toStdString();
        if (window->Output() == nullptr) {
            ADD_FAILURE() << "no output window";
            return {};
        }
        const std::string shown = ReportTextToBytes(window->Output()->Text());
        ScenarioRecord again = record;
        RunWindowSteps noWindows;
        const std::filesystem::path programFolder = folder.path().toStdString();
        const RunOutcome outcome = RunScenario(again, programFolder, programFolder, noWindows);
        EXPECT_TRUE(outcome.completed) << outcome.errorMessage;
        EXPECT_EQ(shown, outcome.reportText);
        EXPECT_NE(shown.find("Total Fuel Consumed"), std::string::npos) << shown;
        return shown;
    }

    // Every input window the walk loaded is a borderless child of the main window.
    void CheckLoadedWindowsAreBorderless(std::size_t expectedCount)
    {
        const QList<InputForm*> forms = window->findChildren<InputForm*>();
        EXPECT_EQ(static_cast<std::size_t>(forms.size()), expectedCount);
        for (InputForm* form : forms) {
            auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
            ASSERT_NE(frame, nullptr) << form->objectName().toStdString();
            EXPECT_TRUE(frame->windowFlags().testFlag(Qt::FramelessWindowHint))
                << form->objectName().toStdString();
        }
    }
};

TEST_F(EndToEndTest, ClassicWalkFromFileNewToTheReport)
{
    window->FileNew();
    Next("GetInput"); // ClassicFumis after File/New
    Next("ClassicInputForm");
    MetReceptorAndRun();
    const std::string report = CheckReportIsTheCoresReport();
    EXPECT_EQ(record.CalcType, "ClassicFumis");
    EXPECT_NE(report.find("School"), std::string::npos) << "the added receptor is reported";
    CheckLoadedWindowsAreBorderless(4);
}

TEST_F(EndToEndTest, ProductionModelWalkEndsWithItsTable)
{
    window->FileNew();
    In<QRadioButton>(Shown("GetInput"), "CalcRadio2").click();
    Next("GetInput");
    Next("NewInputForm");
    Next("TovakInputForm");
    QWidget& ignition = Shown("TovakContForm");
    In<QLineEdit>(ignition, "PctBurn").setText(QStringLiteral("100"));
    In(ignition, "AddBtn").click();
    ASSERT_TRUE(modal.errorMessages.empty()) << modal.errorMessages.front().toStdString();
    Next("TovakContForm");
    MetReceptorAndRun();
    EXPECT_EQ(record.CalcType, "Tovak");
    const QString tablePath = folder.filePath(QStringLiteral("driftbox_tovak.mls"));
    QFile tableFile(tablePath);
    ASSERT_TRUE(tableFile.open(QIODevice::ReadOnly)) << tablePath.toStdString();
    const std::string table = tableFile.readAll().toStdString();
    tableFile.close();
    ASSERT_FALSE(table.empty());
    const std::string report = CheckReportIsTheCoresReport();
    EXPECT_NE(report.find(table), std::string::npos) << "the production table is in the report";
    CheckLoadedWindowsAreBorderless(6);
}

} // namespace
} // namespace fumis::ui::testing
