// Folders a user's machine may hand the engine: one that cannot be written, work files that are
// folders or links to an endless device, names with blanks and accented letters. Each call must
// come back with its result code and no summary, never hang, crash or fill memory.
#include "EngineTestSupport.h"

#include "WithoutRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace ratekit::testing {
namespace {

using HostileFoldersTest = FreshEngine;

int32_t runEngineIn(const std::filesystem::path& path, std::string calcType)
{
    std::string folder = path.string();
    return calcer(calcType.data(), folder.data(), static_cast<int32_t>(calcType.size()),
        static_cast<int32_t>(folder.size()));
}

TEST_F(HostileFoldersTest, FilesLinkedToAnEndlessDeviceAreRefusedWithTheirCode)
{
    struct Case {
        const char* linkedFile;
        RatekitResult expected;
    };
    for (const Case& c : { Case { "fumis4.mls", RATEKIT_INPUT_UNREADABLE },
             Case { "FMKey.mls", RATEKIT_FUEL_MODEL_TABLE_BAD },
             Case { "EFKey.mls", RATEKIT_FACTOR_TABLE_BAD } }) {
        SCOPED_TRACE(c.linkedFile);
        folder.stageKeyTables();
        folder.Write("fumis4.mls", kDefaultClassicInput);
        std::filesystem::remove(folder.path() / c.linkedFile);
        std::filesystem::create_symlink("/dev/zero", folder.path() / c.linkedFile);
        EXPECT_EQ(folder.runEngine("ClassicFumis"), c.expected);
        EXPECT_FALSE(folder.Exists("semis4.mls"));
        std::filesystem::remove(folder.path() / c.linkedFile);
    }
}

TEST_F(HostileFoldersTest, WorkFilesThatAreFoldersAreRefusedWithTheirCode)
{
    folder.Write("fumis4.mls", kDefaultClassicInput);
    std::filesystem::create_directories(folder.path() / "semis4.mls" / "something");
    EXPECT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUMMARY_NOT_WRITTEN);

    std::filesystem::remove_all(folder.path() / "semis4.mls");
    std::filesystem::remove(folder.path() / "fumis4.mls");
    std::filesystem::create_directory(folder.path() / "fumis4.mls");
    EXPECT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_INPUT_UNREADABLE);
    EXPECT_FALSE(folder.Exists("semis4.mls"));
}

TEST_F(HostileFoldersTest, AFolderUnderAPlainFileIsRefused)
{
    folder.Write("plain", "not a folder");
    EXPECT_EQ(
        runEngineIn(folder.path() / "plain" / "bin", "ClassicFumis"), RATEKIT_SUMMARY_NOT_WRITTEN);
}

TEST_F(HostileFoldersTest, AReadOnlyFolderLeavesNoSummary)
{
    folder.Write("fumis4.mls", kDefaultClassicInput);
    testsupport::MakeReadOnlyForEveryone(folder.path());
    const int result = testsupport::RunWithoutRootPrivileges(
        [&] { return static_cast<int>(folder.runEngine("ClassicFumis")); });
    testsupport::MakeWritableAgain(folder.path());
    EXPECT_EQ(result, RATEKIT_SUMMARY_NOT_WRITTEN);
    EXPECT_FALSE(folder.Exists("semis4.mls"));
}

TEST_F(HostileFoldersTest, AFolderNameWithBlanksAndAccentedLettersWorks)
{
    const std::filesystem::path program = folder.path() / "Brûlage d'été 2024" / "Fumis ü";
    std::filesystem::create_directories(program);
    for (const char* name : { "FMKey.mls", "EFKey.mls" }) {
        std::filesystem::copy_file(folder.path() / name, program / name);
    }
    std::ofstream(program / "fumis4.mls", std::ios::binary) << kDefaultClassicInput;
    EXPECT_EQ(runEngineIn(program, "ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_TRUE(std::filesystem::exists(program / "semis4.mls"));
}

} // namespace
} // namespace ratekit::testing
