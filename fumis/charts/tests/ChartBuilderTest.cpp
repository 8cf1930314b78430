#include "charts/ChartBuilder.h"
#include "charts/ChartRendering.h"

#include "ChartImages.h"
#include "FixtureCharts.h"
#include "TempFolder.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFile>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>

#include <gtest/gtest.h>

#include <filesystem>

namespace fumis::charts {
namespace {

namespace fs = std::filesystem;

QAbstractSeries* SeriesNamed(const QChart& chart, const QString& name)
{
    for (QAbstractSeries* series : chart.series()) {
        if (series->name() == name) {
            return series;
        }
    }
    return nullptr;
}

class ChartBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { testutil::EnsureApplication(); }
    ChartSet charts = testutil::FixtureCharts();
};

TEST_F(ChartBuilderTest, EveryChartIsDrawnWithTitleAxesAndLegend)
{
    ASSERT_EQ(AvailableCharts(charts).size(), 4u);
    for (const ChartKind kind : AvailableCharts(charts)) {
        std::unique_ptr<QChart> chart = BuildChart(charts, kind);
        ASSERT_TRUE(chart) << ChartFileSuffix(kind);
        EXPECT_TRUE(chart->title().contains(QStringLiteral("Clearcut 12")))
            << ChartFileSuffix(kind);
        EXPECT_TRUE(chart->title().contains(QStringLiteral("Burn date 10/05/2026")));
        EXPECT_TRUE(chart->title().contains(QStringLiteral("PM-2.5")));
        for (QAbstractAxis* axis : chart->axes()) {
            EXPECT_FALSE(axis->titleText().isEmpty()) << ChartFileSuffix(kind);
            EXPECT_GE(axis->labelsFont().pointSize(), 10);
        }
        EXPECT_TRUE(chart->legend()->isVisible());
        EXPECT_GE(chart->legend()->font().pointSize(), 10);

        const QImage image = RenderChartImage(std::move(chart));
        EXPECT_EQ(image.size(), QSize(1200, 720));
        EXPECT_GT(testutil::ColourCount(image), 20) << ChartFileSuffix(kind);
    }
}

TEST_F(ChartBuilderTest, ConcentrationChartShowsTheStandardBandsAndEachReceptor)
{
    std::unique_ptr<QChart> chart = BuildChart(charts, ChartKind::Concentration);
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->title().contains(QStringLiteral("PM-2.5 standard 35 µg/m³")));
    QStringList names;
    for (QAbstractSeries* series : chart->series()) {
        names << series->name();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Worst case directly downwind (plume axis)")));
    EXPECT_TRUE(names.contains(QStringLiteral("AQI Good")));
    EXPECT_TRUE(names.contains(QStringLiteral("AQI Hazardous")));
    EXPECT_TRUE(names.contains(QStringLiteral("Receptor, above the standard")));
    // The receptor no weather combination reached has no point.
    EXPECT_EQ(chart->series().size(), 1 + 1 + 6 + 2 + 2);
}

TEST_F(ChartBuilderTest, VisibilityChartShowsThePlumeAxisTheReceptorsAndTheClearAirRange)
{
    std::unique_ptr<QChart> chart = BuildChart(charts, ChartKind::Visibility);
    ASSERT_TRUE(chart);
    const auto* axisLine = qobject_cast<QLineSeries*>(
        SeriesNamed(*chart, QStringLiteral("Lowest directly downwind (plume axis)")));
    ASSERT_NE(axisLine, nullptr);
    EXPECT_EQ(axisLine->count(), 9); // the table's nine axis rows with a visual range
    EXPECT_DOUBLE_EQ(axisLine->at(0).x(), 0.25);
    EXPECT_DOUBLE_EQ(axisLine->at(0).y(), 0.42);
    const auto* clearAir = qobject_cast<QLineSeries*>(
        SeriesNamed(*chart, QStringLiteral("Clear air, no smoke: 391 km")));
    ASSERT_NE(clearAir, nullptr);
    EXPECT_DOUBLE_EQ(clearAir->at(0).y(), 391.2);
    EXPECT_NE(SeriesNamed(*chart, QStringLiteral("Receptor, lowest visual range")), nullptr);
    // The distance axis is logarithmic.
    EXPECT_NE(qobject_cast<QLogValueAxis*>(chart->axes(Qt::Horizontal).value(0)), nullptr);
}

TEST_F(ChartBuilderTest, HeatReleaseUnitCanBeSwitched)
{
    EXPECT_DOUBLE_EQ(HeatRelease(1000, HeatUnit::MBtuPerHour), 3.6);
    EXPECT_NEAR(HeatRelease(1000, HeatUnit::Kilowatts), 1055.06, 0.01);
    ChartOptions options;
    options.heatUnit = HeatUnit::Kilowatts;
    std::unique_ptr<QChart> chart = BuildChart(charts, ChartKind::Production, options);
    QStringList titles;
    for (QAbstractAxis* axis : chart->axes()) {
        titles << axis->titleText();
    }
    EXPECT_TRUE(titles.contains(QStringLiteral("Heat release (kW)")));
}

TEST_F(ChartBuilderTest, ChartsWithoutDataAreNotBuilt)
{
    ChartSet empty;
    for (const ChartKind kind : { ChartKind::Production, ChartKind::Concentration,
             ChartKind::Visibility, ChartKind::Hourly }) {
        EXPECT_EQ(BuildChart(empty, kind), nullptr);
    }
}

TEST_F(ChartBuilderTest, SavedFilesArePngAndSvgOrAClearFailure)
{
    const testsupport::TempFolder folder;
    QString error;
    const QString png = QString::fromStdString((folder / "c.png").string());
    const QString svg = QString::fromStdString((folder / "c.svg").string());
    ASSERT_TRUE(SaveChartPng(BuildChart(charts, ChartKind::Hourly), png, error))
        << error.toStdString();
    ASSERT_TRUE(SaveChartSvg(BuildChart(charts, ChartKind::Hourly), svg, error))
        << error.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(1200, 720));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("<svg"));
    EXPECT_TRUE(content.contains("Clearcut 12"));

    const QString nowhere = QString::fromStdString((folder / "missing" / "c.png").string());
    EXPECT_FALSE(SaveChartPng(BuildChart(charts, ChartKind::Hourly), nowhere, error));
    EXPECT_TRUE(error.contains(nowhere));
}

} // namespace
} // namespace fumis::charts
