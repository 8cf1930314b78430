#include "WorkFiles.h"
#include "FieldText.h"
#include "WorkFolder.h"
#include "tovaklib.h"

#include <gtest/gtest.h>

#include <optional>

namespace tovaklib {
namespace {

using testing::WorkFolder;

TEST(WorkFiles, ReadsTheStandardFixtures)
{
    WorkFolder folder;
    folder.WriteStandardWorkFiles();
    RunInput input;
    ASSERT_EQ(getrec(folder.path().string(), input), TOVAK_OK);

    EXPECT_EQ(input.periodCount, 1);
    EXPECT_EQ(input.timeStepMinutes, 2);
    EXPECT_EQ(input.endMinutes, 1440);
    EXPECT_FLOAT_EQ(input.totalAreaAcres, 100.0f);
    const PeriodRecord& period = input.periods[0];
    EXPECT_EQ(period.region, "WO");
    EXPECT_EQ(period.ownership, ' '); // "N", National Forest Systems
    EXPECT_EQ(period.latitude, 45);
    EXPECT_EQ(period.harvestYear, "99");
    EXPECT_EQ(period.harvestMonth, "05");
    EXPECT_EQ(period.snowOffMonth, "04");
    EXPECT_EQ(period.species, 'D');
    EXPECT_EQ(period.loading, (std::array<float, 6> { 1.5f, 3.0f, 6.0f, 12.0f, 20.0f, 4.0f }));
    EXPECT_FLOAT_EQ(period.duffDepth, 1.5f);
    EXPECT_EQ(period.slope, 20);
    EXPECT_EQ(period.year, 2001);
    EXPECT_EQ(period.month, 10);
    EXPECT_EQ(period.day, 15);
    EXPECT_EQ(period.area, 100);
    EXPECT_EQ(period.duration, 120);
    EXPECT_EQ(period.moisture1000, 35);
    EXPECT_EQ(period.moistureMethod, 'K');
    EXPECT_EQ(period.moisture10, 12);
    EXPECT_EQ(period.daysSinceRain, 10);
    EXPECT_EQ(period.windSpeed, 5);
    EXPECT_EQ(input.start[0], 0);
}

TEST(WorkFiles, BuildsOneRecordPerPeriodWithStartTimes)
{
    WorkFolder folder;
    folder.WriteStandardWorkFiles("driftbox_run_three_periods.mls");
    RunInput input;
    ASSERT_EQ(getrec(folder.path().string(), input), TOVAK_OK);
    ASSERT_EQ(input.periodCount, 3);
    EXPECT_EQ(input.periods[0].area, 40);
    EXPECT_EQ(input.periods[1].area, 30);
    EXPECT_EQ(input.periods[2].duration, 45);
    // start[i] = start[i-1] + duration and wait of period i-1
    EXPECT_EQ(input.start[0], 0);
    EXPECT_EQ(input.start[1], 90);
    EXPECT_EQ(input.start[2], 180);
    EXPECT_EQ(input.periods[2].region, "WO");
    EXPECT_EQ(input.periods[2].moistureMethod, 'K');
}

// One line of a work file replaced, and what the engine makes of it.
struct LineCase {
    const char* name;
    const char* file;
    std::size_t line;
    const char* text;
    int32_t code;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorkFileLine : public ::testing::TestWithParam<LineCase> { };

TEST_P(WorkFileLine, GivesItsStopCode)
{
    const LineCase& c = GetParam();
    WorkFolder folder;
    folder.WriteStandardWorkFiles();
    folder.ReplaceLine(c.file, c.line, c.text);
    RunInput input;
    EXPECT_EQ(getrec(folder.path().string(), input), c.code);
}

INSTANTIATE_TEST_SUITE_P(Codes, WorkFileLine,
    ::testing::Values(
        LineCase { "RegionOtherWrittenAsEO", "driftbox_set.mls", 1, "        EO ", 0 },
        LineCase { "RegionWC", "driftbox_set.mls", 1, "        WC ", 0 },
        // left-aligned, the last two of the ten columns are blanks
        LineCase { "RegionLeftAligned", "driftbox_set.mls", 1, "WO", 50 },
        LineCase { "RegionUnknown", "driftbox_set.mls", 1, "        XX ", 50 },
        LineCase { "OwnershipLeftAlignedReadsBlank", "driftbox_set.mls", 2, "N", 0 },
        LineCase { "OwnershipUnknown", "driftbox_set.mls", 2, "         X ", 50 },
        LineCase { "SpeciesLeftAligned", "driftbox_set.mls", 8, "D", 50 },
        LineCase { "SpeciesUnknown", "driftbox_set.mls", 8, "         Q ", 50 },
        LineCase { "HarvestNotANumber", "driftbox_set.mls", 6, "      9X05 ", 50 },
        LineCase { "SnowOffNotANumber", "driftbox_set.mls", 7, "        N  ", 50 },
        LineCase { "LatitudeNotANumber", "driftbox_set.mls", 3, "45,78 ", 50 },
        LineCase { "LoadingWithExponent", "driftbox_set.mls", 9, "1.5E0 ", 0 },
        LineCase { "LoadingNotANumber", "driftbox_set.mls", 11, "six ", 50 },
        LineCase { "SlopeWithPoint", "driftbox_set.mls", 16, "20.5       ", 50 },
        LineCase { "BeyondColumnTenIgnored", "driftbox_set.mls", 16, "20        junk", 0 },
        LineCase { "DateNotANumber", "driftbox_run.mls", 1, "  2001Oc15 ", 80 },
        LineCase { "PeriodCountZero", "driftbox_run.mls", 3, "00         ", 80 },
        LineCase { "PeriodCountEleven", "driftbox_run.mls", 3, "11         ", 80 },
        LineCase { "PeriodAreaNotANumber", "driftbox_run.mls", 4, "01OO ", 80 },
        LineCase { "MethodUnknown", "driftbox_run.mls", 8, "         X ", 80 },
        LineCase { "MethodLeftAligned", "driftbox_run.mls", 8, "K", 80 },
        LineCase { "MethodAdjusted", "driftbox_run.mls", 8, "         A ", 0 },
        LineCase { "TimeStepZero", "driftbox_run.mls", 12, "00 ", 80 },
        LineCase { "TimeStepNegative", "driftbox_run.mls", 12, "-2 ", 80 }),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(WorkFiles, MapsOwnershipLetters)
{
    const std::pair<const char*, char> cases[]
        = { { "         N ", ' ' }, { "         O ", 'F' }, { "         S ", 'S' },
              { "         P ", 'P' }, { "         F ", 'F' }, { "           ", ' ' } };
    for (const auto& [line, code] : cases) {
        WorkFolder folder;
        folder.WriteStandardWorkFiles();
        folder.ReplaceLine("driftbox_set.mls", 2, line);
        RunInput input;
        ASSERT_EQ(getrec(folder.path().string(), input), TOVAK_OK) << line;
        EXPECT_EQ(input.periods[0].ownership, code) << line;
    }
}

TEST(WorkFiles, KeepsNeverAsSnowOffMonth99AndBlankNumbersAsZero)
{
    WorkFolder folder;
    folder.WriteStandardWorkFiles();
    folder.ReplaceLine("driftbox_set.mls", 7, "        99 ");
    folder.ReplaceLine("driftbox_set.mls", 16, "");
    RunInput input;
    ASSERT_EQ(getrec(folder.path().string(), input), TOVAK_OK);
    EXPECT_EQ(input.periods[0].snowOffMonth, "99");
    EXPECT_EQ(input.periods[0].slope, 0);
}

TEST(WorkFiles, MissingLinesAndFilesGiveTheirFilesCodes)
{
    RunInput input;
    {
        WorkFolder folder;
        folder.WriteStandardWorkFiles();
        folder.KeepLines("driftbox_set.mls", 15);
        EXPECT_EQ(getrec(folder.path().string(), input), TOVAK_STOP_SET_FILE_READ);
    }
    {
        WorkFolder folder;
        folder.WriteStandardWorkFiles();
        folder.KeepLines("driftbox_run.mls", 12);
        EXPECT_EQ(getrec(folder.path().string(), input), TOVAK_STOP_RUN_FILE_READ);
    }
    {
        WorkFolder folder;
        folder.WriteStandardWorkFiles();
        std::filesystem::remove(folder / "driftbox_set.mls");
        EXPECT_EQ(getrec(folder.path().string(), input), TOVAK_STOP_SET_FILE_OPEN);
    }
    {
        WorkFolder folder;
        folder.WriteStandardWorkFiles();
        std::filesystem::remove(folder / "driftbox_run.mls");
        EXPECT_EQ(getrec(folder.path().string(), input), TOVAK_STOP_RUN_FILE_OPEN);
    }
}

TEST(FieldText, ReadsNumbersWithBlanksIgnored)
{
    EXPECT_EQ(ReadWholeNumber("          "), 0);
    EXPECT_EQ(ReadWholeNumber("  0100 "), 100);
    EXPECT_EQ(ReadWholeNumber(" - 1 2"), -12);
    EXPECT_EQ(ReadWholeNumber("+7"), 7);
    EXPECT_EQ(ReadWholeNumber("1.0"), std::nullopt);
    EXPECT_EQ(ReadWholeNumber("-"), std::nullopt);
    EXPECT_EQ(ReadWholeNumber("9999999999"), std::nullopt);
    EXPECT_EQ(ReadReal("45.78 "), 45.78f);
    EXPECT_EQ(ReadReal("  100"), 100.0f);
    EXPECT_EQ(ReadReal("-1.5D2"), -150.0f);
    EXPECT_EQ(ReadReal(".5"), 0.5f);
    EXPECT_EQ(ReadReal("inf"), std::nullopt);
    EXPECT_EQ(ReadReal("1E99"), std::nullopt);
    EXPECT_EQ(ReadReal("1.5E"), std::nullopt);
    EXPECT_EQ(ReadReal("0x10"), std::nullopt);
    EXPECT_EQ(TextField("WO", 2), "  ");
    EXPECT_EQ(TextField("        WO XX", 2), "WO");
}

} // namespace
} // namespace tovaklib
