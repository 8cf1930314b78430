// The scenario files in examples/ are written from the records below, so they are valid by
// construction. Each test checks that the file holds exactly what the writer makes of its
// record and that it reads back without error. After changing a record (or the writer), run
//   FUMIS_UPDATE_EXAMPLES=1 build/tests/fumis_scenario_tests --gtest_filter='ExampleScenarios*'
// to rewrite the files.

#include "scenario/ScenarioFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace fumis {
namespace {

ScenarioRecord Defaults()
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    return r;
}

void SetBurnDate(ScenarioRecord& r, const char* month, const char* day, const char* year)
{
    r.BurnMonth = month;
    r.BurnDay = day;
    r.BurnYear = year;
    r.BurnDate = r.BurnMonth + "/" + r.BurnDay + "/" + r.BurnYear;
}

void AddReceptor(
    ScenarioRecord& r, const char* name, double distance, const char* units, std::int16_t direction)
{
    const auto i = static_cast<std::size_t>(++r.ReceptorCount);
    r.ReceptorName[i] = name;
    r.ReceptorDistance[i] = distance;
    r.ReceptorDistanceUnits[i] = units;
    r.ReceptorDirection[i] = direction;
}

// The default classic broadcast burn, as File/New leaves it.
ScenarioRecord ClassicBroadcast()
{
    return Defaults();
}

ScenarioRecord ClassicPile()
{
    ScenarioRecord r = Defaults();
    r.BurnName = "Landing piles unit 7";
    SetBurnDate(r, "11", "15", "2024");
    r.BurnType = "PILED";
    r.FuelType = "WOODY";
    r.BurnArea = 1500;
    r.AreaUnits = "Cu feet";
    r.NumPiles = 10;
    r.Duration = 6;
    r.Intensity = 150;
    AddReceptor(r, "Pine Flat", 3, "mi", 12);
    return r;
}

ScenarioRecord NewBroadcast()
{
    ScenarioRecord r = Defaults();
    r.CalcType = "NewFumis";
    r.BurnName = "Sugar Creek underburn";
    SetBurnDate(r, "5", "02", "2025");
    r.FuelModel = "G";
    r.FineLoading = 1.5;
    r.SmallLoading = 2.5;
    r.LargeLoading = 3;
    r.VeryLargeLoading = 4;
    r.ExtraLargeLoading = 5;
    r.StumpLoading = 1;
    r.DuffDepth = 1.5;
    r.BurnArea = 100;
    r.Duration = 5;
    r.WindSpeed[1] = 2;
    r.WindSpeed[2] = 8;
    r.WindSpeed[3] = 2;
    AddReceptor(r, "Ridgeville", 8, "mi", 11);
    AddReceptor(r, "Camp Creek", 12, "km", 5);
    return r;
}

ScenarioRecord NewPile()
{
    ScenarioRecord r = Defaults();
    r.CalcType = "NewFumis";
    r.BurnName = "Thinning piles north";
    SetBurnDate(r, "1", "20", "2025");
    r.BurnType = "PILED";
    r.FuelModel = "J";
    r.BurnArea = 300;
    r.AreaUnits = "Cu yards";
    r.NumPiles = 25;
    r.Duration = 8;
    r.StabilityType = "PG Stability";
    r.Stability[1] = 3;
    r.Stability[2] = 5;
    r.MixingHeight = 2500;
    r.MixingHeightUnits = "ft";
    AddReceptor(r, "Mill Town", 5, "mi", 9);
    return r;
}

// A production-model burn with three ignition periods, three receptors and every standard
// chosen, the local one a PM-10 standard of 50.
ScenarioRecord TovakThreePeriods()
{
    ScenarioRecord r = Defaults();
    r.CalcType = "Tovak";
    r.CompareToTSP = kTrue;
    r.CompareToPM10 = kTrue;
    r.CompareToPM25 = kTrue;
    r.CompareToLocal = kTrue;
    r.LocalStdPollutant = 2;
    r.LocalStdValue = 50.0f;
    r.BurnName = "Clearcut 12 broadcast";
    SetBurnDate(r, "10", "05", "2024");
    r.FuelModel = "G";
    r.FineLoading = 2;
    r.SmallLoading = 4;
    r.LargeLoading = 6;
    r.VeryLargeLoading = 10;
    r.ExtraLargeLoading = 12;
    r.StumpLoading = 3;
    r.DuffDepth = 2;
    r.BurnArea = 40;
    r.Duration = 5;
    r.Region = "Western Oregon";
    r.Ownership = "Private";
    r.Latitude = 44.52;
    r.Longitude = 122.91;
    r.HarvestMonth = 9;
    r.HarvestYear = 2022;
    r.SnowOffMonth = 4;
    r.Species = "Douglas Fir";
    r.MoistureMethod = "Adjusted KALDR";
    r.Slope = 35;
    r.Moisture10 = 14;
    r.Moisture1000 = 32;
    r.DaysSinceRain = 9;
    r.IgnitionHour = "10";
    r.IgnitionMinute = "30";
    const double periods[3][3] = { { 30, 10, 30 }, { 45, 15, 30 }, { 60, 20, 40 } };
    for (const auto& period : periods) {
        const auto i = static_cast<std::size_t>(++r.IgnitionPeriodCount);
        r.IgnitionDuration[i] = period[0];
        r.IgnitionWait[i] = period[1];
        r.IgnitionPercent[i] = period[2];
    }
    r.WindSpeed[1] = 3;
    r.WindSpeed[2] = 12;
    r.WindSpeed[3] = 3;
    r.WindDirection[1] = 13;
    r.WindDirection[2] = 16;
    AddReceptor(r, "Alsea", 6, "mi", 7);
    AddReceptor(r, "Summit", 15, "km", 8);
    AddReceptor(r, "Philomath", 20, "mi", 6);
    return r;
}

struct Example {
    const char* fileName;
    std::function<ScenarioRecord()> make;
};

const Example kExamples[] = {
    { "classic-broadcast.fu4", ClassicBroadcast },
    { "classic-pile.fu4", ClassicPile },
    { "new-broadcast.fu4", NewBroadcast },
    { "new-pile.fu4", NewPile },
    { "tovak-three-periods.fu4", TovakThreePeriods },
};

std::filesystem::path ExamplesFolder()
{
    return std::filesystem::path(FUMIS_SOURCE_DIR) / "examples";
}

TEST(ExampleScenarios, HoldWhatTheWriterMakesOfTheirRecords)
{
    const bool update = std::getenv("FUMIS_UPDATE_EXAMPLES") != nullptr;
    for (const Example& example : kExamples) {
        const std::filesystem::path path = ExamplesFolder() / example.fileName;
        const ScenarioRecord record = example.make();
        if (update) {
            ASSERT_TRUE(WriteScenarioFile(record, path)) << example.fileName;
        }
        const ScenarioFileText expected = FormatScenarioFile(record);
        ASSERT_TRUE(expected.status) << expected.status.message;
        EXPECT_EQ(testsupport::ReadBytes(path), expected.text)
            << example.fileName << " is out of date; see the top of this file";
    }
}

TEST(ExampleScenarios, ReadBackIntoTheRecordsTheyCameFrom)
{
    for (const Example& example : kExamples) {
        ScenarioRecord read = Defaults();
        const FileStatus status = ReadScenarioFile(ExamplesFolder() / example.fileName, read);
        ASSERT_TRUE(status) << example.fileName << ": " << status.message;
        // What was read writes the same file again: every saved field came back.
        EXPECT_EQ(FormatScenarioFile(read).text, FormatScenarioFile(example.make()).text)
            << example.fileName;
    }
}

TEST(ExampleScenarios, TheTovakExampleChoosesEveryStandardAndThreePeriods)
{
    ScenarioRecord read = Defaults();
    ASSERT_TRUE(ReadScenarioFile(ExamplesFolder() / "tovak-three-periods.fu4", read));
    EXPECT_EQ(read.CalcType, "Tovak");
    for (Flag chosen :
        { read.CompareToTSP, read.CompareToPM10, read.CompareToPM25, read.CompareToLocal }) {
        EXPECT_EQ(chosen, kTrue);
    }
    EXPECT_EQ(read.IgnitionPeriodCount, 3);
    EXPECT_EQ(read.ReceptorCount, 3);
    double percent = 0.0;
    for (std::size_t i = 1; i <= 3; ++i) {
        percent += read.IgnitionPercent[i];
    }
    EXPECT_EQ(percent, 100.0);
}

} // namespace
} // namespace fumis
