// Folders a user's machine may hand the engine: one that cannot be written, work files that are
// folders or links to an endless device, names with blanks and accented letters. Each call must
// come back with its stop code and no result files, never hang, crash or fill memory.
#include "WorkFolder.h"
#include "tovaklib.h"

#include "WithoutRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace tovaklib::testing {
namespace {

int32_t RunIn(const std::filesystem::path& folder)
{
    const std::string path = folder.string();
    return tovakrun(path.data(), static_cast<int32_t>(path.size()));
}

void StageWorkFiles(const std::filesystem::path& folder)
{
    testsupport::WriteBytes(folder / "driftbox_set.mls", Fixture("driftbox_set.mls"));
    testsupport::WriteBytes(folder / "driftbox_run.mls", Fixture("driftbox_run.mls"));
}

bool HasResults(const std::filesystem::path& folder)
{
    return std::filesystem::exists(folder / "driftbox_tovak.mls")
        || std::filesystem::exists(folder / "semis4.mls");
}

TEST(HostileFoldersTest, WorkFilesLinkedToAnEndlessDeviceOrThatAreFoldersAreReadErrors)
{
    struct Case {
        const char* file;
        bool linkToDevice; // otherwise a folder
        int32_t expected;
    };
    for (const Case& c : { Case { "driftbox_set.mls", true, TOVAK_STOP_SET_FILE_READ },
             Case { "driftbox_run.mls", true, TOVAK_STOP_RUN_FILE_READ },
             Case { "driftbox_set.mls", false, TOVAK_STOP_SET_FILE_READ },
             Case { "driftbox_run.mls", false, TOVAK_STOP_RUN_FILE_READ } }) {
        SCOPED_TRACE(std::string(c.file) + (c.linkToDevice ? " to /dev/zero" : " a folder"));
        WorkFolder folder;
        StageWorkFiles(folder.path());
        std::filesystem::remove(folder.path() / c.file);
        if (c.linkToDevice) {
            std::filesystem::create_symlink("/dev/zero", folder.path() / c.file);
        } else {
            std::filesystem::create_directory(folder.path() / c.file);
        }
        EXPECT_EQ(RunIn(folder.path()), c.expected);
        EXPECT_FALSE(HasResults(folder.path()));
    }
}

TEST(HostileFoldersTest, ResultFilesThatAreFoldersStopTheRun)
{
    WorkFolder folder;
    StageWorkFiles(folder.path());
    std::filesystem::create_directories(folder.path() / "driftbox_tovak.mls" / "something");
    EXPECT_EQ(RunIn(folder.path()), TOVAK_STOP_RESULT_WRITE);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "semis4.mls"));
}

TEST(HostileFoldersTest, AFolderUnderAPlainFileCannotBeOpened)
{
    WorkFolder folder;
    testsupport::WriteBytes(folder.path() / "plain", "not a folder");
    EXPECT_EQ(RunIn(folder.path() / "plain" / "bin"), TOVAK_STOP_SET_FILE_OPEN);
}

TEST(HostileFoldersTest, AReadOnlyFolderStopsAtTheResultFiles)
{
    WorkFolder folder;
    StageWorkFiles(folder.path());
    testsupport::MakeReadOnlyForEveryone(folder.path());
    const int code = testsupport::RunWithoutRootPrivileges(
        [&] { return static_cast<int>(RunIn(folder.path())); });
    testsupport::MakeWritableAgain(folder.path());
    EXPECT_EQ(code, TOVAK_STOP_RESULT_WRITE);
    EXPECT_FALSE(HasResults(folder.path()));
}

TEST(HostileFoldersTest, AFolderNameWithBlanksAndAccentedLettersWorks)
{
    WorkFolder folder;
    const std::filesystem::path program = folder.path() / "Brûlage d'été 2024" / "Fumis ü";
    std::filesystem::create_directories(program);
    StageWorkFiles(program);
    EXPECT_EQ(RunIn(program), TOVAK_OK);
    EXPECT_TRUE(std::filesystem::exists(program / "driftbox_tovak.mls"));
    EXPECT_TRUE(std::filesystem::exists(program / "semis4.mls"));
}

} // namespace
} // namespace tovaklib::testing
