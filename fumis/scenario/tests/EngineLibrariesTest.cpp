#include "scenario/EngineLibraries.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fumis {
namespace {

namespace fs = std::filesystem;

class EngineLibrariesTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder_;
};

TEST_F(EngineLibrariesTest, MissingLibraryNamesTheFileAndBindsNothing)
{
    const auto bound = BindCalcer(folder_.path());
    EXPECT_FALSE(bound);
    EXPECT_NE(bound.message.find((folder_ / "libratekit.so").string()), std::string::npos)
        << bound.message;
    EXPECT_NE(bound.message.find("could not be loaded"), std::string::npos) << bound.message;
}

TEST_F(EngineLibrariesTest, FileThatIsNotALibraryIsRefusedWithItsName)
{
    folder_.Write("libtovaklib.so", "not a shared library\n");
    const auto bound = BindTovakrun(folder_.path());
    EXPECT_FALSE(bound);
    EXPECT_NE(bound.message.find((folder_ / "libtovaklib.so").string()), std::string::npos)
        << bound.message;
}

TEST_F(EngineLibrariesTest, LibraryIsTakenOnlyFromTheGivenFolderNotTheSearchPath)
{
    // A bare system library name must not be found through the loader's search path.
    const auto bound = BindEngineEntry(folder_.path(), "libm.so.6", "cos");
    EXPECT_FALSE(bound) << "loaded a library that is not in the folder";
}

TEST(EngineLibrariesFromProgramFolderTest, EntryIsFoundOnceAndStaysTheSame)
{
    const auto first = BindTovakrun(FUMIS_PROGRAM_DIR);
    ASSERT_TRUE(first) << first.message;
    const auto second = BindTovakrun(FUMIS_PROGRAM_DIR);
    EXPECT_EQ(first.entry, second.entry);
}

TEST(EngineLibrariesFromProgramFolderTest, MissingEntryNamesTheLibraryAndTheEntry)
{
    const auto bound = BindEngineEntry(FUMIS_PROGRAM_DIR, "libtovaklib.so", "calcer");
    EXPECT_FALSE(bound);
    EXPECT_NE(bound.message.find("libtovaklib.so has no entry calcer"), std::string::npos)
        << bound.message;
}

} // namespace
} // namespace fumis
