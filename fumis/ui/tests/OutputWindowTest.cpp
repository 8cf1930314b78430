// The output and view windows: editing and saving the report, the View items, printing.

#include "UiTestSupport.h"

#include "ui/EditCommands.h"
#include "ui/OutputForm.h"
#include "ui/ReportPrinting.h"
#include "ui/ViewForm.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>

namespace fumis::ui::testing {
namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class OutputWindowTest : public MainWindowTest {
protected:
    void Run(const std::string& report)
    {
        window->PrepareOutputWindow();
        window->ShowReport(report);
    }
    QString InFolder(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

TEST_F(OutputWindowTest, EditedReportIsSavedWithOneLineEndAfterIt)
{
    LoadMainWindow();
    Run(" FIRE NAME: New Burn\r\n BURN TYPE: BROADCAST\r\n");
    QPlainTextEdit& page = window->Output()->Page();
    EXPECT_TRUE(page.isVisibleTo(window.get()));
    EXPECT_FALSE(page.isReadOnly());
    EXPECT_EQ(page.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(page.font().fixedPitch());
    QTextCursor cursor = page.textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfLine);
    cursor.insertText(QStringLiteral(" (north unit)"));

    const QString path = InFolder("burn.lst");
    modal.chosenFiles.push_back(path);
    Trigger("mnuSaveAsOutput");
    ASSERT_EQ(modal.fileRequests.size(), 1U);
    EXPECT_EQ(modal.fileRequests[0].selectedFilter, QStringLiteral("FUMIS files (*.lst)"));
    EXPECT_EQ(record.OutputFileName, path.toStdString());
    EXPECT_EQ(FileBytes(path),
        QByteArray(" FIRE NAME: New Burn (north unit)\r\n BURN TYPE: BROADCAST\r\n\r\n"));

    // Save writes to the same name again without asking, replacing the file.
    page.setPlainText(QStringLiteral("short"));
    Trigger("mnuSaveOutput");
    EXPECT_EQ(modal.fileRequests.size(), 1U);
    EXPECT_EQ(FileBytes(path), QByteArray("short\r\n"));
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(OutputWindowTest, CancelledSaveDialogWritesNothing)
{
    LoadMainWindow();
    Run("report\r\n");
    modal.chosenFiles.push_back(QString());
    Trigger("mnuSaveOutput");
    EXPECT_TRUE(record.OutputFileName.empty());
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(OutputWindowTest, ViewEmissionsRemovesTheOutputWindowSoThereIsNothingToSave)
{
    core.runScenario = [](ScenarioRecord&, const std::filesystem::path&, RunWindowSteps& steps) {
        RunOutcome outcome;
        outcome.completed = true;
        outcome.reportText = "echoes\r\nEMISSIONS\r\n";
        outcome.emissionSectionText = "EMISSIONS\r\n";
        steps.PrepareOutputWindow();
        steps.ShowReport(outcome.reportText);
        return outcome;
    };
    LoadMainWindow();
    ASSERT_TRUE(window->StartRun());
    record.OutputFileName = InFolder("kept.lst").toStdString();
    Trigger("mnuViewEmissionsItem");
    EXPECT_EQ(window->Output(), nullptr);
    EXPECT_FALSE(IsSet(record.OutputFormLoaded));
    ASSERT_NE(window->View(), nullptr);
    EXPECT_EQ(window->View()->Text(), QStringLiteral(" EMISSIONS\r\n"));

    Trigger("mnuSaveOutput");
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_EQ(modal.errorMessages[0], QStringLiteral("There is no output to save"));
    EXPECT_FALSE(QFile::exists(InFolder("kept.lst")));
}

TEST_F(OutputWindowTest, ViewOutputShowsEachChosenReportOnceInOrder)
{
    LoadMainWindow();
    record.CompareToTSP = kTrue;
    record.CompareToPM10 = kFalse;
    record.CompareToPM25 = kTrue;
    record.ReceptorCount = 2;
    WriteFile(InFolder("RPT_TSP.MLS"), "TSP report\r\n");
    WriteFile(InFolder("RPT_PM-10.MLS"), "not chosen\r\n");
    WriteFile(InFolder("rpt_pm-2_5.mls"), "PM-2.5 report\n"); // any case, LF ends
    WriteFile(InFolder("VISRPT.MLS"), "visibility\r\n");
    for (int twice = 0; twice < 2; ++twice) {
        Trigger("mnuViewOutputItem");
        ASSERT_NE(window->View(), nullptr);
        EXPECT_EQ(window->View()->Text(),
            QStringLiteral("TSP report\r\nPM-2.5 report\r\nvisibility\r\n"));
    }
    EXPECT_TRUE(Enabled("mnuEdit"));
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(OutputWindowTest, ViewOutputBeforeARunSaysWhichReportsAreMissing)
{
    LoadMainWindow();
    record.ReceptorCount = 0;
    Trigger("mnuViewOutputItem"); // PM-2.5 is chosen by default; no run yet
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_TRUE(modal.errorMessages[0].contains(QStringLiteral("RPT_PM-2_5.MLS")));
    EXPECT_EQ(window->View(), nullptr);
}

class RecordingSink final : public PrintedLineSink {
public:
    std::vector<QStringList> pages { {} };
    bool ended = false;
    void PrintLine(const QString& line) override { pages.back() << line; }
    void NewPage() override { pages.emplace_back(); }
    void EndDocument() override { ended = true; }
};

QString NumberedReport(int lines)
{
    QString text;
    for (int line = 1; line <= lines; ++line) {
        text += QStringLiteral("line %1\r\n").arg(line);
    }
    return text;
}

TEST(ReportPrintingTest, HundredLinesPrintAsPagesOf54And46AfterTheirMargins)
{
    RecordingSink sink;
    PrintReport(NumberedReport(100), sink);
    ASSERT_EQ(sink.pages.size(), 2U);
    EXPECT_TRUE(sink.ended);
    const std::pair<int, int> expected[] = { { 1, 54 }, { 55, 46 } };
    for (std::size_t page = 0; page < 2; ++page) {
        const QStringList& lines = sink.pages[page];
        ASSERT_EQ(lines.size(), 6 + expected[page].second);
        for (int margin = 0; margin < 6; ++margin) {
            EXPECT_EQ(lines[margin], QStringLiteral("  "));
        }
        EXPECT_EQ(lines[6], QStringLiteral("    line %1").arg(expected[page].first));
        EXPECT_EQ(lines.last(),
            QStringLiteral("    line %1").arg(expected[page].first + expected[page].second - 1));
    }
}

TEST(ReportPrintingTest, LinesKeepTheirLengthEmptyLinesAndTabsAndAnUnendedLastLine)
{
    RecordingSink sink;
    const QString longLine(200, QLatin1Char('x'));
    PrintReport(longLine + QStringLiteral("\r\n\r\n Total\t1.925 T/A\r\nedited end"), sink);
    ASSERT_EQ(sink.pages.size(), 1U);
    const QStringList expected = { QStringLiteral("    ") + longLine, QStringLiteral("  "),
        QStringLiteral("     Total  1.925 T/A"), QStringLiteral("    edited end") };
    EXPECT_EQ(sink.pages[0].mid(6), expected);
    RecordingSink exact;
    PrintReport(NumberedReport(54), exact);
    EXPECT_EQ(exact.pages.size(), 1U) << "no empty page after a full one";
}

TEST(ReportPrintingTest, PrintedSizeShrinksOnlyWhenTheLongestLineIsWiderThanThePage)
{
    const struct {
        double longest;
        double printable;
        double points;
    } cases[] = { { 500, 600, 12.0 }, { 600, 600, 12.0 }, { 800, 600, 9.0 }, { 0, 600, 12.0 } };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PrintedPointSize(c.longest, c.printable), c.points) << c.longest;
    }
}

TEST(ReportPrintingTest, EveryColumnOfAnEightyColumnTableFitsOnA4AndLetter)
{
    EnsureApplication();
    // The production table's widest line: 80 columns, its last column and border at the end.
    const QString tableLine
        = QStringLiteral("|") + QString(70, QLatin1Char('-')) + QStringLiteral("   CH4  |");
    const QString report = QStringLiteral("FUMIS\r\n") + tableLine + QStringLiteral("\r\n");
    for (const auto size : { QPageSize::A4, QPageSize::Letter }) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(size));
        const double printable = printer.pageLayout().paintRectPixels(printer.resolution()).width();
        const QFont font = PrintedReportFont(report, printer, printable);
        const QFontMetricsF metrics(font, &printer);
        EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("    ") + tableLine), printable);
        // Not shrunk further than needed: a short report keeps the full size.
        EXPECT_GT(font.pointSizeF(), 8.0);
        EXPECT_DOUBLE_EQ(
            PrintedReportFont(QStringLiteral("short\r\n"), printer, printable).pointSizeF(), 12.0);
    }
}

TEST_F(OutputWindowTest, PrintMenuPrintsTheReportPagesOnThePrinterAndCancelPrintsNothing)
{
    LoadMainWindow();
    QString report;
    for (int line = 1; line <= 100; ++line) {
        report += QStringLiteral("line %1\r\n").arg(line);
    }
    Run(report.toStdString());
    const QString pdf = InFolder("report.pdf");
    Trigger("mnuPrintItem"); // the default script cancels the print dialog
    EXPECT_FALSE(QFile::exists(pdf));
    modal.printerChoice = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    Trigger("mnuPrintItem");
    const QByteArray bytes = FileBytes(pdf);
    const auto pages = QString::fromLatin1(bytes).count(
        QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    EXPECT_EQ(pages, 2);
}

TEST_F(OutputWindowTest, EditItemsWorkOnTheFocusedControlAndTheClipboard)
{
    LoadMainWindow();
    QLineEdit field;
    field.setText(QStringLiteral("Prescribed burn"));
    field.setSelection(0, 10);
    EXPECT_TRUE(ApplyEditCommand(EditCommand::Cut, &field));
    EXPECT_EQ(field.text(), QStringLiteral(" burn"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Prescribed"));
    field.setCursorPosition(5);
    EXPECT_TRUE(ApplyEditCommand(EditCommand::Paste, &field));
    EXPECT_EQ(field.text(), QStringLiteral(" burnPrescribed"));
    field.setSelection(0, 5);
    EXPECT_TRUE(ApplyEditCommand(EditCommand::Copy, &field));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" burn"));
    EXPECT_TRUE(ApplyEditCommand(EditCommand::Clear, &field));
    EXPECT_EQ(field.text(), QStringLiteral("Prescribed"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" burn"));

    Run("first line\r\nsecond\r\n");
    QPlainTextEdit& page = window->Output()->Page();
    QTextCursor cursor = page.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(11, QTextCursor::KeepAnchor); // "first line" and its line break
    page.setTextCursor(cursor);
    EXPECT_TRUE(ApplyEditCommand(EditCommand::Copy, &page));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("first line\n"));
    QLabel label;
    EXPECT_FALSE(ApplyEditCommand(EditCommand::Clear, &label));
}

} // namespace
} // namespace fumis::ui::testing
