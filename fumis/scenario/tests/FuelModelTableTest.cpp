#include "scenario/FuelModelTable.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fumis {
namespace {

using testsupport::TempFolder;
using testsupport::WriteBytes;

constexpr std::string_view kLetters = "ABCDEFGHIJKLNOPQRSTU";

// A well-formed FMKey.mls: model C is the worked example (12.5 t/ha, fine share 0.20); every
// other model's total loading is its row number.
std::vector<std::string> ValidTableLines()
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const std::string letter(1, kLetters[i]);
        const std::string loading = letter == "C" ? "12.5" : std::to_string(i + 1);
        lines.push_back(letter + " 'Model " + letter + ", with a comma' " + loading);
        lines.push_back(letter + " 0.20 0.30 0.10 0.10 0.20 .050 .050");
        lines.push_back(letter + " 0.9 0.8 0.7 0.6 0.5 0.4 extra values ignored");
        lines.push_back(letter + " 0.8 0.8 0.8 0.8 0.2 0.5");
        lines.push_back(letter + " 1 2 3 4 5 6");
        lines.push_back(letter + " 0.2 0.2 0.2 0.2 0.8 0.5");
        lines.push_back(letter + " 7 8 9 10 1 2");
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines, std::string_view end)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += end;
    }
    return text;
}

TEST(LoadFuelModelTableTest, ReadsTheWorkedExampleAndEveryModel)
{
    TempFolder folder;
    auto lines = ValidTableLines();
    lines.push_back("lines after the table are not read");
    WriteBytes(folder / "FMKey.mls", Join(lines, "\r\n"));

    ScenarioRecord record;
    PrepareRecordAtStartup(record);
    const FuelModelTableLoad load = LoadFuelModelTable(record, folder.path());
    ASSERT_EQ(load.status, FuelModelTableStatus::Loaded) << load.message;
    EXPECT_TRUE(load.message.empty());
    EXPECT_EQ(record.HelpContextId, help::kMainWindow);

    // Model C, row 3: 12.5 x 0.20 in the fine column.
    EXPECT_DOUBLE_EQ(record.FuelModelTable[3][1], 2.5);
    EXPECT_DOUBLE_EQ(record.FuelModelTable[3][2], 3.75);
    EXPECT_DOUBLE_EQ(record.FuelModelTable[3][6], 0.625); // ".050" read by the leading-number rule
    EXPECT_DOUBLE_EQ(record.FuelModelTable[3][7], 0.625); // stumps, the seventh share
    // Model U, row 20, total loading 20 (the file has no model M).
    EXPECT_DOUBLE_EQ(record.FuelModelTable[20][1], 4.0);
    EXPECT_DOUBLE_EQ(record.FuelModelTable[20][5], 4.0);
}

TEST(LoadFuelModelTableTest, FollowsTheLeadingNumberRuleAndAcceptsLfLines)
{
    TempFolder folder;
    auto lines = ValidTableLines();
    lines[0] = "A 'Blanks inside' 1 2.5 t/ha"; // blanks are skipped: 12.5
    lines[1] = "A\t0.20 0.30 0.1x 0.10 0.20 .050 .050"; // a tab before, text after a number
    lines[7] = "B no apostrophe 3"; // the rest of the line from its second character: no number
    WriteBytes(folder / "FMKey.mls", Join(lines, "\n"));

    ScenarioRecord record;
    const FuelModelTableLoad load = LoadFuelModelTable(record, folder.path());
    // Model B's first line has no leading number after its letter: the file is damaged.
    EXPECT_EQ(load.status, FuelModelTableStatus::Damaged);

    lines[7] = "B 7.5";
    WriteBytes(folder / "FMKey.mls", Join(lines, "\n"));
    ASSERT_EQ(LoadFuelModelTable(record, folder.path()).status, FuelModelTableStatus::Loaded);
    EXPECT_DOUBLE_EQ(record.FuelModelTable[1][1], 2.5);
    EXPECT_DOUBLE_EQ(record.FuelModelTable[1][3], 1.25);
    EXPECT_DOUBLE_EQ(record.FuelModelTable[2][1], 1.5);
}

TEST(LoadFuelModelTableTest, AMissingFileAsksForReinstalling)
{
    TempFolder folder;
    ScenarioRecord record;
    PrepareRecordAtStartup(record);
    const FuelModelTableLoad load = LoadFuelModelTable(record, folder.path());
    EXPECT_EQ(load.status, FuelModelTableStatus::Missing);
    EXPECT_EQ(load.message,
        "The file " + (folder / "FMKey.mls").string() + " is missing, please reinstall.");
    EXPECT_EQ(record.HelpContextId, help::kMissingFile);
}

TEST(LoadFuelModelTableTest, ADamagedFileAsksForReinstallingAndChangesNoLoading)
{
    const std::pair<const char*, std::function<void(std::vector<std::string>&)>> damages[] = {
        { "139 lines", [](auto& lines) { lines.pop_back(); } },
        { "empty", [](auto& lines) { lines.clear(); } },
        { "share that is no number",
            [](auto& lines) { lines[29] = "E 0.20 0.30 abcd 0.10 0.20 .050 .050"; } },
        { "share columns cut short", [](auto& lines) { lines[29] = "E 0.20 0.30"; } },
        { "loading that is no number", [](auto& lines) { lines[28] = "E 'Model E' heavy"; } },
        { "model out of step", [](auto& lines) { lines[10] = "C 0.8 0.8 0.8 0.8 0.2 0.5"; } },
        { "empty line in a model", [](auto& lines) { lines[139] = ""; } },
    };
    for (const auto& [what, damage] : damages) {
        TempFolder folder;
        auto lines = ValidTableLines();
        damage(lines);
        WriteBytes(folder / "FMKey.mls", Join(lines, "\r\n"));

        ScenarioRecord record;
        record.FuelModelTable[1][1] = 42.0;
        const FuelModelTableLoad load = LoadFuelModelTable(record, folder.path());
        EXPECT_EQ(load.status, FuelModelTableStatus::Damaged) << what;
        EXPECT_EQ(load.message,
            "The file " + (folder / "FMKey.mls").string() + " is damaged, please reinstall.")
            << what;
        EXPECT_EQ(record.HelpContextId, help::kMissingFile) << what;
        EXPECT_EQ(record.FuelModelTable[1][1], 42.0) << what;
    }
}

TEST(LoadFuelModelTableTest, AnUnreadableFileIsDamaged)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "FMKey.mls");
    ScenarioRecord record;
    EXPECT_EQ(LoadFuelModelTable(record, folder.path()).status, FuelModelTableStatus::Damaged);
}

} // namespace
} // namespace fumis

namespace fumis {
namespace {

// The table shipped in the program folder must load as it stands.
TEST(LoadFuelModelTableTest, TheShippedTableLoads)
{
    if (!std::filesystem::exists(std::filesystem::path(FUMIS_PROGRAM_DIR) / "FMKey.mls")) {
        GTEST_SKIP() << "no FMKey.mls in the program folder yet";
    }
    ScenarioRecord record;
    const FuelModelTableLoad load = LoadFuelModelTable(record, FUMIS_PROGRAM_DIR);
    ASSERT_EQ(load.status, FuelModelTableStatus::Loaded) << load.message;
    for (std::size_t model = 1; model <= kFuelModelCount; ++model) {
        double total = 0.0;
        for (std::size_t column = 1; column <= kFuelClassCount; ++column) {
            EXPECT_GE(record.FuelModelTable[model][column], 0.0);
            total += record.FuelModelTable[model][column];
        }
        EXPECT_GT(total, 0.0) << "model row " << model;
    }
}

} // namespace
} // namespace fumis
