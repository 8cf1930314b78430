// Where the programs find their parts and keep their work files.

#include "TempFolder.h"
#include "WithoutRoot.h"

#include "scenario/ProgramFolders.h"
#include "scenario/WorkFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fumis {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

fs::path RunningTestProgram()
{
    return fs::canonical("/proc/self/exe");
}

unsigned ModeOf(const fs::path& path)
{
    struct stat status { };
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777U;
}

// Runs in another current folder for the length of a test.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder)
        : previous_(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~CurrentFolder() { fs::current_path(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path previous_;
};

class ProgramFileTest : public ::testing::Test {
protected:
    ProgramFileTest()
    {
        fs::create_directories(folder_ / "bin");
        WriteBytes(program_, "#!/bin/sh\n");
        fs::permissions(program_, fs::perms::owner_all);
        sources_.selfLink = folder_ / "no-such-link";
        sources_.askLoader = false;
    }

    TempFolder folder_;
    fs::path program_ = folder_ / "bin" / "fumis";
    ProgramFileSources sources_;
};

TEST_F(ProgramFileTest, TheSelfLinkNamesTheProgramFile)
{
    EXPECT_EQ(LocateProgramFile(ProgramFileSources {}), RunningTestProgram());
    fs::create_symlink(program_, folder_ / "self");
    sources_.selfLink = folder_ / "self";
    EXPECT_EQ(LocateProgramFile(sources_), fs::canonical(program_));
}

TEST_F(ProgramFileTest, WithoutTheSelfLinkTheLoaderNamesTheRunningProgram)
{
    sources_.askLoader = true;
    EXPECT_EQ(LocateProgramFile(sources_), RunningTestProgram());
}

TEST_F(ProgramFileTest, ACommandNameWithAFolderIsMadeAbsolute)
{
    sources_.argv0 = program_.string();
    EXPECT_EQ(LocateProgramFile(sources_), fs::canonical(program_));

    const CurrentFolder inside(folder_.path());
    sources_.argv0 = "bin/fumis";
    EXPECT_EQ(LocateProgramFile(sources_), fs::canonical(program_));
    sources_.argv0 = "./bin/../bin/fumis";
    EXPECT_EQ(LocateProgramFile(sources_), fs::canonical(program_));
}

TEST_F(ProgramFileTest, ABareCommandNameIsLookedUpOnTheSearchPathButNeverInTheCurrentFolder)
{
    sources_.argv0 = "fumis";
    sources_.searchPath = "/no/such/folder:" + (folder_ / "bin").string();
    EXPECT_EQ(LocateProgramFile(sources_), fs::canonical(program_));

    // An empty or relative entry stands for the current folder, which is never searched.
    const CurrentFolder inside(folder_ / "bin");
    for (const char* searchPath : { "", ":", ".", "bin", "/no/such/folder::" }) {
        sources_.searchPath = searchPath;
        EXPECT_EQ(LocateProgramFile(sources_), std::nullopt) << '"' << searchPath << '"';
    }
}

TEST_F(ProgramFileTest, NothingIsFoundWhenNoSourceNamesAProgramFile)
{
    for (const char* argv0 : { "", "bin/missing", "/", "fumis" }) {
        sources_.argv0 = argv0;
        EXPECT_EQ(LocateProgramFile(sources_), std::nullopt) << argv0;
    }
}

TEST(ProgramFoldersTest, EnginesBesideTheProgramMeanTheBuildTreeLayout)
{
    TempFolder bin;
    WriteBytes(bin / "libratekit.so", "");
    const ProgramFolders folders = FoldersOfProgram(bin.path());
    EXPECT_TRUE(folders.buildTree);
    EXPECT_EQ(folders.engines, bin.path());
    EXPECT_EQ(folders.data, bin.path());
}

TEST(ProgramFoldersTest, OtherwiseTheInstalledLayoutBesideTheProgramsFolder)
{
    const ProgramFolders folders = FoldersOfProgram("/opt/somewhere/bin");
    EXPECT_FALSE(folders.buildTree);
    EXPECT_EQ(folders.programFolder, fs::path("/opt/somewhere/bin"));
    EXPECT_EQ(folders.engines, fs::path("/opt/somewhere/lib/fumis"));
    EXPECT_EQ(folders.data, fs::path("/opt/somewhere/share/fumis"));
}

TEST(ProgramFoldersTest, TheBuildsProgramFolderIsFoundFromTheRunningProgram)
{
    const ProgramFoldersFound found = FindProgramFolders("");
    ASSERT_TRUE(found.folders) << found.message;
    // The test programs live outside the program folder, in the installed layout's place.
    EXPECT_EQ(found.folders->programFolder, RunningTestProgram().parent_path());
    EXPECT_EQ(FoldersOfProgram(FUMIS_PROGRAM_DIR).engines, fs::path(FUMIS_PROGRAM_DIR));
}

TEST(WorkFolderTest, PerUserWorkFolder)
{
    struct Case {
        const char* xdgStateHome;
        const char* home;
        const char* expected;
    } const cases[] = {
        { "/state", "/home/u", "/state/fumis/work" },
        { nullptr, "/home/u", "/home/u/.local/state/fumis/work" },
        { "", "/home/u", "/home/u/.local/state/fumis/work" },
        { "relative/state", "/home/u", "/home/u/.local/state/fumis/work" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserWorkFolder(c.xdgStateHome, c.home), fs::path(c.expected))
            << (c.xdgStateHome == nullptr ? "(unset)" : c.xdgStateHome);
    }
    // Without a usable HOME the account's home folder is used.
    const std::optional<fs::path> fromAccount = UserWorkFolder(nullptr, "relative");
    ASSERT_TRUE(fromAccount);
    EXPECT_TRUE(fromAccount->is_absolute());
    EXPECT_EQ(fromAccount->filename(), "work");
}

TEST(WorkFolderTest, TheDesktopProgramWorksInAWritableBuildTreeElseInTheUserFolder)
{
    TempFolder tree;
    ProgramFolders folders = FoldersOfProgram(tree.path());
    folders.buildTree = true;
    EXPECT_EQ(DesktopWorkFolder(folders), tree.path());

    const char* saved = std::getenv("XDG_STATE_HOME");
    const std::string savedValue = saved == nullptr ? "" : saved;
    ::setenv("XDG_STATE_HOME", (tree / "state").c_str(), 1);
    folders.buildTree = false;
    EXPECT_EQ(DesktopWorkFolder(folders), tree / "state" / "fumis" / "work");
    if (saved == nullptr) {
        ::unsetenv("XDG_STATE_HOME");
    } else {
        ::setenv("XDG_STATE_HOME", savedValue.c_str(), 1);
    }
}

TEST(WorkFolderTest, PreparedFoldersAreThisUsersOnly)
{
    TempFolder base;
    const fs::path work = base / "state" / "fumis" / "work";
    ASSERT_TRUE(PreparePrivateFolder(work)) << "made with its parents";
    for (const fs::path& made : { base / "state", base / "state" / "fumis", work }) {
        EXPECT_EQ(ModeOf(made), 0700U) << made;
    }

    fs::permissions(work, fs::perms::all);
    ASSERT_TRUE(PreparePrivateFolder(work)) << "an open folder is closed again";
    EXPECT_EQ(ModeOf(work), 0700U);

    WriteBytes(base / "file", "");
    fs::create_directory(base / "elsewhere");
    fs::create_directory_symlink(base / "elsewhere", base / "link");
    for (const char* name : { "file", "link" }) {
        const FileStatus refused = PreparePrivateFolder(base / name);
        EXPECT_FALSE(refused) << name;
        EXPECT_NE(refused.message.find("it is not a folder"), std::string::npos) << refused.message;
    }
}

TEST(WorkFolderTest, KeyTablesReplaceOlderCopiesButNeverWriteThroughALink)
{
    TempFolder data;
    TempFolder work;
    WriteBytes(data / "FMKey.mls", "fuel models\r\n");
    WriteBytes(data / "EFKey.mls", "emission factors\r\n");
    WriteBytes(data / "standards.mls", "standards\r\n");
    WriteBytes(work / "FMKey.mls", "older copy\r\n");

    ASSERT_TRUE(CopyKeyTables(data.path(), work.path()));
    EXPECT_EQ(ReadBytes(work / "FMKey.mls"), "fuel models\r\n");
    EXPECT_EQ(ReadBytes(work / "EFKey.mls"), "emission factors\r\n");
    EXPECT_EQ(ReadBytes(work / "standards.mls"), "standards\r\n");

    TempFolder elsewhere;
    WriteBytes(elsewhere / "target", "keep\r\n");
    fs::remove(work / "EFKey.mls");
    fs::create_symlink(elsewhere / "target", work / "EFKey.mls");
    const FileStatus linked = CopyKeyTables(data.path(), work.path());
    EXPECT_FALSE(linked);
    EXPECT_NE(linked.message.find("is not a plain file"), std::string::npos) << linked.message;
    EXPECT_TRUE(fs::is_symlink(work / "EFKey.mls"));
    EXPECT_EQ(ReadBytes(elsewhere / "target"), "keep\r\n");

    fs::remove(data / "EFKey.mls");
    const FileStatus missing = CopyKeyTables(data.path(), work.path());
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.message,
        "The file " + (data / "EFKey.mls").string() + " is missing, please reinstall.");
}

TEST(WorkFolderTest, ReadOnlyInstalledDataCanBeCopiedAgainAtTheNextRun)
{
    // Installed data is read-only, and so is its copy: the second run must still replace it,
    // as an ordinary user (root ignores the permissions).
    TempFolder data;
    TempFolder work;
    for (const char* name : { "FMKey.mls", "EFKey.mls" }) {
        WriteBytes(data / name, name);
        fs::permissions(
            data / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(data.path(), fs::perms::all);
    fs::permissions(work.path(), fs::perms::all);
    const int status = testsupport::RunWithoutRootPrivileges([&] {
        const bool first = CopyKeyTables(data.path(), work.path()).ok;
        return first && CopyKeyTables(data.path(), work.path()).ok ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(work / "EFKey.mls"), "EFKey.mls");
}

} // namespace
} // namespace fumis
