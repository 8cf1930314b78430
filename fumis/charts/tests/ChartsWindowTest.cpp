#include "charts/ChartsWindow.h"
#include "charts/ChartPrinting.h"

#include "ChartImages.h"
#include "FixtureCharts.h"

#include <QAbstractAxis>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace fumis::charts {
namespace {

class ChartsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { testutil::EnsureApplication(); }
    testsupport::TempFolder folder;
};

QStringList AxisTitles(const QChart& chart)
{
    QStringList titles;
    for (QAbstractAxis* axis : chart.axes()) {
        titles << axis->titleText();
    }
    return titles;
}

TEST_F(ChartsWindowTest, OneTabPerChartAndTheUnitSwitchRedrawsTheCurve)
{
    ChartsWindow window(testutil::FixtureCharts());
    ASSERT_EQ(window.Tabs().count(), 4);
    EXPECT_EQ(window.Tabs().tabText(0), QStringLiteral("Production curve"));
    EXPECT_EQ(window.Tabs().tabText(3), QStringLiteral("Hourly at receptors"));

    auto* view = window.Tabs().widget(0)->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(AxisTitles(*view->chart()).contains(QStringLiteral("Heat release (MBtu/h)")));
    auto* unit = window.Tabs().widget(0)->findChild<QComboBox*>();
    ASSERT_NE(unit, nullptr);
    unit->setCurrentIndex(1);
    EXPECT_TRUE(AxisTitles(*view->chart()).contains(QStringLiteral("Heat release (kW)")));
    // Saving draws the chart as it is shown.
    EXPECT_TRUE(
        AxisTitles(*window.BuildShownChart(0)).contains(QStringLiteral("Heat release (kW)")));
}

TEST_F(ChartsWindowTest, SaveAsPngAndSvgWriteTheShownChartWhereTheUserSaid)
{
    ChartsWindow window(testutil::FixtureCharts());
    window.Tabs().setCurrentIndex(1);
    QString suggested;
    const QString target = QString::fromStdString((folder / "chosen").string());
    window.SetSavePathQuestion([&](const QString&, const QString&, const QString& offered) {
        suggested = offered;
        return target;
    });
    window.SetSaveFolder(QString::fromStdString(folder.path().string()));
    window.SavePng();
    window.SaveSvg();
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("Clearcut 12-concentration.svg")));
    const QImage image(target + QStringLiteral(".png"));
    EXPECT_EQ(image.size(), QSize(1200, 720));
    EXPECT_GT(testutil::ColourCount(image), 20);
    QFile svg(target + QStringLiteral(".svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    // Cancelling writes nothing.
    window.SetSavePathQuestion(
        [](const QString&, const QString&, const QString&) { return QString(); });
    window.Tabs().setCurrentIndex(2);
    window.SavePng();
    EXPECT_FALSE(folder.Exists("Clearcut 12-visibility.png"));
}

TEST_F(ChartsWindowTest, ARunWithoutResultsSaysSo)
{
    ChartsWindow window(ChartSet {});
    ASSERT_EQ(window.Tabs().count(), 1);
    EXPECT_EQ(window.Tabs().tabText(0), QStringLiteral("No charts"));
    window.SavePng(); // nothing to save: no question, no file
}

TEST_F(ChartsWindowTest, PrintingPutsEachChartOnAPageOfItsOwn)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString((folder / "charts.pdf").string());
    printer.setOutputFileName(pdf);
    QPainter painter(&printer);
    painter.drawText(100, 100, QStringLiteral("report page"));
    EXPECT_EQ(PrintCharts(testutil::FixtureCharts(), printer, painter), 4);
    painter.end();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r")
            + content.count("/Type /Page>>") + content.count("/Type /Page "),
        5);
}

} // namespace
} // namespace fumis::charts
