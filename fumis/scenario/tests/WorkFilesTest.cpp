#include "scenario/WorkFiles.h"

#include "TempFolder.h"
#include "WithoutRoot.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace fumis {
namespace {

using testsupport::TempFolder;
using testsupport::WriteBytes;

std::set<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The work files as the program documents them, in the order they are deleted: each dispersion
// report followed by its CSV twin, then the engine and production files.
const std::vector<std::string> kWorkFilesInDeletionOrder
    = { "RPT_TSP.MLS", "RPT_TSP.csv", "RPT_PM-10.MLS", "RPT_PM-10.csv", "RPT_PM-2_5.MLS",
          "RPT_PM-2_5.csv", "RPT_LOCSTD.MLS", "RPT_LOCSTD.csv", "VISRPT.MLS", "VISRPT.csv",
          "RPT_HOURLY.csv", "fumis4.mls", "semis4.mls", "fumismet4.mls", "fumisrec4.mls",
          "driftbox_set.mls", "driftbox_run.mls", "driftbox_tovak.mls" };

TEST(DeleteWorkFilesTest, DeletesEveryWorkFileAndNothingElse)
{
    TempFolder folder;
    for (const std::string& name : kWorkFilesInDeletionOrder) {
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

TEST(DeleteWorkFilesTest, InAFolderThatCannotBeChangedKeepsGoingAndNamesEveryFileInOrder)
{
    TempFolder folder;
    for (const std::string& name : kWorkFilesInDeletionOrder) {
        WriteBytes(folder / name, "x");
    }
    testsupport::MakeReadOnlyForEveryone(folder.path());
    // The child reports: 0 refused, naming every file in the deletion order; 1 deleted anyway;
    // 2 refused with a file missing from the message or out of order.
    const int outcome = testsupport::RunWithoutRootPrivileges([&] {
        const FileStatus status = DeleteWorkFiles(folder.path());
        if (status) {
            return 1;
        }
        std::size_t from = 0;
        for (const std::string& name : kWorkFilesInDeletionOrder) {
            from = status.message.find((folder / name).string() + ": Permission denied", from);
            if (from == std::string::npos) {
                return 2;
            }
        }
        return 0;
    });
    testsupport::MakeWritableAgain(folder.path());
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(FilesIn(folder.path()).size(), kWorkFilesInDeletionOrder.size());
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
