// The batch program on hostile folders and files: a work folder or report folder that cannot be
// written, a scenario file that is a folder or 100 MB of garbage, key tables linked to an endless
// device, names with blanks and accented letters. Each ends with status 1 and the message on
// standard error (or runs, where nothing is wrong), never a hang or a crash.

#include "FumisRunFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fumis::clitest {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

const fs::path kExample = Example("classic-broadcast.fu4");
const fs::path kFumisRun = fs::path(FUMIS_PROGRAM_DIR) / "fumis-run";

// The example scenario with one line's value replaced.
std::string ExampleWith(const std::string& key, const std::string& value)
{
    std::string text = ReadBytes(kExample);
    const std::size_t start = text.find("\n" + key + " = ") + 1 + key.size() + 3;
    return text.replace(start, text.find_first_of("\r\n", start) - start, value);
}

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

TEST_F(HostileFumisRunTest, ARecordNoWindowAcceptsIsRefusedBeforeAnythingIsWritten)
{
    struct Case {
        std::string key;
        std::string value;
        std::string message;
    };
    const fs::path work = files_ / "work";
    const fs::path report = files_ / "burn.lst";
    for (const Case& c : { Case { "FL", "-1", "The Fuel Loading cannot have a negative value" },
             Case { "FD", "0", "The Burn Duration must be greater than zero" },
             Case {
                 "AU", "furlongs", "Area Units \"furlongs\" is not in the list: Acres, Hectares" },
             Case { "BA", "1e308", "The Burn Area cannot be greater than 1000000 Acres" } }) {
        SCOPED_TRACE(c.key + " = " + c.value);
        const fs::path scenario = files_ / "burn.fu4";
        WriteBytes(scenario, ExampleWith(c.key, c.value));
        const Invocation run
            = FumisRun({ "--workdir", work.string(), "-o", report.string(), scenario.string() });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, scenario.string() + ": " + c.message + "\n");
        EXPECT_FALSE(fs::exists(report));
        EXPECT_FALSE(fs::exists(work / "fumis4.mls"));
    }
}

TEST_F(HostileFumisRunTest, UnitTextsInAnotherCaseGiveTheSameReport)
{
    const fs::path scenario = files_ / "lower.fu4";
    WriteBytes(scenario, ExampleWith("AU", "acres"));
    const Invocation lower = FumisRun({ scenario.string() });
    const Invocation listed = FumisRun({ kExample.string() });
    EXPECT_EQ(lower.status, 0) << lower.err;
    EXPECT_EQ(lower.out, listed.out);
}

TEST_F(HostileFumisRunTest, ReportTargetsAreWrittenAsTheyAre)
{
    // A symbolic link is followed: its target gets the report, the link stays.
    const fs::path target = files_ / "real.lst";
    WriteBytes(target, "old");
    fs::create_symlink("real.lst", files_ / "link.lst");
    EXPECT_EQ(FumisRun({ "-o", (files_ / "link.lst").string(), kExample.string() }).status, 0);
    EXPECT_TRUE(fs::is_symlink(files_ / "link.lst"));
    EXPECT_TRUE(Contains(ReadBytes(target), " Total Fuel Consumed"));

    // A replaced file keeps its mode.
    ::chmod(target.c_str(), 0600);
    EXPECT_EQ(FumisRun({ "-o", target.string(), kExample.string() }).status, 0);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write);

    // A file with another hard link is refused, and both names keep the old text.
    const fs::path linked = files_ / "linked.lst";
    WriteBytes(linked, "keep me");
    fs::create_hard_link(linked, files_ / "other-name.lst");
    const Invocation refused = FumisRun({ "-o", linked.string(), kExample.string() });
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Contains(refused.err, "other hard links")) << refused.err;
    EXPECT_EQ(ReadBytes(linked), "keep me");
    EXPECT_EQ(ReadBytes(files_ / "other-name.lst"), "keep me");

    // /dev/stdout reaches standard output; /dev/null stays the device.
    const Invocation toStdout = FumisRun({ "-o", "/dev/stdout", kExample.string() });
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_TRUE(Contains(toStdout.out, " Total Fuel Consumed"));
    EXPECT_EQ(FumisRun({ "-o", "/dev/null", kExample.string() }).status, 0);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(HostileFumisRunTest, AFifoTargetIsWrittenIntoAndStaysAFifo)
{
    const fs::path fifo = files_ / "report.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::future<std::string> reader = std::async(std::launch::async, [&fifo] {
        std::ifstream in(fifo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    const Invocation run = FumisRun({ "-o", fifo.string(), kExample.string() });
    EXPECT_EQ(run.status, 0) << run.err;
    // Should fumis-run not have opened it, the reader is let go.
    if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) {
        ::close(fd);
    }
    EXPECT_TRUE(Contains(reader.get(), " Total Fuel Consumed"));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(HostileFumisRunTest, KeyTablesAreNeverWrittenThroughALinkInTheWorkFolder)
{
    const fs::path work = files_ / "work";
    fs::create_directory(work);
    WriteBytes(files_ / "precious.txt", "precious");
    fs::create_symlink(files_ / "precious.txt", work / "FMKey.mls");
    const Invocation run = FumisRun({ "--workdir", work.string(), kExample.string() });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "is not a plain file")) << run.err;
    EXPECT_EQ(ReadBytes(files_ / "precious.txt"), "precious");
    EXPECT_TRUE(fs::is_symlink(work / "FMKey.mls"));
}

TEST_F(HostileFumisRunTest, OneTerminationRequestEndsAWaitForAFifoWithoutAWriter)
{
    const fs::path fifo = files_ / "scenario.fu4";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string program = kFumisRun.string();
    const std::string scenario = fifo.string();
    char* const arguments[]
        = { const_cast<char*>(program.c_str()), const_cast<char*>(scenario.c_str()), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(
        &actions, STDERR_FILENO, (scratch_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Its private work folder under this test's TMPDIR shows when it has started.
    std::vector<std::string> environment = { "TMPDIR=" + tmp_.path().string() };
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).substr(0, 7) != "TMPDIR=") {
            envp.push_back(*variable);
        }
    }
    envp.push_back(environment[0].data());
    envp.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    const auto started = [this] {
        for (const auto& entry : fs::directory_iterator(tmp_.path())) {
            if (fs::exists(entry.path() / "EFKey.mls")) {
                return true;
            }
        }
        return false;
    };
    for (int wait = 0; wait < 200 && !started(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    for (int wait = 0; wait < 100 && ended == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = ::waitpid(child, &status, WNOHANG);
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "fumis-run still waited after one SIGTERM";
    }
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_TRUE(Contains(ReadBytes(scratch_ / "err"), "stopped")) << ReadBytes(scratch_ / "err");
}

TEST_F(HostileFumisRunTest, ControlCharactersInMessagesAreEscaped)
{
    const fs::path scenario = files_ / "burn\x1b[2J.fu4";
    WriteBytes(scenario, ExampleWith("AU", "\x1b[31mred"));
    const Invocation run = FumisRun({ scenario.string() });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_TRUE(
        Contains(run.err, "burn\\x1b[2J.fu4: Area Units \"\\x1b[31mred\" is not in the list"))
        << run.err;
}

} // namespace
} // namespace fumis::clitest
