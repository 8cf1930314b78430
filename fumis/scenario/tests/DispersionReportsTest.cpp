#include "scenario/DispersionReports.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fumis {
namespace {

// What one call of the component received.
struct RecordedCall {
    std::int32_t pollutant;
    float standard;
    std::int32_t standardKind;
    std::string appPath;
    std::string calcType;
    bool appPathTerminated;
    bool calcTypeTerminated;

    bool operator==(const RecordedCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedCall& c)
{
    return out << "{" << c.pollutant << ", " << c.standard << ", " << c.standardKind << ", "
               << c.appPath << ", " << c.calcType << "}";
}

const char* ReportName(std::int32_t pollutant, std::int32_t standardKind)
{
    if (pollutant == 0) {
        return "VISRPT.MLS";
    }
    if (standardKind == 1) {
        return "RPT_LOCSTD.MLS";
    }
    const char* names[] = { "", "RPT_TSP.MLS", "RPT_PM-10.MLS", "RPT_PM-2_5.MLS" };
    return names[pollutant];
}

// A stand-in for the dispersion component: records every call and writes the report file the
// call is named by, with LF line ends, unless told to skip that file.
class RecordingComponent {
public:
    std::vector<RecordedCall> calls;
    std::string skippedReport;
    std::int32_t result = 0; // what every call returns

    DispersionCalc Entry()
    {
        return [this](std::int32_t* pollutant, float* standard, std::int32_t* standardKind,
                   char* appPath, char* calcType, std::int32_t appPathLength,
                   std::int32_t calcTypeLength) {
            calls.push_back({ *pollutant, *standard, *standardKind,
                std::string(appPath, static_cast<std::size_t>(appPathLength)),
                std::string(calcType, static_cast<std::size_t>(calcTypeLength)),
                appPath[appPathLength] == '\0', calcType[calcTypeLength] == '\0' });
            const std::string name = ReportName(*pollutant, *standardKind);
            if (name != skippedReport) {
                testsupport::WriteBytes(std::filesystem::path(appPath) / name,
                    name + " standard " + std::to_string(*standard) + "\nsecond line\n");
            }
            return result;
        };
    }
};

ScenarioRecord EveryReportChosen()
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    r.CompareToTSP = kTrue;
    r.CompareToPM10 = kTrue;
    r.CompareToPM25 = kTrue;
    r.CompareToLocal = kTrue;
    r.LocalStdPollutant = 2;
    r.LocalStdValue = 100.5f;
    r.ReceptorCount = 2;
    return r;
}

std::string Section(const std::string& name, float standard)
{
    return name + " standard " + std::to_string(standard) + "\r\nsecond line\r\n";
}

TEST(DispersionReports, CallsInOrderWithTheirArgumentsAndAppendsEachReport)
{
    const testsupport::TempFolder folder;
    ScenarioRecord r = EveryReportChosen();
    RecordingComponent component;
    std::string report = "earlier sections\r\n";
    const FixedStandards standards { 150.0f, 150.0f, 35.0f };

    // A trailing separator on the folder is not passed on.
    const auto messages
        = AppendDispersionReports(r, folder.path() / "", standards, component.Entry(), report);

    EXPECT_TRUE(messages.empty());
    const std::string path = folder.path().string();
    EXPECT_EQ(component.calls,
        (std::vector<RecordedCall> {
            { 1, 150.0f, 0, path, "ClassicFumis", true, true },
            { 2, 150.0f, 0, path, "ClassicFumis", true, true },
            { 3, 35.0f, 0, path, "ClassicFumis", true, true },
            { 2, 100.5f, 1, path, "ClassicFumis", true, true },
            { 0, 0.0f, 1, path, "ClassicFumis", true, true },
        }));
    EXPECT_EQ(report,
        "earlier sections\r\n" + Section("RPT_TSP.MLS", 150) + Section("RPT_PM-10.MLS", 150)
            + Section("RPT_PM-2_5.MLS", 35) + Section("RPT_LOCSTD.MLS", 100.5f)
            + Section("VISRPT.MLS", 0));
    EXPECT_EQ(r.CalcType, "ClassicFumis");
}

TEST(DispersionReports, OnlyTheChosenCallsAreMade)
{
    struct Case {
        const char* name;
        Flag tsp, pm10, pm25, local;
        std::int16_t receptors;
        std::vector<std::int32_t> pollutants;
    };
    const Case cases[] = {
        { "nothing chosen, no receptors", kFalse, kFalse, kFalse, kFalse, 0, {} },
        { "receptors only: visibility", kFalse, kFalse, kFalse, kFalse, 3, { 0 } },
        { "standards without receptors: no visibility", kTrue, kFalse, kTrue, kFalse, 0, { 1, 3 } },
        { "the default: PM-2.5 only", kFalse, kFalse, kTrue, kFalse, 0, { 3 } },
        { "local standard and receptors", kFalse, kFalse, kFalse, kTrue, 1, { 2, 0 } },
    };
    for (const Case& c : cases) {
        const testsupport::TempFolder folder;
        ScenarioRecord r = EveryReportChosen();
        r.CalcType = "Tovak";
        r.CompareToTSP = c.tsp;
        r.CompareToPM10 = c.pm10;
        r.CompareToPM25 = c.pm25;
        r.CompareToLocal = c.local;
        r.ReceptorCount = c.receptors;
        RecordingComponent component;
        std::string report;
        EXPECT_TRUE(
            AppendDispersionReports(r, folder.path(), {}, component.Entry(), report).empty());
        std::vector<std::int32_t> pollutants;
        for (const auto& call : component.calls) {
            pollutants.push_back(call.pollutant);
            EXPECT_EQ(call.calcType, "Tovak");
        }
        EXPECT_EQ(pollutants, c.pollutants) << c.name;
        EXPECT_EQ(report.empty(), c.pollutants.empty()) << c.name;
    }
}

TEST(DispersionReports, NoCallsNeedNoComponent)
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    r.CompareToPM25 = kFalse;
    std::string report = "unchanged";
    EXPECT_TRUE(AppendDispersionReports(r, "/nonexistent", {}, nullptr, report).empty());
    EXPECT_EQ(report, "unchanged");

    r.ReceptorCount = 1;
    const auto messages = AppendDispersionReports(r, "/nonexistent", {}, nullptr, report);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find("dispersion component"), std::string::npos);
    EXPECT_EQ(report, "unchanged");
}

TEST(DispersionReports, AMissingReportIsNamedAndTheOtherReportsFollow)
{
    const testsupport::TempFolder folder;
    // Left by an earlier run: must not be shown as this run's PM-10 report.
    testsupport::WriteBytes(folder / "RPT_PM-10.MLS", "stale report\r\n");
    testsupport::WriteBytes(folder / "rpt_pm-10.mls", "stale report\r\n");
    ScenarioRecord r = EveryReportChosen();
    RecordingComponent component;
    component.skippedReport = "RPT_PM-10.MLS";
    std::string report;

    const auto messages = AppendDispersionReports(r, folder.path(), {}, component.Entry(), report);

    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find((folder / "RPT_PM-10.MLS").string()), std::string::npos)
        << messages[0];
    EXPECT_EQ(component.calls.size(), 5U);
    EXPECT_EQ(report.find("stale report"), std::string::npos);
    EXPECT_EQ(report,
        Section("RPT_TSP.MLS", 150) + Section("RPT_PM-2_5.MLS", 35)
            + Section("RPT_LOCSTD.MLS", 100.5f) + Section("VISRPT.MLS", 0));
}

TEST(DispersionReports, AnEmptyReportOrAFailedWriteIsNamed)
{
    const testsupport::TempFolder folder;
    ScenarioRecord r = EveryReportChosen();
    r.CompareToTSP = kFalse;
    r.CompareToPM10 = kFalse;
    r.CompareToLocal = kFalse;
    r.ReceptorCount = 0;
    std::string report;
    // A full disk: the component leaves a 0-byte report.
    const DispersionCalc leavesItEmpty = [](std::int32_t*, float*, std::int32_t*, char* appPath,
                                             char*, std::int32_t, std::int32_t) {
        testsupport::WriteBytes(std::filesystem::path(appPath) / "RPT_PM-2_5.MLS", "");
        return 1;
    };
    auto messages = AppendDispersionReports(r, folder.path(), {}, leavesItEmpty, report);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find("RPT_PM-2_5.MLS is empty"), std::string::npos) << messages[0];
    EXPECT_TRUE(report.empty());

    // The report came but the component says another of its files could not be written.
    RecordingComponent component;
    component.result = 1;
    messages = AppendDispersionReports(r, folder.path(), {}, component.Entry(), report);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find("could not write all of its files"), std::string::npos);
    EXPECT_EQ(report, Section("RPT_PM-2_5.MLS", 35));
}

TEST(DispersionReports, TheCalculationTypeBufferIsCopiedBack)
{
    const testsupport::TempFolder folder;
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    r.CalcType = "NewFumis";
    std::string report;
    int calls = 0;
    const DispersionCalc changesItsBuffer = [&calls](std::int32_t*, float*, std::int32_t*, char*,
                                                char* calcType, std::int32_t, std::int32_t length) {
        ++calls;
        std::memcpy(calcType, "Nxw", 3);
        calcType[length - 1] = '\0';
        return 0;
    };
    AppendDispersionReports(r, folder.path(), {}, changesItsBuffer, report);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.CalcType, "NxwFumi");
}

TEST(FixedStandards, TheShippedFileGivesTheStandardsInForce)
{
    const StandardsReading reading = ReadFixedStandards(FUMIS_PROGRAM_DIR);
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(reading.standards, (FixedStandards { 150.0f, 150.0f, 35.0f }));
}

TEST(FixedStandards, AnAbsentFileGivesTheSameValues)
{
    const testsupport::TempFolder folder;
    const StandardsReading reading = ReadFixedStandards(folder.path());
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(reading.standards, (FixedStandards { 150.0f, 150.0f, 35.0f }));
}

TEST(FixedStandards, TheFileIsFoundWhateverTheCaseOfItsName)
{
    const testsupport::TempFolder folder;
    testsupport::WriteBytes(folder / "STANDARDS.MLS", "PM-2.5 = 25\r\n");
    EXPECT_EQ(ReadFixedStandards(folder.path()).standards.pm25MicrogramsPerCubicMetre, 25.0f);
}

TEST(FixedStandards, LinesAreReadByKeyAndBadLinesAreReported)
{
    const std::vector<std::string> lines {
        "# a comment with = in it",
        "",
        "  pm-10\t=  140.5  ",
        "TSP=120",
        "PM-2.5 = 12",
        "PM-2.5 = 30", // the last value wins
        "CO = 9", // not a standard
        "TSP = -5", // not a positive number
        "TSP = 1e999", // out of range
        "PM-10 = 50 ug/m3", // text after the number
        "no equals sign here",
    };
    const StandardsReading reading = ParseFixedStandards(lines, "standards.mls");
    EXPECT_EQ(reading.standards, (FixedStandards { 120.0f, 140.5f, 30.0f }));
    ASSERT_EQ(reading.problems.size(), 5U);
    EXPECT_EQ(reading.problems[0].rfind("Line 7 of standards.mls", 0), 0U) << reading.problems[0];
    EXPECT_NE(reading.problems[1].find("stays at 120"), std::string::npos) << reading.problems[1];
    EXPECT_EQ(reading.problems[4].rfind("Line 11 of standards.mls", 0), 0U) << reading.problems[4];
}

TEST(FixedStandards, TheFileValuesReachTheComponent)
{
    const testsupport::TempFolder folder;
    testsupport::WriteBytes(folder / "standards.mls", "TSP = 260\nPM-10 = 140\nPM-2.5 = 25\n");
    ScenarioRecord r = EveryReportChosen();
    r.CompareToLocal = kFalse;
    r.ReceptorCount = 0;
    RecordingComponent component;
    std::string report;
    AppendDispersionReports(
        r, folder.path(), ReadFixedStandards(folder.path()).standards, component.Entry(), report);
    ASSERT_EQ(component.calls.size(), 3U);
    EXPECT_EQ(component.calls[0].standard, 260.0f);
    EXPECT_EQ(component.calls[1].standard, 140.0f);
    EXPECT_EQ(component.calls[2].standard, 25.0f);
}

} // namespace
} // namespace fumis
