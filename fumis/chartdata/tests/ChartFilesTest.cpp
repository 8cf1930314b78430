#include "chartdata/ChartFiles.h"
#include "chartdata/CsvTable.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace fumis::charts {
namespace {

std::string Fixture(const std::string& name)
{
    return testsupport::ReadBytes(std::string(FUMIS_TEST_DATA_DIR) + "/" + name);
}

TEST(ProductionTable, RowsBecomePointsAndOverflowedRowsAreCountedNotDrawn)
{
    const ProductionCurve curve = ParseProductionTable(Fixture("production-table.mls"));
    ASSERT_EQ(curve.points.size(), 4u); // five rows, one with asterisks
    EXPECT_EQ(curve.rowsTooWide, 1);
    EXPECT_DOUBLE_EQ(curve.points[0].minutesSinceIgnition, 2);
    EXPECT_DOUBLE_EQ(curve.points[0].heatRelease_btu_s, 12500);
    EXPECT_DOUBLE_EQ(curve.points[0].pm25_g_s, 10.5);
    EXPECT_DOUBLE_EQ(curve.points[0].pm10_g_s, 12.4);
    EXPECT_DOUBLE_EQ(curve.points[0].tsp_g_s, 15.0);
    EXPECT_DOUBLE_EQ(curve.points[2].minutesSinceIgnition, 8);
    EXPECT_DOUBLE_EQ(curve.points[3].heatRelease_btu_s, 0);
}

TEST(ProductionTable, HeaderOnlyTableHasNoPoints)
{
    const std::string text = Fixture("production-table.mls");
    const std::string header = text.substr(0, 6 * 82);
    EXPECT_TRUE(ParseProductionTable(header).points.empty());
}

TEST(PlumeAxisTable, ReadsDistanceAndWorstAverageOfEveryRow)
{
    const std::vector<AxisPoint> axis = ParsePlumeAxisTable(Fixture("pm25-report.mls"));
    ASSERT_EQ(axis.size(), 10u);
    EXPECT_DOUBLE_EQ(axis.front().distance_mi, 0.25);
    EXPECT_DOUBLE_EQ(axis.front().value, 7756);
    EXPECT_DOUBLE_EQ(axis.back().distance_mi, 30);
    EXPECT_DOUBLE_EQ(axis.back().value, 76.0);
    // The receptor rows above the table are not taken for axis rows.
    EXPECT_TRUE(ParsePlumeAxisTable("Alsea        6.00 SE         0.00\r\n").empty());
}

TEST(PlumeAxisTable, ExtraColumnsAfterTheValueAreIgnored)
{
    const std::string report
        = "Worst 24-hour average on the plume axis, over the combinations used:\n"
          " Distance  Worst 24-h   % of  Result  Category\n"
          "     0.25        56.2    160  EXCEEDS Unhealthy\n"
          "     0.50        12.0     34  below   Moderate\n"
          "\n"
          "     1.00        99.0     34  below   Moderate\n";
    const std::vector<AxisPoint> axis = ParsePlumeAxisTable(report);
    ASSERT_EQ(axis.size(), 2u);
    EXPECT_DOUBLE_EQ(axis[1].value, 12.0);
}

TEST(StandardTable, ReceptorsAtTheirDistancesWithQuotedNamesAndCategories)
{
    const Parsed<StandardTable> table = ParseStandardTable(Fixture("pm25-table.csv"));
    ASSERT_TRUE(table.value) << table.problem;
    const std::vector<ReceptorValue>& receptors = table.value->receptors;
    ASSERT_EQ(receptors.size(), 3u);
    EXPECT_EQ(receptors[0].name, "Alsea");
    EXPECT_DOUBLE_EQ(receptors[0].distance_mi, 6);
    EXPECT_DOUBLE_EQ(*receptors[0].value, 41.25);
    EXPECT_TRUE(receptors[0].exceeds);
    EXPECT_EQ(receptors[0].aqiCategory, "Unhealthy for Sensitive Groups");
    EXPECT_EQ(receptors[1].name, "Smith, Jones \"Ranch\"");
    EXPECT_DOUBLE_EQ(receptors[1].distance_mi, 9.32057);
    EXPECT_EQ(receptors[1].fireDirection, "SSE");
    EXPECT_FALSE(receptors[1].exceeds);
    EXPECT_FALSE(receptors[2].value.has_value()); // no combination reached it
    EXPECT_DOUBLE_EQ(*table.value->standard_ug_m3, 35);
}

TEST(StandardTable, TableWithoutItsColumnsIsAProblem)
{
    const Parsed<StandardTable> table = ParseStandardTable("receptor,distance_mi\nA,1\n");
    EXPECT_FALSE(table.value);
    EXPECT_EQ(table.problem, "The standard comparison table does not have the expected columns.");
}

TEST(VisibilityTable, VisualRangeAtEachReceptorAndTheClearAirRange)
{
    const Parsed<VisibilityProfile> profile = ParseVisibilityTable(Fixture("visibility-table.csv"));
    ASSERT_TRUE(profile.value) << profile.problem;
    EXPECT_DOUBLE_EQ(profile.value->clearAirRange_km, 391.2);
    ASSERT_EQ(profile.value->receptors.size(), 2u);
    EXPECT_DOUBLE_EQ(*profile.value->receptors[0].value, 12.5);
    EXPECT_DOUBLE_EQ(profile.value->receptors[1].distance_mi, 9.32057);
    // The axis rows, nearest first; the one no combination reached (30 mi) is left out.
    const std::vector<AxisPoint>& axis = profile.value->plumeAxis;
    ASSERT_EQ(axis.size(), 9u);
    EXPECT_DOUBLE_EQ(axis.front().distance_mi, 0.25);
    EXPECT_DOUBLE_EQ(axis.front().value, 0.42);
    EXPECT_DOUBLE_EQ(axis.back().distance_mi, 20);
    EXPECT_DOUBLE_EQ(axis.back().value, 38.9);
}

TEST(VisibilityTable, ATableOfReceptorsOnlyHasNoAxis)
{
    const Parsed<VisibilityProfile> profile
        = ParseVisibilityTable("receptor,distance_mi,fire_direction,visual_range_km,clear_range_km,"
                               "wind_speed_mph,wind_direction,stability\n"
                               "Alsea,6,SE,12.5,391.2,3,W,Poor\n");
    ASSERT_TRUE(profile.value) << profile.problem;
    EXPECT_EQ(profile.value->receptors.size(), 1u);
    EXPECT_TRUE(profile.value->plumeAxis.empty());
}

TEST(HourlyTable, OneSeriesPerReceptorWithHoursPastMidnightOnTheNextDay)
{
    const Parsed<HourlyConcentrations> hourly = ParseHourlyTable(Fixture("hourly-table.csv"));
    ASSERT_TRUE(hourly.value) << hourly.problem;
    ASSERT_EQ(hourly.value->receptors.size(), 2u);
    const HourlySeries& alsea = hourly.value->receptors[0];
    EXPECT_EQ(alsea.receptor, "Alsea");
    ASSERT_EQ(alsea.hourStartMinutes.size(), 3u);
    EXPECT_DOUBLE_EQ(alsea.hourStartMinutes[0], 22 * 60);
    EXPECT_DOUBLE_EQ(alsea.hourStartMinutes[2], 24 * 60);
    EXPECT_DOUBLE_EQ(alsea.concentration_ug_m3[2], 15.25);
    EXPECT_EQ(hourly.value->receptors[1].receptor, "Camp, North");
    EXPECT_DOUBLE_EQ(hourly.value->receptors[1].concentration_ug_m3[0], 40);
}

TEST(HourlyTable, RowsWithABadClockTimeAreLeftOut)
{
    const Parsed<HourlyConcentrations> hourly
        = ParseHourlyTable("receptor,hour_start,max_1h_ug_m3\nA,25:00,1\nA,9:60,2\nA,10:00,3\n");
    ASSERT_TRUE(hourly.value);
    ASSERT_EQ(hourly.value->receptors.size(), 1u);
    EXPECT_EQ(hourly.value->receptors[0].concentration_ug_m3, std::vector<double> { 3 });
}

TEST(AqiCategories, ReadsTheBreakpointsAndPlacesValuesAtTheirBounds)
{
    const Parsed<std::vector<AqiCategory>> categories = ParseAqiCategories(Fixture("aqi.mls"));
    ASSERT_TRUE(categories.value) << categories.problem;
    ASSERT_EQ(categories.value->size(), 6u);
    EXPECT_EQ(categories.value->back().name, "Hazardous");
    EXPECT_FALSE(categories.value->back().upperBound_ug_m3);
    struct Case {
        double value;
        const char* category;
    };
    for (const Case& c : { Case { 9.0, "Good" }, Case { 9.04, "Good" }, Case { 9.05, "Moderate" },
             Case { 35.4, "Moderate" }, Case { 55.5, "Unhealthy" }, Case { 500, "Hazardous" } }) {
        EXPECT_EQ(AqiCategoryOf(*categories.value, c.value), c.category) << c.value;
    }
}

TEST(AqiCategories, AFaultyFileGivesNoCategoriesAndSaysWhere)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {
             Case { "Good = 9\nModerate = 5\nHazardous = above\n",
                 "line 2: the bounds are not increasing" },
             Case { "Good = nine\n", "line 1: the upper bound is not a number" },
             Case { "Good = 9\nModerate = 35.4\n", "the last category is not marked \"above\"" },
             Case {
                 "Good = above\nBad = 10\n", "line 2: a category after the one marked \"above\"" },
             Case { "", "the last category is not marked \"above\"" },
         }) {
        const Parsed<std::vector<AqiCategory>> categories = ParseAqiCategories(c.text);
        EXPECT_FALSE(categories.value) << c.text;
        EXPECT_EQ(categories.problem, c.problem) << c.text;
    }
}

TEST(CsvLine, QuotesAndNumbers)
{
    EXPECT_EQ(SplitCsvLine("a,\"b,c\",\"d\"\"e\","),
        (std::vector<std::string> { "a", "b,c", "d\"e", "" }));
    EXPECT_EQ(ParseNumber(" 1.5e2 "), 150.0);
    EXPECT_FALSE(ParseNumber(""));
    EXPECT_FALSE(ParseNumber("1,5"));
    EXPECT_FALSE(ParseNumber("nan"));
}

} // namespace
} // namespace fumis::charts
