#include "scenario/RunScenario.h"

#include "TempFolder.h"

#include "scenario/InputEchoes.h"
#include "scenario/ScenarioFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fumis {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;

// Records what the run asked of the windows, in order.
class RecordingWindows : public RunWindowSteps {
public:
    void BeginBusy() override { steps.emplace_back("busy"); }
    void EndBusy() override { steps.emplace_back("idle"); }
    void PrepareOutputWindow() override { steps.emplace_back("output window"); }
    void EnsureInputWindowLoaded(InputWindow window) override
    {
        steps.push_back("load " + std::to_string(static_cast<int>(window)));
    }
    void ShowRunError(const std::string& message, std::int32_t help) override
    {
        steps.push_back("error " + std::to_string(help) + " " + message);
    }
    void ShowReport(const std::string&) override { steps.emplace_back("show report"); }
    std::vector<std::string> steps;
};

class RunScenarioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareRecordAtStartup(record_);
        for (const char* table : { "FMKey.mls", "EFKey.mls", "standards.mls" }) {
            fs::copy_file(fs::path(FUMIS_PROGRAM_DIR) / table, work_ / table);
        }
    }

    void ReadExample(const std::string& name)
    {
        ASSERT_TRUE(ReadScenarioFile(fs::path(FUMIS_SOURCE_DIR) / "examples" / name, record_));
    }

    RunOutcome Run() { return RunScenario(record_, FUMIS_PROGRAM_DIR, work_.path(), windows_); }

    bool InWorkFolder(const char* name) const { return fs::exists(work_ / name); }

    ScenarioRecord record_;
    TempFolder work_;
    RecordingWindows windows_;
};

template <typename Echo> std::string EchoOf(const ScenarioRecord& record, Echo echo)
{
    std::string text;
    echo(record, text);
    return text;
}

std::size_t Position(const std::string& text, const std::string& part)
{
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << "missing: " << part;
    return at;
}

TEST_F(RunScenarioTest, ClassicRunWithoutStandardsOrReceptorsHasFourSectionsAndNoDispersion)
{
    record_.CompareToPM25 = kFalse;
    const RunOutcome outcome = Run();
    ASSERT_TRUE(outcome.completed) << outcome.errorMessage;

    const std::string echoes = EchoOf(record_, AppendClassicEcho) + EchoOf(record_, AppendMetEcho)
        + EchoOf(record_, AppendReceptorEcho);
    ASSERT_EQ(outcome.reportText.substr(0, echoes.size()), echoes);
    const std::string emissions = outcome.reportText.substr(echoes.size());
    // The default classic burn, as the emission-rate engine computes it.
    EXPECT_EQ(emissions.rfind(" Total Fuel Consumed .............. \t1.925 T/A\r\n", 0), 0U)
        << emissions;
    EXPECT_NE(emissions.find(" Heat Content of Fuel ............. \t6300. Btu/lb\r\n"),
        std::string::npos);
    EXPECT_NE(emissions.find(" Number of Plumes ................. \t30.\r\n"), std::string::npos);
    // Eighteen lines and the empty line that ends the section, and nothing after it.
    EXPECT_EQ(std::count(emissions.begin(), emissions.end(), '\n'), 19);
    EXPECT_TRUE(emissions.ends_with("60.00 %\r\n\r\n"));
    for (const char* report :
        { "RPT_TSP.MLS", "RPT_PM-10.MLS", "RPT_PM-2_5.MLS", "RPT_LOCSTD.MLS", "VISRPT.MLS" }) {
        EXPECT_FALSE(InWorkFolder(report)) << report;
    }
    for (const char* file : { "fumis4.mls", "fumismet4.mls", "fumisrec4.mls", "semis4.mls" }) {
        EXPECT_TRUE(InWorkFolder(file)) << file;
    }
    EXPECT_DOUBLE_EQ(record_.Heat, 6300.0);
    EXPECT_EQ(windows_.steps,
        (std::vector<std::string> {
            "busy", "output window", "load 1", "load 5", "load 6", "show report", "idle" }));
}

TEST_F(RunScenarioTest, RunningTwiceGivesTheSameReport)
{
    record_.ReceptorCount = 1;
    record_.ReceptorName[1] = "Town";
    record_.ReceptorDistance[1] = 5;
    record_.ReceptorDistanceUnits[1] = "mi";
    record_.ReceptorDirection[1] = 9;
    const RunOutcome first = Run();
    const RunOutcome second = Run();
    ASSERT_TRUE(first.completed) << first.errorMessage;
    ASSERT_TRUE(second.completed) << second.errorMessage;
    EXPECT_EQ(first.reportText, second.reportText);
    EXPECT_TRUE(first.warnings.empty());
    // The chosen PM-2.5 comparison and the visibility report follow the emission report.
    EXPECT_LT(Position(first.reportText, " Portion of smoke which rises"),
        Position(first.reportText, ReadBytes(work_ / "RPT_PM-2_5.MLS")));
    EXPECT_TRUE(first.reportText.ends_with(ReadBytes(work_ / "VISRPT.MLS")));
}

TEST_F(RunScenarioTest, StandardsLineThatCannotBeUsedIsAWarningAndTheRunGoesOn)
{
    testsupport::WriteBytes(work_ / "standards.mls", "TSP = 150\r\nPM-2.5 = plenty\r\n");
    const RunOutcome outcome = Run();
    ASSERT_TRUE(outcome.completed) << outcome.errorMessage;
    ASSERT_EQ(outcome.warnings.size(), 1U);
    EXPECT_NE(outcome.warnings[0].find("plenty"), std::string::npos) << outcome.warnings[0];
    EXPECT_NE(
        std::find(windows_.steps.begin(), windows_.steps.end(), "error 10 " + outcome.warnings[0]),
        windows_.steps.end());
    EXPECT_EQ(windows_.steps.back(), "idle");
    EXPECT_TRUE(outcome.reportText.ends_with(ReadBytes(work_ / "RPT_PM-2_5.MLS")));
}

TEST_F(RunScenarioTest, TovakRunHasItsSectionsInOrderWithTheProductionTableAfterEmissions)
{
    ReadExample("tovak-three-periods.fu4");
    const RunOutcome outcome = Run();
    ASSERT_TRUE(outcome.completed) << outcome.errorMessage;
    const std::string& report = outcome.reportText;

    const std::string table = ReadBytes(work_ / "driftbox_tovak.mls");
    const std::vector<std::size_t> order = {
        Position(report, " Using Tovak input and calculations."),
        Position(report, " Fine Fuel Loading"),
        Position(report, " Region ..."),
        Position(report, " Ignition Time ..."),
        Position(report, " Wind Speed Min ..."),
        Position(report, " Number of Receptors ..."),
        Position(report, " Total Fuel Consumed ..."),
        Position(report, " Portion of smoke which rises ..... \t0.60 %\r\n\r\n"),
        Position(report, table.substr(0, table.find('\n'))),
        Position(report, ReadBytes(work_ / "RPT_TSP.MLS")),
        Position(report, ReadBytes(work_ / "RPT_PM-10.MLS")),
        Position(report, ReadBytes(work_ / "RPT_PM-2_5.MLS")),
        Position(report, ReadBytes(work_ / "RPT_LOCSTD.MLS")),
        Position(report, ReadBytes(work_ / "VISRPT.MLS")),
    };
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(report.find("Heat Content"), std::string::npos);
    // The emission report ends right where the production table begins.
    EXPECT_NE(report.find("0.60 %\r\n\r\n" + table.substr(0, 40)), std::string::npos);
    // The new-method engine input is written as well, and the summary is rewritten in the
    // program's own form for the dispersion component.
    EXPECT_TRUE(InWorkFolder("fumis4.mls"));
    EXPECT_TRUE(InWorkFolder("driftbox_set.mls"));
    EXPECT_TRUE(InWorkFolder("driftbox_run.mls"));
    EXPECT_EQ(ReadBytes(work_ / "semis4.mls").rfind("BTFC = ", 0), 0U);
    EXPECT_EQ(windows_.steps,
        (std::vector<std::string> { "busy", "output window", "load 2", "load 3", "load 4", "load 5",
            "load 6", "show report", "idle" }));
}

TEST_F(RunScenarioTest, RefusedScenariosEndBeforeAnyFileIsWritten)
{
    struct Case {
        std::string calcType;
        std::string burnType;
        std::string message;
        std::int32_t help;
    };
    const Case cases[] = {
        { "Classic", "BROADCAST", "No input type", 40 },
        { "", "BROADCAST", "No input type", 40 },
        { "Tovak", "PILED", "The Tovak production model handles broadcast burns only.", 101 },
        { "Tovak", "piled", "The Tovak production model handles broadcast burns only.", 101 },
    };
    for (const Case& c : cases) {
        record_.CalcType = c.calcType;
        record_.BurnType = c.burnType;
        windows_.steps.clear();
        const RunOutcome outcome = Run();
        EXPECT_FALSE(outcome.completed);
        EXPECT_EQ(outcome.errorMessage, c.message);
        EXPECT_EQ(outcome.helpContextId, c.help);
        EXPECT_FALSE(InWorkFolder("fumis4.mls")) << c.calcType;
        EXPECT_FALSE(InWorkFolder("fumismet4.mls")) << c.calcType;
        EXPECT_EQ(record_.CalcType, c.calcType);
        EXPECT_EQ(windows_.steps,
            (std::vector<std::string> { "busy", "output window",
                "error " + std::to_string(c.help) + " " + c.message, "idle" }));
    }
}

TEST_F(RunScenarioTest, DispersionComponentIsLoadedOnlyWhenACallIsNeeded)
{
    // A program folder with the emission-rate engine but no dispersion component.
    TempFolder programFolder;
    fs::create_symlink(
        fs::path(FUMIS_PROGRAM_DIR) / "libratekit.so", programFolder / "libratekit.so");

    record_.CompareToPM25 = kFalse;
    RunOutcome outcome = RunScenario(record_, programFolder.path(), work_.path(), windows_);
    EXPECT_TRUE(outcome.completed) << outcome.errorMessage;

    record_.CompareToPM25 = kTrue;
    outcome = RunScenario(record_, programFolder.path(), work_.path(), windows_);
    EXPECT_FALSE(outcome.completed);
    EXPECT_NE(outcome.errorMessage.find("libplumekit.so"), std::string::npos)
        << outcome.errorMessage;
}

TEST_F(RunScenarioTest, EngineThatCannotRunEndsTheRunWithItsMessageAndKeepsTheResults)
{
    record_.BTFC = 123.0;
    record_.Heat = 456.0;

    TempFolder emptyProgramFolder;
    RunOutcome outcome = RunScenario(record_, emptyProgramFolder.path(), work_.path(), windows_);
    EXPECT_FALSE(outcome.completed);
    EXPECT_NE(outcome.errorMessage.find((emptyProgramFolder / "libratekit.so").string()),
        std::string::npos)
        << outcome.errorMessage;

    fs::remove(work_ / "EFKey.mls");
    outcome = Run();
    EXPECT_FALSE(outcome.completed);
    EXPECT_NE(outcome.errorMessage.find("emission-rate engine"), std::string::npos);
    EXPECT_NE(outcome.errorMessage.find("EFKey.mls"), std::string::npos) << outcome.errorMessage;
    EXPECT_EQ(windows_.steps.back(), "idle");
    EXPECT_EQ(std::count(windows_.steps.begin(), windows_.steps.end(), "show report"), 0);

    EXPECT_EQ(record_.BTFC, 123.0);
    EXPECT_EQ(record_.Heat, 456.0);
    EXPECT_EQ(record_.CalcType, "ClassicFumis");
}

} // namespace
} // namespace fumis
