// The batch program on hostile folders and files: a work folder or report folder that cannot be
// written, a scenario file that is a folder or 100 MB of garbage, key tables linked to an endless
// device, names with blanks and accented letters. Each ends with status 1 and the message on
// standard error (or runs, where nothing is wrong), never a hang or a crash.

#include "FumisRunFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fumis::clitest {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

const fs::path kExample = Example("classic-broadcast.fu4");

class HostileFumisRunTest : public FumisRunFixture {
protected:
    // The hostile files and folders the program is given.
    testsupport::TempFolder files_;
};

TEST_F(HostileFumisRunTest, FoldersUnderAPlainFileExitOneWithTheMessage)
{
    WriteBytes(files_ / "plain", "not a folder");
    const fs::path unwritable = files_ / "plain" / "sub";
    struct Case {
        std::vector<std::string> arguments;
        std::string expected;
    };
    for (const Case& c :
        { Case { { "--workdir", unwritable.string(), kExample.string() }, "Not a directory" },
            Case { { "-o", (unwritable / "burn.lst").string(), kExample.string() },
                "Not a directory" } }) {
        SCOPED_TRACE(c.arguments[0]);
        const Invocation run = FumisRun(c.arguments);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_TRUE(Contains(run.err, c.expected)) << run.err;
    }
    EXPECT_EQ(ReadBytes(files_ / "plain"), "not a folder");
}

TEST_F(HostileFumisRunTest, AScenarioThatIsAFolderExitsOneWithTheMessage)
{
    fs::create_directory(files_ / "burn.fu4");
    const Invocation run = FumisRun({ (files_ / "burn.fu4").string() });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "burn.fu4")) << run.err;
    EXPECT_TRUE(Contains(run.err, "Is a directory")) << run.err;
}

TEST_F(HostileFumisRunTest, AHundredMegabytesOfGarbageExitOneAtTheFirstKey)
{
    {
        std::ofstream out(files_ / "garbage.fu4", std::ios::binary);
        std::mt19937 random(8);
        std::string block(1 << 20, '\0');
        for (int megabyte = 0; megabyte < 100; ++megabyte) {
            for (char& c : block) {
                c = static_cast<char>(random());
            }
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    const Invocation run = FumisRun({ (files_ / "garbage.fu4").string() });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "garbage.fu4: Error reading file at Calc Type")) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(HostileFumisRunTest, KeyTablesLinkedToAnEndlessDeviceExitOneWithTheMessage)
{
    // The work folder the user names holds links where the key tables would be copied.
    const fs::path work = files_ / "work";
    fs::create_directory(work);
    fs::create_symlink("/dev/zero", work / "FMKey.mls");
    fs::create_symlink("/dev/zero", work / "EFKey.mls");
    const Invocation run = FumisRun({ "--workdir", work.string(), kExample.string() });
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_TRUE(Contains(run.err, "Could not copy")) << run.err;
    EXPECT_TRUE(fs::is_symlink(work / "FMKey.mls"));
}

TEST_F(HostileFumisRunTest, AMissingDispersionReportExitsOneWithTheMessage)
{
    // A folder where the PM-2.5 report would go cannot be replaced by the report: the run must
    // not pass off the shorter report as a success.
    const fs::path work = files_ / "work";
    fs::create_directories(work / "RPT_PM-2_5.MLS" / "in the way");
    const fs::path target = files_ / "report.lst";
    const Invocation run
        = FumisRun({ "--workdir", work.string(), "-o", target.string(), kExample.string() });
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Contains(run.err, "RPT_PM-2_5.MLS")) << run.err;
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(HostileFumisRunTest, NamesWithBlanksAndAccentedLettersRun)
{
    const fs::path folder = files_ / "Brûlage d'été 2024";
    fs::create_directories(folder / "travail ü");
    fs::copy_file(kExample, folder / "Parcelle n°3, été.fu4");
    const Invocation run = FumisRun({ "--workdir", (folder / "travail ü").string(), "-o",
        (folder / "Rapport été.lst").string(), (folder / "Parcelle n°3, été.fu4").string() });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(ReadBytes(folder / "Rapport été.lst"), " Total Fuel Consumed"));
}

} // namespace
} // namespace fumis::clitest
