#include "scenario/TovakWorkFiles.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fumis {
namespace {

using Lines = std::vector<std::string>;

std::string CrLf(const Lines& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// The default scenario as a Tovak burn of three ignition periods.
ScenarioRecord ThreePeriodBurn()
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    r.CalcType = "Tovak";
    r.IgnitionPeriodCount = 3;
    const double percents[] = { 50, 33.3, 16.7 };
    const double durations[] = { 30, 45.5, 120 };
    const double waits[] = { 10, 0, 5 };
    for (int i = 1; i <= 3; ++i) {
        r.IgnitionPercent[i] = percents[i - 1];
        r.IgnitionDuration[i] = durations[i - 1];
        r.IgnitionWait[i] = waits[i - 1];
    }
    return r;
}

TEST(TovakWorkFiles, BothFilesAreWrittenColumnForColumn)
{
    const testsupport::TempFolder folder;
    ASSERT_TRUE(WriteTovakWorkFiles(ThreePeriodBurn(), folder.path()));
    EXPECT_EQ(testsupport::ReadBytes(folder / "driftbox_set.mls"),
        CrLf({
            "        WW ", // region code in columns 9 and 10
            "         N ", // ownership letter in column 10
            "45.78 ", // latitude
            "122.50 ", // longitude
            "20.0 ", // acres
            "      9905 ", // harvest year of the century and month
            "        03 ", // snow-off month
            "         D ", // species letter
            "2.75 ", "2.75 ", "2.75 ", "2.75 ", "2.75 ", "2.75 ", // loadings, T/A
            "1.83 ", // duff, inches
            "20         ", // slope
        }));
    EXPECT_EQ(testsupport::ReadBytes(folder / "driftbox_run.mls"),
        CrLf({
            "  20001231 ", // burn date
            "      0923 ", // first ignition
            "03         ", // periods
            "0010 ", "030 ", "010 ", // 20 acres x 50 %
            "0007 ", "046 ", "000 ", // 6.66 acres, 45.5 minutes
            "0003 ", "120 ", "005 ", // 3.34 acres
            "35 ", // 1000-hour moisture
            "         A ", // moisture method letter
            "20 ", // 10-hour moisture
            "15 ", // days since rain
            "06 ", // mean of 1 and 10 mi/hr
            "02 ", // time step
            "240 ", // 4 hours in minutes
        }));
}

// The engine reads columns 1 to 10: a code must end in column 10.
TEST(TovakWorkFiles, CodesStandRightAlignedInColumnTen)
{
    const struct {
        const char* region;
        const char* code;
    } regions[] = { { "Western Washington", "WW" }, { "Eastern Washington", "EW" },
        { "Western Oregon", "WO" }, { "Eastern Oregon", "EO" }, { "Other", "EO" },
        { "Nowhere", "  " } };
    for (const auto& region : regions) {
        ScenarioRecord r = ThreePeriodBurn();
        r.Region = region.region;
        EXPECT_EQ(TovakWorkFileContents(r).site[0], std::string(8, ' ') + region.code + " ")
            << region.region;
    }

    ScenarioRecord r = ThreePeriodBurn();
    r.Ownership = "Other Federal Lands";
    r.Species = "Tractor Piled";
    r.SnowOffMonth = 99; // "NEVER"
    r.HarvestYear = 2001;
    r.HarvestMonth = 11;
    r.MoistureMethod = "Weighed Samples";
    const TovakWorkFileLines contents = TovakWorkFileContents(r);
    EXPECT_EQ(contents.site[1], "         O ");
    EXPECT_EQ(contents.site[5], "      0111 ");
    EXPECT_EQ(contents.site[6], "        99 ");
    EXPECT_EQ(contents.site[7], "         T ");
    EXPECT_EQ(contents.run[13], "         W ");
}

// One record change and the line it gives in one of the files (site or run, 0-based index).
struct TovakLineCase {
    const char* name;
    std::function<void(ScenarioRecord&)> change;
    bool runFile;
    std::size_t index;
    std::string line;
};

class TovakWorkFileLine : public ::testing::TestWithParam<TovakLineCase> { };

TEST_P(TovakWorkFileLine, ConvertsAndRoundsAsTheEngineReads)
{
    const TovakLineCase& c = GetParam();
    ScenarioRecord r = ThreePeriodBurn();
    c.change(r);
    const TovakWorkFileLines contents = TovakWorkFileContents(r);
    ASSERT_TRUE(contents.error.empty()) << contents.error;
    const Lines& lines = c.runFile ? contents.run : contents.site;
    ASSERT_LT(c.index, lines.size());
    EXPECT_EQ(lines[c.index], c.line);
}

INSTANTIATE_TEST_SUITE_P(Lines, TovakWorkFileLine,
    ::testing::Values(TovakLineCase { "LatitudeRoundsHalfAwayFromZero",
                          [](ScenarioRecord& r) { r.Latitude = 45.785; }, false, 2, "45.79 " },
        TovakLineCase { "LatitudeBelowOneKeepsItsLeadingZero",
            [](ScenarioRecord& r) { r.Latitude = 0.5; }, false, 2, "0.50 " },
        TovakLineCase { "AreaInHectares",
            [](ScenarioRecord& r) {
                r.BurnArea = 10;
                r.AreaUnits = "Hectares";
            },
            false, 4, "24.7 " },
        TovakLineCase { "AreaInAnyOtherUnitAsStored",
            [](ScenarioRecord& r) { r.AreaUnits = "Cu feet"; }, false, 4, "20.0 " },
        TovakLineCase { "LoadingKgPerHa",
            [](ScenarioRecord& r) {
                r.FineLoading = 1000;
                r.FineLoadingUnits = "kg/ha";
            },
            false, 8, "0.45 " },
        TovakLineCase { "LoadingPoundsPerSquareFoot",
            [](ScenarioRecord& r) {
                r.StumpLoading = 0.1;
                r.StumpLoadingUnits = "lb/sq ft";
            },
            false, 13, "2.18 " },
        TovakLineCase { "DuffMillimetres",
            [](ScenarioRecord& r) {
                r.DuffDepth = 100;
                r.DuffDepthUnits = "mm";
            },
            false, 14, "3.94 " },
        TovakLineCase { "DuffKgPerHa",
            [](ScenarioRecord& r) {
                r.DuffDepth = 10000;
                r.DuffDepthUnits = "kg/ha";
            },
            false, 14, "0.41 " },
        TovakLineCase { "SlopeRoundsHalfAwayFromZero", [](ScenarioRecord& r) { r.Slope = 4.5; },
            false, 15, "05         " },
        TovakLineCase { "SlopeOfThreeDigits", [](ScenarioRecord& r) { r.Slope = 120; }, false, 15,
            "120         " },
        TovakLineCase { "PeriodAcresFromHectares",
            [](ScenarioRecord& r) {
                r.BurnArea = 100;
                r.AreaUnits = "Hectares";
            },
            true, 3, "0124 " },
        TovakLineCase { "WindHalfWayRoundsUp",
            [](ScenarioRecord& r) {
                r.WindSpeed[1] = 2;
                r.WindSpeed[2] = 3;
            },
            true, 16, "03 " },
        TovakLineCase { "WindMetresPerSecond",
            [](ScenarioRecord& r) {
                r.WindSpeed[1] = 2;
                r.WindSpeed[2] = 3;
                r.WindSpeedUnits = "m/s";
            },
            true, 16, "06 " },
        TovakLineCase { "WindKilometresPerHour",
            [](ScenarioRecord& r) {
                r.WindSpeed[1] = 10;
                r.WindSpeed[2] = 20;
                r.WindSpeedUnits = "km/hr";
            },
            true, 16, "09 " },
        TovakLineCase { "WindKnots",
            [](ScenarioRecord& r) {
                r.WindSpeed[1] = 4;
                r.WindSpeed[2] = 6;
                r.WindSpeedUnits = "knots";
            },
            true, 16, "06 " },
        TovakLineCase { "DurationMinutes",
            [](ScenarioRecord& r) {
                r.Duration = 90;
                r.DurationUnits = "Min";
            },
            true, 18, "90 " },
        TovakLineCase { "DurationSeconds",
            [](ScenarioRecord& r) {
                r.Duration = 150;
                r.DurationUnits = "Sec";
            },
            true, 18, "03 " },
        TovakLineCase { "OneDigitBurnMonth",
            [](ScenarioRecord& r) {
                r.BurnMonth = "1";
                r.BurnDay = "05";
                r.BurnYear = "2001";
            },
            true, 0, "  20010105 " }),
    [](const ::testing::TestParamInfo<TovakLineCase>& info) { return info.param.name; });

TEST(TovakWorkFiles, LinesWithUnitsOutsideTheirListAreLeftOut)
{
    ScenarioRecord r = ThreePeriodBurn();
    r.LargeLoadingUnits = "tons";
    r.DuffDepthUnits = "cm";
    r.WindSpeedUnits = "ft/s";
    const TovakWorkFileLines contents = TovakWorkFileContents(r);
    EXPECT_EQ(contents.site.size(), 14U);
    EXPECT_EQ(contents.run.size(), 3U * 3U + 9U);
}

TEST(TovakWorkFiles, RunFileHasThreeLinesPerPeriod)
{
    for (const std::int16_t periods : { 0, 1, 10 }) {
        ScenarioRecord r = ThreePeriodBurn();
        r.IgnitionPeriodCount = periods;
        for (int i = 1; i <= periods; ++i) {
            r.IgnitionPercent[i] = 10;
        }
        const TovakWorkFileLines contents = TovakWorkFileContents(r);
        EXPECT_EQ(contents.site.size(), 16U);
        EXPECT_EQ(contents.run.size(), 3U * periods + 10U);
        EXPECT_EQ(
            contents.run[2].substr(0, 2), (periods < 10 ? "0" : "") + std::to_string(periods));
    }
}

TEST(TovakWorkFiles, RefusedRecordsWriteNothing)
{
    ScenarioRecord badDate = ThreePeriodBurn();
    badDate.BurnDay = "3l";
    ScenarioRecord tooManyPeriods = ThreePeriodBurn();
    tooManyPeriods.IgnitionPeriodCount = 11;
    for (const ScenarioRecord& r : { badDate, tooManyPeriods }) {
        const testsupport::TempFolder folder;
        const FileStatus status = WriteTovakWorkFiles(r, folder.path());
        EXPECT_FALSE(status);
        EXPECT_FALSE(status.message.empty());
        EXPECT_FALSE(std::filesystem::exists(folder / "driftbox_set.mls"));
        EXPECT_FALSE(std::filesystem::exists(folder / "driftbox_run.mls"));
    }
}

} // namespace
} // namespace fumis
