// The batch program, run as users run it: a separate process with arguments, output streams
// and an exit status.

#include "FumisRunFixture.h"

#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fumis::clitest {
namespace {

using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

class FumisRunTest : public FumisRunFixture {
protected:
    // The report the core gives for the scenario file, as the program's output window holds
    // it after opening the file at start-up and running it.
    static std::string CoreReport(const fs::path& scenario)
    {
        TempFolder work;
        for (const char* table : { "FMKey.mls", "EFKey.mls", "standards.mls" }) {
            fs::copy_file(fs::path(FUMIS_PROGRAM_DIR) / table, work / table);
        }
        ScenarioRecord record;
        PrepareRecordAtStartup(record);
        EXPECT_TRUE(ReadScenarioFile(scenario, record));
        RunWindowSteps noWindows;
        const RunOutcome outcome = RunScenario(record, FUMIS_PROGRAM_DIR, work.path(), noWindows);
        EXPECT_TRUE(outcome.completed) << outcome.errorMessage;
        return outcome.reportText;
    }
};

TEST_F(FumisRunTest, PrintsTheDefaultClassicReportAsTheCoreBuildsIt)
{
    const Invocation run = FumisRun({ Example("classic-broadcast.fu4").string() });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(
        run.out.find(" Total Fuel Consumed .............. \t1.925 T/A\r\n"), std::string::npos);
    EXPECT_NE(
        run.out.find(" Heat Content of Fuel ............. \t6300. Btu/lb\r\n"), std::string::npos);
    EXPECT_NE(run.out.find(" Number of Plumes ................. \t30.\r\n"), std::string::npos);
    EXPECT_EQ(run.out, CoreReport(Example("classic-broadcast.fu4")));
    // The private work folder is gone.
    EXPECT_TRUE(fs::is_empty(tmp_.path()));
}

TEST_F(FumisRunTest, OutDirWritesOneReportFilePerExample)
{
    const std::vector<std::string> names = { "classic-broadcast", "classic-pile", "new-broadcast",
        "new-pile", "tovak-three-periods" };
    std::vector<std::string> arguments = { "--out-dir", (scratch_ / "reports").string() };
    for (const std::string& name : names) {
        arguments.push_back(Example(name + ".fu4").string());
    }
    const Invocation run = FumisRun(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch_ / "reports")) {
        ++files;
    }
    EXPECT_EQ(files, 5);
    for (const std::string& name : names) {
        // Each as File/Save/Output writes it: the report and one CR LF.
        EXPECT_EQ(ReadBytes(scratch_ / "reports" / (name + ".lst")),
            CoreReport(Example(name + ".fu4")) + "\r\n")
            << name;
    }
    EXPECT_TRUE(fs::is_empty(tmp_.path()));
}

TEST_F(FumisRunTest, OutputFileHoldsTheReportAndOneLineEnd)
{
    const fs::path report = scratch_ / "burn.lst";
    const Invocation run = FumisRun({ "-o", report.string(), Example("new-pile.fu4").string() });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(report), CoreReport(Example("new-pile.fu4")) + "\r\n");
}

TEST_F(FumisRunTest, DamagedScenarioExitsOneWithItsNameAndMessageWhileOthersStillRun)
{
    // A classic scenario whose FT line is missing.
    std::string text = ReadBytes(Example("classic-broadcast.fu4"));
    const std::size_t fuelType = text.find("FT = ");
    ASSERT_NE(fuelType, std::string::npos);
    text.erase(fuelType, text.find('\n', fuelType) + 1 - fuelType);
    const fs::path damaged = scratch_ / "damaged.fu4";
    WriteBytes(damaged, text);

    const Invocation single = FumisRun({ damaged.string() });
    EXPECT_EQ(single.status, 1);
    EXPECT_EQ(single.out, "");
    EXPECT_EQ(single.err, damaged.string() + ": Error reading file at Fuel Type\n");

    const Invocation batch = FumisRun({ "--out-dir", (scratch_ / "reports").string(),
        damaged.string(), Example("classic-pile.fu4").string() });
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(
        batch.err.find(damaged.string() + ": Error reading file at Fuel Type\n"), std::string::npos)
        << batch.err;
    EXPECT_FALSE(fs::exists(scratch_ / "reports" / "damaged.lst"));
    EXPECT_TRUE(fs::exists(scratch_ / "reports" / "classic-pile.lst"));

    const Invocation missing = FumisRun({ (scratch_ / "nowhere.fu4").string() });
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err.rfind((scratch_ / "nowhere.fu4").string() + ": ", 0), 0U) << missing.err;
    EXPECT_TRUE(fs::is_empty(tmp_.path()));
}

TEST_F(FumisRunTest, UsageErrorsExitTwoAndHelpExplainsTheOptions)
{
    const std::string a = Example("classic-broadcast.fu4").string();
    const std::string b = Example("classic-pile.fu4").string();
    const std::vector<std::vector<std::string>> usageErrors = {
        {},
        { a, b },
        { "-o", (scratch_ / "x.lst").string(), "--out-dir", scratch_.path().string(), a },
        { "--out-dir", scratch_.path().string(), a, a },
        { "--no-such-option", a },
    };
    for (const auto& arguments : usageErrors) {
        const Invocation run = FumisRun(arguments);
        EXPECT_EQ(run.status, 2) << (arguments.empty() ? "(none)" : arguments[0]);
        EXPECT_NE(run.err.find("fumis-run --help"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const Invocation help = FumisRun({ "--help" });
    EXPECT_EQ(help.status, 0);
    for (const char* part :
        { "--out-dir", "--workdir", "-o", "Exit status", "private", "FMKey.mls" }) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
}

TEST_F(FumisRunTest, WorkdirKeepsTheWorkFilesOfTheRun)
{
    const fs::path work = scratch_ / "work";
    const Invocation run
        = FumisRun({ "--workdir", work.string(), Example("tovak-three-periods.fu4").string() });
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* file : { "FMKey.mls", "EFKey.mls", "fumis4.mls", "semis4.mls",
             "driftbox_set.mls", "driftbox_run.mls", "driftbox_tovak.mls", "fumismet4.mls",
             "fumisrec4.mls", "VISRPT.MLS" }) {
        EXPECT_TRUE(fs::exists(work / file)) << file;
    }
    EXPECT_TRUE(fs::is_empty(tmp_.path()));
}

} // namespace
} // namespace fumis::clitest
