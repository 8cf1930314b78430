#include "EmissionSummary.h"
#include "WorkFolder.h"
#include "enginecommon/SummaryNumber.h"
#include "tovaklib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tovaklib {
namespace {

using testing::SplitLines;
using testing::WorkFolder;

constexpr std::size_t kHeaderLines = 6;

int32_t RunIn(const WorkFolder& folder)
{
    const std::string path = folder.path().string();
    return tovakrun(path.data(), static_cast<int32_t>(path.size()));
}

struct TableRow {
    long minutes;
    double heat;
    std::string text;
};

std::vector<TableRow> Rows(const WorkFolder& folder)
{
    std::vector<TableRow> rows;
    const std::vector<std::string> lines = SplitLines(folder.Read("driftbox_tovak.mls"));
    for (std::size_t index = kHeaderLines; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        rows.push_back({ std::strtol(line.substr(0, 7).c_str(), nullptr, 10),
            std::strtod(line.substr(12, 9).c_str(), nullptr), line });
    }
    return rows;
}

std::string SummaryValue(const WorkFolder& folder, const std::string& key)
{
    for (const std::string& line : SplitLines(folder.Read("semis4.mls"))) {
        if (line.rfind(" " + key + " =  ", 0) == 0) {
            return line.substr(9);
        }
    }
    ADD_FAILURE() << "no line " << key;
    return "";
}

TEST(TovakRun, OnePeriodRunsUntilTheHeatReleaseFallsBelowOne)
{
    WorkFolder folder;
    folder.WriteStandardWorkFiles();
    ASSERT_EQ(RunIn(folder), TOVAK_OK);

    const std::vector<TableRow> rows = Rows(folder);
    ASSERT_GT(rows.size(), 60u); // past the 120-minute ignition
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index].minutes, 2 + 2 * static_cast<long>(index));
        EXPECT_EQ(rows[index].text.size(), 78u);
    }
    EXPECT_LT(rows.back().heat, 1.0);
    for (std::size_t index = 0; index + 1 < rows.size(); ++index) {
        EXPECT_GE(rows[index].heat, 1.0) << rows[index].text;
    }

    const std::vector<std::string> summary = SplitLines(folder.Read("semis4.mls"));
    ASSERT_EQ(summary.size(), 15u);
    EXPECT_EQ(summary.back(), " rise =  0.60");
    // the end time is one step after the last row
    const float seconds = static_cast<float>((rows.back().minutes + 2) * 60);
    EXPECT_EQ(
        SummaryValue(folder, "Pfac"), enginecommon::FormatSummaryNumber(PlumeFactor(seconds)));
    EXPECT_EQ(SummaryValue(folder, "flen"), "636.149597"); // 100 m times root of 40.47 ha
}

TEST(TovakRun, DurationShorterThanTheStepGivesAnEmptyTable)
{
    WorkFolder folder;
    folder.WriteStandardWorkFiles();
    folder.ReplaceLine("driftbox_run.mls", 13, "01 ");
    ASSERT_EQ(RunIn(folder), TOVAK_OK);
    EXPECT_EQ(SplitLines(folder.Read("driftbox_tovak.mls")).size(), kHeaderLines);
    // the summary's end time is one time step: 120 seconds
    EXPECT_EQ(SummaryValue(folder, "Pfac"), enginecommon::FormatSummaryNumber(PlumeFactor(120.0f)));
}

TEST(TovakRun, TableEndsAfterTheLastStartWhenThatRowIsBelowOne)
{
    // Period 1 burns out long before period 2 starts at minute 610; the rows go on through
    // the quiet gap, but the row at 610 (period 2 not yet burning) ends the table.
    WorkFolder folder;
    folder.WriteStandardWorkFiles();
    folder.Write("driftbox_run.mls",
        testing::JoinLines({ "  20011015 ", "      1000 ", "02         ", "0050 ", "010 ", "600 ",
            "0050 ", "010 ", "000 ", "35 ", "         K ", "12 ", "10 ", "05 ", "02 ", "1440 " }));
    ASSERT_EQ(RunIn(folder), TOVAK_OK);
    const std::vector<TableRow> rows = Rows(folder);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().minutes, 610);
    EXPECT_LT(rows[250].heat, 1.0); // minute 502, inside the gap, still written
}

TEST(TovakRun, PeriodWithoutAcresContributesNothing)
{
    WorkFolder alone;
    alone.WriteStandardWorkFiles();
    ASSERT_EQ(RunIn(alone), TOVAK_OK);

    WorkFolder withEmptyPeriod;
    withEmptyPeriod.WriteStandardWorkFiles();
    withEmptyPeriod.Write("driftbox_run.mls",
        testing::JoinLines({ "  20011015 ", "      1000 ", "02         ", "0100 ", "120 ", "000 ",
            "0000 ", "030 ", "000 ", "35 ", "         K ", "12 ", "10 ", "05 ", "02 ", "1440 " }));
    ASSERT_EQ(RunIn(withEmptyPeriod), TOVAK_OK);
    EXPECT_EQ(withEmptyPeriod.Read("driftbox_tovak.mls"), alone.Read("driftbox_tovak.mls"));
    EXPECT_EQ(withEmptyPeriod.Read("semis4.mls"), alone.Read("semis4.mls"));
}

// A one-period run file for one period of the three-period fixture.
std::string SinglePeriodRun(const char* acres, const char* minutes)
{
    return testing::JoinLines({ "  20011015 ", "      1000 ", "01         ", acres, minutes, "000 ",
        "35 ", "         K ", "12 ", "10 ", "05 ", "02 ", "1440 " });
}

TEST(TovakRun, SummaryDescribesEveryPeriod)
{
    WorkFolder burn;
    burn.WriteStandardWorkFiles("driftbox_run_three_periods.mls");
    ASSERT_EQ(RunIn(burn), TOVAK_OK);

    const std::pair<const char*, const char*> periods[]
        = { { "0040 ", "060 " }, { "0030 ", "060 " }, { "0030 ", "045 " } };
    double consumedPerHectare = 0;
    double tsp = 0;
    std::string firstAloneTable;
    for (const auto& [acres, minutes] : periods) {
        WorkFolder alone;
        alone.WriteStandardWorkFiles();
        alone.Write("driftbox_run.mls", SinglePeriodRun(acres, minutes));
        ASSERT_EQ(RunIn(alone), TOVAK_OK);
        consumedPerHectare += std::stod(SummaryValue(alone, "BTFC"));
        tsp += std::stod(SummaryValue(alone, "TETP"));
        if (firstAloneTable.empty()) {
            firstAloneTable = alone.Read("driftbox_tovak.mls");
        }
    }
    EXPECT_NEAR(
        std::stod(SummaryValue(burn, "BTFC")), consumedPerHectare, consumedPerHectare * 1e-6);
    EXPECT_NEAR(std::stod(SummaryValue(burn, "TETP")), tsp, tsp * 1e-6);

    // Before period 2 starts at minute 90 the rows are period 1's alone.
    const auto burnLines = SplitLines(burn.Read("driftbox_tovak.mls"));
    const auto aloneLines = SplitLines(firstAloneTable);
    for (std::size_t index = kHeaderLines; index < kHeaderLines + 44; ++index) {
        EXPECT_EQ(burnLines.at(index), aloneLines.at(index));
    }
    EXPECT_NE(burnLines.at(kHeaderLines + 45), aloneLines.at(kHeaderLines + 45));
}

// How a work file is spoiled, and the stop code it must give.
struct StopCase {
    const char* name;
    int32_t code;
    void (*spoil)(const WorkFolder&);
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

class StopCodes : public ::testing::TestWithParam<StopCase> { };

TEST_P(StopCodes, RemoveStaleResultsAndReturn)
{
    WorkFolder folder;
    folder.WriteStandardWorkFiles();
    folder.Write("driftbox_tovak.mls", "stale table\r\n");
    folder.Write("semis4.mls", " BTFC =  1.00000000\r\n");
    GetParam().spoil(folder);

    EXPECT_EQ(RunIn(folder), GetParam().code);
    // no result file is left (a folder in the table's place is no table)
    EXPECT_FALSE(std::filesystem::is_regular_file(folder / "driftbox_tovak.mls"));
    EXPECT_FALSE(folder.Exists("semis4.mls"));

    // The process and the library go on: the next call with sound files succeeds.
    WorkFolder next;
    next.WriteStandardWorkFiles();
    EXPECT_EQ(RunIn(next), TOVAK_OK);
    EXPECT_TRUE(next.Exists("semis4.mls"));
}

INSTANTIATE_TEST_SUITE_P(EachCode, StopCodes,
    ::testing::Values(
        StopCase { "SiteFileMissing", TOVAK_STOP_SET_FILE_OPEN,
            [](const WorkFolder& f) { std::filesystem::remove(f / "driftbox_set.mls"); } },
        StopCase { "SiteCodeLeftAligned", TOVAK_STOP_SET_FILE_READ,
            [](const WorkFolder& f) { f.ReplaceLine("driftbox_set.mls", 1, "WO         "); } },
        StopCase { "SiteFileShort", TOVAK_STOP_SET_FILE_READ,
            [](const WorkFolder& f) { f.KeepLines("driftbox_set.mls", 10); } },
        StopCase { "RunFileMissing", TOVAK_STOP_RUN_FILE_OPEN,
            [](const WorkFolder& f) { std::filesystem::remove(f / "driftbox_run.mls"); } },
        StopCase { "RunFileShort", TOVAK_STOP_RUN_FILE_READ,
            [](const WorkFolder& f) { f.KeepLines("driftbox_run.mls", 12); } },
        StopCase { "RunPeriodCountTwelve", TOVAK_STOP_RUN_FILE_READ,
            [](const WorkFolder& f) { f.ReplaceLine("driftbox_run.mls", 3, "12         "); } },
        StopCase { "TableCannotBeWritten", TOVAK_STOP_RESULT_WRITE,
            [](const WorkFolder& f) {
                // a folder in the table's place, with something in it, cannot be replaced
                std::filesystem::remove(f / "driftbox_tovak.mls");
                std::filesystem::create_directory(f / "driftbox_tovak.mls");
                f.Write("driftbox_tovak.mls/keep", "x");
            } }),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(TovakRun, DropsTrailingBlanksOfThePathAndReadsOnlyItsLength)
{
    WorkFolder folder;
    folder.WriteStandardWorkFiles();
    const std::string path = folder.path().string() + "   ";
    const std::string withJunk = path + "/elsewhere";
    EXPECT_EQ(tovakrun(withJunk.data(), static_cast<int32_t>(path.size())), TOVAK_OK);
    EXPECT_TRUE(folder.Exists("driftbox_tovak.mls"));
}

} // namespace
} // namespace tovaklib
