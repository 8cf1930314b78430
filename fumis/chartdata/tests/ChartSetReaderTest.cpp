#include "chartdata/ChartSetReader.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fumis::charts {
namespace {

namespace fs = std::filesystem;

void CopyFixture(const std::string& name, const fs::path& target)
{
    fs::copy_file(fs::path(FUMIS_TEST_DATA_DIR) / name, target);
}

ScenarioRecord ProductionRecord()
{
    ScenarioRecord record;
    PrepareRecordAtStartup(record);
    record.CalcType = "Tovak";
    record.BurnName = "Clearcut 12";
    record.BurnDate = "10/05/2026";
    record.CompareToPM25 = kTrue;
    record.CompareToTSP = kFalse;
    record.IgnitionHour = "10";
    record.IgnitionMinute = "30";
    record.IgnitionPeriodCount = 2;
    record.IgnitionDuration[1] = 30;
    record.IgnitionWait[1] = 10.4;
    record.IgnitionDuration[2] = 44.6;
    record.IgnitionWait[2] = 0;
    record.ReceptorCount = 2;
    return record;
}

class ChartSetReaderTest : public ::testing::Test {
protected:
    testsupport::TempFolder work;
    testsupport::TempFolder program;
};

TEST_F(ChartSetReaderTest, ProductionRunGivesEveryChartFromItsFiles)
{
    CopyFixture("production-table.mls", work / "driftbox_tovak.mls");
    CopyFixture("pm25-report.mls", work / "RPT_PM-2_5.MLS");
    CopyFixture("pm25-table.csv", work / "RPT_PM-2_5.csv");
    CopyFixture("visibility-table.csv", work / "VISRPT.csv");
    CopyFixture("hourly-table.csv", work / "RPT_HOURLY.csv");
    CopyFixture("aqi.mls", program / "aqi.mls");

    const ChartSet charts = ReadChartSet(ProductionRecord(), work.path(), program.path());
    EXPECT_TRUE(charts.problems.empty()) << charts.problems.front();
    EXPECT_EQ(charts.burnName, "Clearcut 12");
    EXPECT_EQ(charts.burnDate, "10/05/2026");
    EXPECT_EQ(AvailableCharts(charts),
        (std::vector<ChartKind> { ChartKind::Production, ChartKind::Concentration,
            ChartKind::Visibility, ChartKind::Hourly }));

    ASSERT_TRUE(charts.production);
    EXPECT_EQ(charts.production->points.size(), 4u);
    EXPECT_EQ(charts.production->firstIgnitionClockMinute, 10 * 60 + 30);
    // Whole minutes, as the production engine is given them: 30, wait 10, then 45.
    ASSERT_EQ(charts.production->ignitionPeriods.size(), 2u);
    EXPECT_DOUBLE_EQ(charts.production->ignitionPeriods[1].startMinute, 40);
    EXPECT_DOUBLE_EQ(charts.production->ignitionPeriods[1].endMinute, 85);

    ASSERT_EQ(charts.concentrations.size(), 1u);
    const ConcentrationProfile& pm25 = charts.concentrations[0];
    EXPECT_EQ(pm25.pollutant, Pollutant::PM25);
    EXPECT_DOUBLE_EQ(pm25.standard_ug_m3, 35);
    EXPECT_EQ(pm25.plumeAxis.size(), 10u);
    ASSERT_EQ(pm25.receptors.size(), 3u);
    EXPECT_DOUBLE_EQ(pm25.receptors[1].distance_mi, 9.32057);

    ASSERT_TRUE(charts.visibility);
    EXPECT_EQ(charts.visibility->receptors.size(), 2u);
    EXPECT_EQ(charts.visibility->plumeAxis.size(), 9u);
    ASSERT_TRUE(charts.hourly);
    EXPECT_EQ(charts.hourly->receptors.size(), 2u);
    EXPECT_EQ(charts.aqiCategories.size(), 6u);
}

TEST_F(ChartSetReaderTest, OnlyTheResultsTheScenarioAskedForAreRead)
{
    // Files an earlier run left behind do not make charts this run did not produce.
    CopyFixture("production-table.mls", work / "driftbox_tovak.mls");
    CopyFixture("pm25-report.mls", work / "RPT_TSP.MLS");
    CopyFixture("hourly-table.csv", work / "RPT_HOURLY.csv");
    CopyFixture("pm25-report.mls", work / "RPT_PM-2_5.MLS");
    testsupport::WriteBytes(work / "RPT_PM-2_5.csv",
        "receptor,distance_mi,fire_direction,max_24h_ug_m3,wind_speed_mph,wind_direction,"
        "stability,standard_ug_m3,exceeds\r\n");
    ScenarioRecord record = ProductionRecord();
    record.CalcType = "NewFumis";
    record.ReceptorCount = 0;

    const ChartSet charts = ReadChartSet(record, work.path(), program.path());
    EXPECT_TRUE(charts.problems.empty()) << charts.problems.front();
    EXPECT_EQ(AvailableCharts(charts), std::vector<ChartKind> { ChartKind::Concentration });
    ASSERT_EQ(charts.concentrations.size(), 1u);
    EXPECT_TRUE(charts.concentrations[0].receptors.empty());
    EXPECT_TRUE(charts.aqiCategories.empty());
}

TEST_F(ChartSetReaderTest, MissingFilesOfTheRunAreNamedAndTheirChartsLeftOut)
{
    CopyFixture("pm25-report.mls", work / "RPT_PM-2_5.MLS");
    testsupport::WriteBytes(work / "VISRPT.csv", "receptor,distance\r\n");
    testsupport::WriteBytes(program / "aqi.mls", "Good = 9\r\n");

    const ChartSet charts = ReadChartSet(ProductionRecord(), work.path(), program.path());
    EXPECT_EQ(AvailableCharts(charts), std::vector<ChartKind> { ChartKind::Concentration });
    ASSERT_EQ(charts.problems.size(), 4u);
    EXPECT_NE(charts.problems[0].find("driftbox_tovak.mls"), std::string::npos);
    EXPECT_NE(charts.problems[1].find("RPT_PM-2_5.csv"), std::string::npos);
    EXPECT_EQ(
        charts.problems[2], "VISRPT.csv: The visibility table does not have the expected columns.");
    EXPECT_EQ(charts.problems[3], "aqi.mls, the last category is not marked \"above\"");
}

TEST(PreferredConcentration, FineParticlesAgainstTheNationalLevelFirst)
{
    ChartSet charts;
    EXPECT_EQ(PreferredConcentration(charts), nullptr);
    charts.concentrations.push_back({ Pollutant::TSP, 150, false, {}, {} });
    charts.concentrations.push_back({ Pollutant::PM10, 150, false, {}, {} });
    EXPECT_EQ(PreferredConcentration(charts)->pollutant, Pollutant::PM10);
    charts.concentrations.push_back({ Pollutant::PM25, 35, false, {}, {} });
    charts.concentrations.push_back({ Pollutant::PM25, 20, true, {}, {} });
    EXPECT_DOUBLE_EQ(PreferredConcentration(charts)->standard_ug_m3, 35);
}

} // namespace
} // namespace fumis::charts
