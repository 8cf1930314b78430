#include "scenario/WorkFiles.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace fumis {
namespace {

using testutil::TempFolder;
using testutil::WriteBytes;

std::set<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(WorkFileNames, DeletionOrderPutsEachCsvTwinAfterItsReport)
{
    const std::vector<std::string> expected = { "RPT_TSP.MLS", "RPT_TSP.csv", "RPT_PM-10.MLS",
        "RPT_PM-10.csv", "RPT_PM-2_5.MLS", "RPT_PM-2_5.csv", "RPT_LOCSTD.MLS", "RPT_LOCSTD.csv",
        "VISRPT.MLS", "VISRPT.csv", "fumis4.mls", "semis4.mls", "fumismet4.mls", "fumisrec4.mls",
        "driftbox_set.mls", "driftbox_run.mls", "driftbox_tovak.mls" };
    const auto& names = WorkFileNamesInDeletionOrder();
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), expected);
}

TEST(DeleteWorkFilesTest, DeletesEveryWorkFileAndNothingElse)
{
    TempFolder folder;
    for (const std::string& name : WorkFileNamesInDeletionOrder()) {
        WriteBytes(folder / name, "x");
    }
    // Names differ only in case from a work file: the same file to the program.
    WriteBytes(folder / "rpt_tsp.mls", "x");
    WriteBytes(folder / "FUMIS4.MLS", "x");
    for (const char* kept :
        { "FMKey.mls", "EFKey.mls", "standards.mls", "scenario.fu4", "fumis4.mls.bak" }) {
        WriteBytes(folder / kept, "x");
    }

    ASSERT_TRUE(DeleteWorkFiles(folder.path()));
    EXPECT_EQ(FilesIn(folder.path()),
        (std::set<std::string> {
            "EFKey.mls", "FMKey.mls", "fumis4.mls.bak", "scenario.fu4", "standards.mls" }));

    // Nothing to delete is no failure.
    EXPECT_TRUE(DeleteWorkFiles(folder.path()));
}

TEST(DeleteWorkFilesTest, LeavesAFolderOfAWorkFileNameAloneAndGoesOn)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "semis4.mls");
    WriteBytes(folder / "driftbox_tovak.mls", "x");
    EXPECT_TRUE(DeleteWorkFiles(folder.path()));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "semis4.mls"));
    EXPECT_FALSE(std::filesystem::exists(folder / "driftbox_tovak.mls"));
}

TEST(FindFileIgnoringCaseTest, PrefersTheExactNameThenAnyCase)
{
    TempFolder folder;
    EXPECT_EQ(FindFileIgnoringCase(folder.path(), "VISRPT.MLS"), folder / "VISRPT.MLS");
    WriteBytes(folder / "visrpt.mls", "x");
    EXPECT_EQ(FindFileIgnoringCase(folder.path(), "VISRPT.MLS"), folder / "visrpt.mls");
    WriteBytes(folder / "VISRPT.MLS", "x");
    EXPECT_EQ(FindFileIgnoringCase(folder.path(), "VISRPT.MLS"), folder / "VISRPT.MLS");
}

} // namespace
} // namespace fumis
