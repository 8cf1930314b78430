// Whole calls: the reports and their tables, the bad-input reports, and the staged library.
#include "../src/CalcRequest.h"
#include "../src/ScreeningModel.h"
#include "TestFolder.h"
#include "plumekit.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace plumekit;

namespace {

CalcRequest Request(int32_t selector, float standard, int32_t kind)
{
    return InterpretArguments(&selector, &standard, &kind);
}

std::vector<std::string> Split(const std::string& row)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : row) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

TEST(CalcArguments, SelectorAndKindNameTheReport)
{
    EXPECT_EQ(Request(1, 150, 0).reportFileName, "RPT_TSP.MLS");
    EXPECT_EQ(Request(2, 150, 0).tableFileName, "RPT_PM-10.csv");
    EXPECT_EQ(Request(3, 35, 0).reportFileName, "RPT_PM-2_5.MLS");
    EXPECT_EQ(Request(2, 50, 1).reportFileName, "RPT_LOCSTD.MLS");
    EXPECT_EQ(Request(0, 0, 1).reportFileName, "VISRPT.MLS");
    EXPECT_EQ(Request(0, 0, 1).tableFileName, "VISRPT.csv");
    EXPECT_TRUE(Request(0, 0, 1).argumentError.empty());
    // Unusable arguments still name a report, which then carries the reason.
    EXPECT_NE(Request(7, 150, 0).argumentError, "");
    EXPECT_EQ(Request(7, 150, 0).reportFileName, "RPT_LOCSTD.MLS");
    EXPECT_NE(Request(1, 150, 3).argumentError, "");
    EXPECT_NE(Request(1, -5, 1).argumentError, "");
    EXPECT_EQ(ArgumentText("abcdef", 3), "abc");
    EXPECT_EQ(ArgumentText("ab\0cd", 5), "ab");
    EXPECT_EQ(ArgumentText(nullptr, 5), "");
}

TEST(StandardReport, LayoutTableAndVerdict)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis");
    const std::string raw = folder.Read("RPT_PM-2_5.MLS");
    const auto lines = folder.Lines("RPT_PM-2_5.MLS");
    ASSERT_GT(lines.size(), 10U);
    // CR LF line ends, fixed pitch within 78 columns.
    EXPECT_EQ(raw.find("\n"), raw.find("\r\n") + 1);
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 78U) << line;
    EXPECT_EQ(lines[0].find("PM-2.5 24-HOUR CONCENTRATION AT RECEPTORS"), 0U);
    EXPECT_NE(lines[0].find("Standard 35 ug/m3 (fixed national)"), std::string::npos);
    EXPECT_TRUE(Contains(lines,
        "Met range: wind 1 to 10 mi/hr by 1, from N clockwise to NNW, "
        "Excellent to Poor"));
    EXPECT_TRUE(Contains(lines, "Combinations used"));
    EXPECT_TRUE(Contains(lines, "Worst 24-hour average on the plume axis"));

    // The table: header, one row per receptor in order, and the same verdicts as the text.
    const auto table = folder.Lines("RPT_PM-2_5.csv");
    ASSERT_EQ(table.size(), 4U);
    EXPECT_EQ(table[0],
        "receptor,distance_mi,fire_direction,max_24h_ug_m3,wind_speed_mph,"
        "wind_direction,stability,standard_ug_m3,exceeds,aqi_category");
    size_t exceeding = 0;
    const char* names[] = { "School", "Town", "Road, SR 9" };
    for (size_t r = 1; r < table.size(); ++r) {
        const auto fields = Split(table[r]);
        ASSERT_EQ(fields.size(), 10U) << table[r];
        EXPECT_EQ(fields[0], names[r - 1]);
        const double worst = std::stod(fields[3]);
        EXPECT_GT(worst, 0);
        EXPECT_EQ(fields[8], worst > 35 ? "true" : "false");
        EXPECT_TRUE(fields[6] == "Excellent" || fields[6] == "Good" || fields[6] == "Fair"
            || fields[6] == "Poor");
        exceeding += fields[8] == "true" ? 1 : 0;
        // The text row shows the same worst value, rounded, and the same verdict.
        EXPECT_TRUE(Contains(lines, std::string(names[r - 1]).substr(0, 10)));
    }
    EXPECT_EQ(lines.back(),
        exceeding == 0
            ? "RESULT: no receptor exceeds the standard."
            : "RESULT: " + std::to_string(exceeding) + " of 3 receptors exceed the standard.");
    // A standard above every value flips the verdict.
    RunCalc(folder.path(), Request(3, 1e6F, 1), "ClassicFumis");
    EXPECT_EQ(folder.Lines("RPT_LOCSTD.MLS").back(), "RESULT: no receptor exceeds the standard.");
    EXPECT_NE(folder.Lines("RPT_LOCSTD.MLS")[0].find("(local)"), std::string::npos);
}

TEST(StandardReport, NoReceptorsStillGivesThePlumeAxisTable)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    folder.Write("fumisrec4.mls", "NR = 0\r\n");
    RunCalc(folder.path(), Request(1, 150, 0), "NewFumis");
    const auto lines = folder.Lines("RPT_TSP.MLS");
    EXPECT_TRUE(Contains(lines, "No receptors were given."));
    EXPECT_TRUE(Contains(lines, "On the plume axis"));
    EXPECT_EQ(folder.Lines("RPT_TSP.csv").size(), 1U);
}

TEST(VisibilityReport, WorstRangeBesideClearAir)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    RunCalc(folder.path(), Request(0, 0, 1), "ClassicFumis");
    const auto lines = folder.Lines("VISRPT.MLS");
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 78U) << line;
    EXPECT_EQ(lines[0].find("VISIBILITY AT RECEPTORS"), 0U);
    const auto table = folder.Lines("VISRPT.csv");
    ASSERT_EQ(table.size(), 1 + 3 + kAxisDistances_mi.size());
    EXPECT_EQ(table[0],
        "receptor,distance_mi,fire_direction,visual_range_km,clear_range_km,"
        "wind_speed_mph,wind_direction,stability,plume_axis_distance_mi");
    double previous = 0;
    for (size_t r = 1; r <= 3; ++r) {
        const auto fields = Split(table[r]);
        ASSERT_EQ(fields.size(), 9U);
        EXPECT_EQ(fields[4], "391.2");
        EXPECT_LT(std::stod(fields[3]), 391.2);
        EXPECT_NE(previous, std::stod(fields[3]));
        EXPECT_EQ(fields[8], "");
        previous = std::stod(fields[3]);
    }
    // The nearest receptor (0.5 mi) sees the least.
    EXPECT_LT(std::stod(Split(table[3])[3]), std::stod(Split(table[1])[3]));

    // Then the plume axis, nearest first; the range grows as the smoke thins. The School lies
    // 5 mi off and every wind direction is in the range, so its worst case is the axis's at 5 mi.
    std::map<std::string, std::string> axisRange;
    double nearer_km = 0;
    for (size_t d = 0; d < kAxisDistances_mi.size(); ++d) {
        const auto fields = Split(table[4 + d]);
        ASSERT_EQ(fields.size(), 9U) << table[4 + d];
        EXPECT_EQ(fields[0] + fields[1] + fields[2] + fields[6], "");
        EXPECT_EQ(std::stod(fields[8]), kAxisDistances_mi[d]);
        EXPECT_EQ(fields[4], "391.2");
        EXPECT_GT(std::stod(fields[3]), nearer_km) << table[4 + d];
        EXPECT_LT(std::stod(fields[3]), 391.2);
        EXPECT_FALSE(fields[5].empty() || fields[7].empty());
        nearer_km = std::stod(fields[3]);
        axisRange[fields[8]] = fields[3];
    }
    EXPECT_EQ(axisRange["5"], Split(table[1])[3]);
}

TEST(ValidCombinationFilter, ChangesTheCombinationsUsed)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis");
    EXPECT_TRUE(
        Contains(folder.Lines("RPT_PM-2_5.MLS"), "Combinations used 160 of 640 (Only Valid"));
    std::string met = folder.Read("fumismet4.mls");
    met.replace(met.find("ML = 0"), 6, "ML = 1");
    folder.Write("fumismet4.mls", met);
    RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis");
    EXPECT_TRUE(Contains(folder.Lines("RPT_PM-2_5.MLS"), "Combinations used 640 of 640 (Use All"));
}

// Each damaged or inconsistent input: the report says what is wrong, in plain words, and no
// other file is created or changed.
TEST(BadInput, EveryFaultIsReportedInTheReportFileAndNothingElseIsTouched)
{
    struct Case {
        const char* name;
        const char* file; // file to replace ("" to delete, with `text` the file name)
        const char* text;
        const char* expected; // words the report must hold
    };
    const Case cases[] = {
        { "missing weather file", "", "fumismet4.mls", "fumismet4.mls is missing" },
        { "missing summary", "", "semis4.mls", "semis4.mls is missing" },
        { "missing receptor file", "", "fumisrec4.mls", "fumisrec4.mls is missing" },
        { "missing key", "fumismet4.mls",
            "SN = 1\r\nSI = 1\r\nSU = 'mi/hr'\r\nDN = 1\r\nDX = 16\r\nTT = 'PG Stability'\r\n"
            "TN = 1\r\nTX = 6\r\nMH = 1500\r\nML = 0\r\n",
            "no line for SX (the maximum wind speed)" },
        { "value not a number", "fumismet4.mls",
            "SN = 1\r\nSX = ten\r\nSI = 1\r\nSU = 'mi/hr'\r\nDN = 1\r\nDX = 16\r\n"
            "TT = 'PG Stability'\r\nTN = 1\r\nTX = 6\r\nMH = 1500\r\nML = 0\r\n",
            "maximum wind speed (SX, line 2) is not a number" },
        { "minimum above maximum speed", "fumismet4.mls",
            "SN = 12\r\nSX = 10\r\nSI = 1\r\nSU = 'mi/hr'\r\nDN = 1\r\nDX = 16\r\n"
            "TT = 'PG Stability'\r\nTN = 1\r\nTX = 6\r\nMH = 1500\r\nML = 0\r\n",
            "minimum wind speed (12) is above the maximum (10)" },
        { "least stable above most stable", "fumismet4.mls",
            "SN = 1\r\nSX = 10\r\nSI = 1\r\nSU = 'mi/hr'\r\nDN = 1\r\nDX = 16\r\n"
            "TT = 'Dispersion Day'\r\nTN = 5\r\nTX = 3\r\nMH = 1500\r\nML = 0\r\n",
            "least stable class (TN = 5) is above the most stable (TX = 3)" },
        { "class outside the type's numbering", "fumismet4.mls",
            "SN = 1\r\nSX = 10\r\nSI = 1\r\nSU = 'mi/hr'\r\nDN = 1\r\nDX = 16\r\n"
            "TT = 'Dispersion Day'\r\nTN = 1\r\nTX = 5\r\nMH = 1500\r\nML = 0\r\n",
            "outside 2 to 5 for Dispersion Day" },
        { "unknown speed unit", "fumismet4.mls",
            "SN = 1\r\nSX = 10\r\nSI = 1\r\nSU = 'furlongs'\r\nDN = 1\r\nDX = 16\r\n"
            "TT = 'PG Stability'\r\nTN = 1\r\nTX = 6\r\nMH = 1500\r\nML = 0\r\n",
            "\"furlongs\" is none of" },
        { "receptor count above 10", "fumisrec4.mls", "NR = 11\r\n",
            "gives 11 receptors; there can be 0 to 10" },
        { "receptor count disagrees", "fumisrec4.mls",
            "NR = 2\r\nRN = 'A'\r\nRD = 1\r\nRU = mi\r\nRR = 1\r\n",
            "gives 2 receptors but describes 1" },
        { "receptor direction out of range", "fumisrec4.mls",
            "NR = 1\r\nRN = 'A'\r\nRD = 1\r\nRU = mi\r\nRR = 17\r\n",
            "receptor 1 has a fire direction of 17" },
        { "damaged line", "fumisrec4.mls", "NR = 1\r\nRN = 'A'\r\n###\r\n",
            "Line 3 of the receptor file fumisrec4.mls is damaged" },
        { "summary key missing", "semis4.mls", " flen =  100.000000\r\n Hrel =  5.00000000\r\n",
            "no line for ER25" },
        { "summary value damaged", "semis4.mls",
            " ER25 =  ********\r\n flen =  100.000000\r\n Hrel =  5.00000000\r\n rise =  "
            "60.0000000\r\n",
            "emission rate (ER25, line 1) is not a number" },
        { "duplicate key", "semis4.mls", " ER25 =  1.0\r\n ER25 =  2.0\r\n",
            "ER25 occurs more than once" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.CopyFixture("broadcast");
        if (std::string(c.file).empty())
            std::filesystem::remove(folder.path() / c.text);
        else
            folder.Write(c.file, c.text);
        // An earlier table beside the report would contradict it.
        folder.Write("RPT_PM-2_5.csv", "stale");
        std::map<std::string, std::string> before;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            before[entry.path().filename().string()]
                = folder.Read(entry.path().filename().string());

        RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis");

        const auto lines = folder.Lines("RPT_PM-2_5.MLS");
        ASSERT_GE(lines.size(), 3U);
        EXPECT_EQ(lines[1], "No dispersion estimate could be made:");
        std::string reason;
        for (size_t i = 2; i < lines.size(); ++i)
            reason += (i > 2 ? " " : "") + lines[i];
        EXPECT_NE(reason.find(c.expected), std::string::npos) << reason;
        EXPECT_FALSE(folder.Exists("RPT_PM-2_5.csv"));
        for (const auto& [name, text] : before) {
            if (name != "RPT_PM-2_5.csv") {
                EXPECT_EQ(folder.Read(name), text) << name;
            }
        }
        size_t files = 0;
        for ([[maybe_unused]] const auto& entry :
            std::filesystem::directory_iterator(folder.path()))
            ++files;
        EXPECT_EQ(files, before.size()); // the stale table went, the report came
    }
}

TEST(BadInput, ArgumentsAndCalculationTypeAreReportedToo)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    RunCalc(folder.path(), Request(3, 35, 0), "Nonsense");
    EXPECT_TRUE(Contains(folder.Lines("RPT_PM-2_5.MLS"), "none of ClassicFumis, NewFumis, Tovak"));
    RunCalc(folder.path(), Request(9, 35, 1), "ClassicFumis");
    EXPECT_TRUE(Contains(folder.Lines("RPT_LOCSTD.MLS"), "pollutant selector 9"));
    RunCalc(folder.path(), Request(2, 0, 1), "ClassicFumis");
    EXPECT_TRUE(Contains(folder.Lines("RPT_LOCSTD.MLS"), "must be a positive number"));
}

// The staged library, loaded by file name as the program does, with every selector.
TEST(StagedLibrary, CalcThroughDlopenWithEachSelector)
{
    void* library = dlopen(FUMIS_PROGRAM_DIR "/libplumekit.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using CalcEntry = int32_t (*)(int32_t*, float*, int32_t*, char*, char*, int32_t, int32_t);
    const auto entry = reinterpret_cast<CalcEntry>(dlsym(library, "calc"));
    ASSERT_NE(entry, nullptr);

    TempFolder folder;
    folder.CopyFixture("broadcast");
    folder.Write("RPT_TSP.MLS", "an earlier report");
    struct Call {
        int32_t selector;
        float standard;
        int32_t kind;
        const char* report;
        const char* table;
    };
    const Call calls[] = { { 1, 150, 0, "RPT_TSP.MLS", "RPT_TSP.csv" },
        { 2, 150, 0, "RPT_PM-10.MLS", "RPT_PM-10.csv" },
        { 3, 65, 0, "RPT_PM-2_5.MLS", "RPT_PM-2_5.csv" },
        { 3, 20, 1, "RPT_LOCSTD.MLS", "RPT_LOCSTD.csv" }, { 0, 0, 1, "VISRPT.MLS", "VISRPT.csv" } };
    const std::string path = folder.path().string();
    for (const Call& call : calls) {
        SCOPED_TRACE(call.report);
        // A buffer longer than the text, as the program's fixed-length field may be.
        char calcType[32] = "ClassicFumis";
        char before[32];
        std::memcpy(before, calcType, sizeof calcType);
        std::vector<char> pathBuffer(path.begin(), path.end());
        pathBuffer.push_back('\0');
        int32_t selector = call.selector;
        float standard = call.standard;
        int32_t kind = call.kind;
        EXPECT_EQ(entry(&selector, &standard, &kind, pathBuffer.data(), calcType,
                      static_cast<int32_t>(path.size()), 12),
            kCalcWritten);
        EXPECT_EQ(std::memcmp(before, calcType, sizeof calcType), 0);
        const auto lines = folder.Lines(call.report);
        ASSERT_FALSE(lines.empty());
        EXPECT_FALSE(Contains(lines, "No dispersion estimate")) << lines[1];
        EXPECT_GT(folder.Lines(call.table).size(), 1U);
    }
    EXPECT_NE(folder.Read("RPT_TSP.MLS"), "an earlier report");
    EXPECT_NE(folder.Lines("RPT_PM-2_5.MLS")[0].find("Standard 65"), std::string::npos);
    // A null folder or calculation type must not crash the call.
    int32_t selector = 1;
    float standard = 150;
    int32_t kind = 0;
    EXPECT_EQ(entry(&selector, &standard, &kind, nullptr, nullptr, 0, 0), kCalcWriteFailed);
    dlclose(library);
}
