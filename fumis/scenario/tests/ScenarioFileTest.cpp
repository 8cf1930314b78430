#include "scenario/ScenarioFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace fumis {
namespace {

using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

ScenarioRecord DefaultRecord()
{
    ScenarioRecord record;
    PrepareRecordAtStartup(record);
    return record;
}

std::vector<std::string> LinesOf(const ScenarioRecord& record)
{
    const ScenarioFileText file = FormatScenarioFile(record);
    EXPECT_TRUE(file.status) << file.status.message;
    EXPECT_TRUE(file.text.ends_with("\r\n"));
    EXPECT_EQ(file.text.find("\r\n\r\n"), std::string::npos) << "no blank lines";
    return SplitLines(file.text);
}

std::vector<std::string> KeysOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> keys;
    for (const auto& line : lines) {
        keys.push_back(line.substr(0, 2));
    }
    return keys;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

TEST(ScenarioFileWriting, DefaultNewMethodFileBeginsAsDocumented)
{
    ScenarioRecord record = DefaultRecord();
    record.CalcType = "NewFumis";
    const auto lines = LinesOf(record);
    const std::vector<std::string> first
        = { "CT = NewFumis", "S1 = False", "S2 = False", "S3 = True", "S4 = False", "FN = New Burn",
              "BD = 12/31/2000", "BT = BROADCAST", "FT = C", "FL = 2.75", "FU = T/A" };
    ASSERT_GE(lines.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11), first);
    // The rest of it: loadings, area and duration, weather, no receptors.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()),
        (std::vector<std::string> { "SL = 2.75", "SU = T/A", "LL = 2.75", "UU = T/A", "VL = 2.75",
            "VU = T/A", "XL = 2.75", "XU = T/A", "TL = 2.75", "TU = T/A", "DL = 1.83", "DU = in",
            "BA = 20", "AU = Acres", "FD = 4", "DU = Hr", "SN = 1", "SX = 10", "SI = 1",
            "WU = mi/hr", "DN = 1", "DX = 16", "TT = Dispersion Day", "TN = 2", "TX = 5",
            "MH = 1500", "MU = m", "ML = 0", "NR = 0" }));
}

TEST(ScenarioFileWriting, SectionLinesFollowTheValuesWrittenBeforeThem)
{
    ScenarioRecord record = DefaultRecord();
    const std::vector<std::string> weatherAndReceptors
        = { "SN", "SX", "SI", "WU", "DN", "DX", "TT", "TN", "TX", "MH", "MU", "ML", "NR" };
    const auto keysWith = [&](std::vector<std::string> keys) {
        keys.insert(keys.end(), weatherAndReceptors.begin(), weatherAndReceptors.end());
        return keys;
    };

    // A classic pile burn: no FL and LU, the method section ends with NP.
    record.BurnType = "PILED";
    EXPECT_EQ(KeysOf(LinesOf(record)),
        keysWith({ "CT", "S1", "S2", "S3", "S4", "FN", "BD", "BT", "FT", "FI", "IU", "BA", "AU",
            "FD", "DU", "NP" }));
    // A classic broadcast burn: FL and LU, no NP.
    record.BurnType = "BROADCAST";
    EXPECT_EQ(KeysOf(LinesOf(record)),
        keysWith({ "CT", "S1", "S2", "S3", "S4", "FN", "BD", "BT", "FT", "FL", "LU", "FI", "IU",
            "BA", "AU", "FD", "DU" }));

    // A new-method pile burn: no loading lines, NP at the end.
    record.CalcType = "NewFumis";
    record.BurnType = "PILED";
    EXPECT_EQ(KeysOf(LinesOf(record)),
        keysWith({ "CT", "S1", "S2", "S3", "S4", "FN", "BD", "BT", "FT", "BA", "AU", "FD", "DU",
            "NP" }));

    // Tovak: the loading lines whatever the burn type, never NP, then site and ignition.
    record.CalcType = "Tovak";
    const std::vector<std::string> tovakKeys = keysWith(
        { "CT", "S1", "S2", "S3", "S4", "FN", "BD", "BT", "FT", "FL", "FU", "SL", "SU", "LL", "UU",
            "VL", "VU", "XL", "XU", "TL", "TU", "DL", "DU", "BA", "AU", "FD", "DU", "RG", "OW",
            "LT", "LN", "HY", "HM", "SM", "SP", "TS", "FM", "FH", "FT", "DR", "IH", "IM", "NI" });
    EXPECT_EQ(KeysOf(LinesOf(record)), tovakKeys);
    record.BurnType = "BROADCAST";
    EXPECT_EQ(KeysOf(LinesOf(record)), tovakKeys);

    // Another calculation type has an empty method section.
    record.CalcType = "Other";
    EXPECT_EQ(KeysOf(LinesOf(record)), keysWith({ "CT", "S1", "S2", "S3", "S4" }));
}

TEST(ScenarioFileWriting, LocalStandardPeriodsAndReceptors)
{
    ScenarioRecord record = DefaultRecord();
    record.CalcType = "Tovak";
    record.CompareToLocal = kTrue;
    record.LocalStdPollutant = 2;
    record.LocalStdValue = 35.2f; // single precision: seven digits
    record.IgnitionPeriodCount = 2;
    record.IgnitionDuration[1] = 30;
    record.IgnitionWait[1] = 10;
    record.IgnitionPercent[1] = 40;
    record.IgnitionDuration[2] = 45.5;
    record.IgnitionWait[2] = 0;
    record.IgnitionPercent[2] = 60;
    record.ReceptorCount = 1;
    record.ReceptorName[1] = "Town";
    record.ReceptorDistance[1] = 100.0 / 3.0;
    record.ReceptorDistanceUnits[1] = "km";
    record.ReceptorDirection[1] = 9;
    const auto lines = LinesOf(record);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 7),
        (std::vector<std::string> { "S4 = True", "IX = 2", "ST = 35.2" }));
    const std::vector<std::string> ignition = { "IH = 09", "IM = 23", "NI = 2", "ID = 30",
        "IW = 10", "BP = 40", "ID = 45.5", "IW = 0", "BP = 60" };
    EXPECT_NE(
        std::search(lines.begin(), lines.end(), ignition.begin(), ignition.end()), lines.end());
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
        (std::vector<std::string> {
            "NR = 1", "RN = Town", "RD = 33.3333333333333", "RU = km", "RR = 9" }));
}

TEST(ScenarioFileWriting, RefusesARecordNoFileCouldHold)
{
    const std::pair<const char*, void (*)(ScenarioRecord&)> cases[] = {
        { "line break in a name", [](ScenarioRecord& r) { r.BurnName = "two\nlines"; } },
        { "eleven receptors", [](ScenarioRecord& r) { r.ReceptorCount = 11; } },
        { "negative periods",
            [](ScenarioRecord& r) {
                r.CalcType = "Tovak";
                r.IgnitionPeriodCount = -1;
            } },
        { "no such compass point", [](ScenarioRecord& r) { r.WindDirection[2] = 17; } },
        { "infinite loading",
            [](ScenarioRecord& r) { r.Loading = std::numeric_limits<double>::infinity(); } },
    };
    for (const auto& [what, damage] : cases) {
        ScenarioRecord record = DefaultRecord();
        damage(record);
        const ScenarioFileText file = FormatScenarioFile(record);
        EXPECT_FALSE(file.status) << what;
        EXPECT_TRUE(file.status.message.starts_with("The scenario cannot be saved")) << what;

        // The earlier file stays as it was.
        TempFolder folder;
        WriteBytes(folder / "burn.fu4", "earlier");
        EXPECT_FALSE(WriteScenarioFile(record, folder / "burn.fu4")) << what;
        EXPECT_EQ(ReadBytes(folder / "burn.fu4"), "earlier") << what;
    }
}

TEST(ScenarioFileWriting, WritesToTheInputFileName)
{
    TempFolder folder;
    ScenarioRecord record = DefaultRecord();
    EXPECT_FALSE(WriteScenarioFile(record)); // no name yet
    record.InputFileName = (folder / "burn.fu4").string();
    WriteBytes(folder / "burn.fu4", "an older and longer scenario file\r\n");
    ASSERT_TRUE(WriteScenarioFile(record));
    EXPECT_EQ(ReadBytes(folder / "burn.fu4"), FormatScenarioFile(record).text);
}

TEST(ScenarioFileReading, ReadsEverySectionBackAndKeepsFieldsTheFileDoesNotHold)
{
    ScenarioRecord written = DefaultRecord();
    written.CalcType = "NewFumis";
    written.BurnName = "Smith Creek unit 4";
    written.BurnMonth = "3";
    written.BurnDay = "07";
    written.BurnYear = "2024";
    written.BurnDate = "3/07/2024";
    written.FineLoading = 1500;
    written.FineLoadingUnits = "kg/ha";
    written.WindSpeed[2] = 12.5;
    written.StabilityType = "PG Stability";
    written.Stability[1] = 1;
    written.Stability[2] = 6;
    written.ReceptorCount = 2;
    for (std::size_t i = 1; i <= 2; ++i) {
        written.ReceptorName[i] = "Rec #" + std::to_string(i);
        written.ReceptorDistance[i] = 2.5 * static_cast<double>(i);
        written.ReceptorDistanceUnits[i] = "mi";
        written.ReceptorDirection[i] = static_cast<std::int16_t>(4 + i);
    }

    // A classic scenario being edited: its classic fields stay when a new-method file opens.
    ScenarioRecord read = DefaultRecord();
    read.FuelType = "WOODY";
    read.Loading = 9.5;
    read.Intensity = 321;
    read.LoadFailed = kTrue;
    ASSERT_TRUE(ReadScenarioText(FormatScenarioFile(written).text, read));
    EXPECT_EQ(read.LoadFailed, kFalse);
    EXPECT_EQ(read.CalcType, "NewFumis");
    EXPECT_EQ(read.BurnName, "Smith Creek unit 4");
    EXPECT_EQ(read.BurnDate, "3/07/2024");
    EXPECT_EQ(read.BurnMonth, "3");
    EXPECT_EQ(read.BurnDay, "07");
    EXPECT_EQ(read.BurnYear, "2024");
    EXPECT_EQ(read.FineLoading, 1500.0);
    EXPECT_EQ(read.FineLoadingUnits, "kg/ha");
    EXPECT_EQ(read.WindSpeed[2], 12.5);
    EXPECT_EQ(read.StabilityType, "PG Stability");
    EXPECT_EQ(read.Stability[2], 6);
    EXPECT_EQ(read.ReceptorCount, 2);
    EXPECT_EQ(read.ReceptorName[2], "Rec #2");
    EXPECT_EQ(read.ReceptorDistance[2], 5.0);
    EXPECT_EQ(read.ReceptorDirection[2], 6);
    EXPECT_EQ(read.FuelType, "WOODY");
    EXPECT_EQ(read.Loading, 9.5);
    EXPECT_EQ(read.Intensity, 321.0);
}

TEST(ScenarioFileReading, ConvertsValuesAsTheFileHoldsThem)
{
    // LF line ends, flags as numbers or in another case, an integer with decimals, a key's three
    // separator characters not examined, text values keeping their blanks.
    const std::string text = "CT = ClassicFumis\nS1 = 1\nS2 = false\nS3 = 0\nS4 = TRUE\n"
                             "IX = 1\nST = 1E-05\nFN = Ridge  \nBD = 1/2/3/4\nBT = PILED\n"
                             "FT = GRASS\nFI:::1.5e3\nIU = kW/m\nBA = .5\nAU = Cu yards\n"
                             "FD = 90\nDU = Min\nNP = 12.5\nSN = 1\nSX = 10\nSI = 1\n"
                             "WU = knots\nDN = 3\nDX = 3\nTT = Other\nTN = 1\nTX = 6\n"
                             "MH = 500\nMU = ft\nML = 1\nNR = 0";
    ScenarioRecord record = DefaultRecord();
    ASSERT_TRUE(ReadScenarioText(text, record));
    EXPECT_EQ(record.CompareToTSP, kTrue);
    EXPECT_EQ(record.CompareToPM10, kFalse);
    EXPECT_EQ(record.CompareToPM25, kFalse);
    EXPECT_EQ(record.CompareToLocal, kTrue);
    EXPECT_EQ(record.LocalStdPollutant, 1);
    EXPECT_EQ(record.LocalStdValue, 1e-5f);
    EXPECT_EQ(record.BurnName, "Ridge  ");
    EXPECT_EQ(record.BurnYear, "3/4"); // the text after the second slash
    EXPECT_EQ(record.Intensity, 1500.0);
    EXPECT_EQ(record.BurnArea, 0.5);
    EXPECT_EQ(record.NumPiles, 13);
    EXPECT_EQ(record.MetLimitation, 1);
    EXPECT_EQ(record.Loading, 2.75); // a pile burn has no loading line
}

struct BadLine {
    const char* what;
    std::string from; // a line of the default classic file ...
    std::string to; // ... replaced by this one ("" removes it)
    const char* message;
};

TEST(ScenarioFileReading, StopsAtTheFirstLineItCannotReadWithThatKeysMessage)
{
    const BadLine cases[] = {
        { "missing FT line", "FT = BRUSH", "", "Error reading file at Fuel Type" },
        { "missing first line", "CT = ClassicFumis", "", "Error reading file at Calc Type" },
        { "lower-case key", "FN = New Burn", "fn = New Burn", "Error reading file at Fire Name" },
        { "flag not a flag", "S3 = True", "S3 = Yes", "Error reading file at PM-2.5 standard" },
        { "number not a number", "FL = 2.75", "FL = 2,75", "Error reading file at Fuel Loading" },
        { "empty number", "FI = 200", "FI = ", "Error reading file at Fireline Intensity" },
        { "date without two slashes", "BD = 12/31/2000", "BD = 12-31-2000",
            "Error reading file at Burn Date" },
        { "eleven receptors", "NR = 0", "NR = 11", "Error reading file at Number of Receptors" },
        { "negative receptors", "NR = 0", "NR = -1", "Error reading file at Number of Receptors" },
        { "compass point 17", "DX = 16", "DX = 17",
            "Error reading file at Maximum Wind Direction" },
        { "dispersion-day class 6", "TX = 5", "TX = 6", "Error reading file at Maximum Stability" },
        { "met limitation 2", "ML = 0", "ML = 2", "Error reading file at Met Limitation" },
        { "local standard type 4", "S4 = False", "S4 = True\r\nIX = 4",
            "Error reading file at local standard type" },
        { "local standard value missing", "S4 = False", "S4 = True\r\nIX = 3",
            "Error reading local standard value" },
        { "file ends early", "NR = 0", "", "Error reading file at Number of Receptors" },
    };
    const std::vector<std::string> good = SplitLines(FormatScenarioFile(DefaultRecord()).text);
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        bool replaced = false;
        for (const auto& line : good) {
            if (line == c.from && !replaced) {
                replaced = true;
                if (!c.to.empty()) {
                    lines.push_back(c.to);
                }
            } else {
                lines.push_back(line);
            }
        }
        ASSERT_TRUE(replaced) << c.what;
        ScenarioRecord record = DefaultRecord();
        record.BurnName = "before";
        const FileStatus status = ReadScenarioText(Join(lines), record);
        EXPECT_FALSE(status) << c.what;
        EXPECT_EQ(status.message, c.message) << c.what;
        EXPECT_EQ(record.LoadFailed, kTrue) << c.what;
    }
}

TEST(ScenarioFileReading, FieldsReadBeforeAFailureKeepTheirNewValues)
{
    const std::string text = "FN = Upper Meadow\r\nBD = 5/01/2023\r\nBT = BROADCAST\r\n"
                             "FI = 150\r\n";
    ScenarioRecord record = DefaultRecord();
    record.CalcType = "ClassicFumis";
    TextLineReader in(text);
    const FileStatus status = ReadClassicSection(in, record);
    EXPECT_EQ(status.message, "Error reading file at Fuel Type");
    EXPECT_EQ(record.LoadFailed, kTrue);
    EXPECT_EQ(record.BurnName, "Upper Meadow");
    EXPECT_EQ(record.BurnMonth, "5");
    EXPECT_EQ(record.FuelType, "BRUSH"); // not read
    EXPECT_EQ(record.Intensity, 200.0); // never reached
}

TEST(ScenarioFileReading, CountsOfZeroAreFollowedByTheNextSection)
{
    ScenarioRecord record = DefaultRecord();
    record.CalcType = "Tovak";
    record.IgnitionPeriodCount = 0;
    const std::string text = FormatScenarioFile(record).text;
    EXPECT_NE(text.find("NI = 0\r\nSN = 1\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("NR = 0\r\n"));
    ScenarioRecord read = DefaultRecord();
    read.IgnitionPeriodCount = 4;
    read.ReceptorCount = 3;
    ASSERT_TRUE(ReadScenarioText(text, read));
    EXPECT_EQ(read.IgnitionPeriodCount, 0);
    EXPECT_EQ(read.ReceptorCount, 0);
}

TEST(ScenarioFileReading, AFileThatCannotBeOpenedIsReported)
{
    TempFolder folder;
    ScenarioRecord record = DefaultRecord();
    const FileStatus status = ReadScenarioFile(folder / "absent.fu4", record);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("No such file or directory"), std::string::npos)
        << status.message;
    EXPECT_EQ(record.CalcType, "ClassicFumis");
}

// Random records of every calculation type and burn type, with values of every magnitude and
// texts of every printable character.
class RandomScenario {
public:
    explicit RandomScenario(unsigned seed)
        : engine_(seed)
    {
    }

    ScenarioRecord Make()
    {
        ScenarioRecord r = DefaultRecord();
        r.CalcType = Pick({ "ClassicFumis", "NewFumis", "Tovak" });
        r.CompareToTSP = Flag();
        r.CompareToPM10 = Flag();
        r.CompareToPM25 = Flag();
        r.CompareToLocal = Flag();
        r.LocalStdPollutant = Int(1, 3);
        r.LocalStdValue = static_cast<float>(Number());
        r.BurnName = Text(30);
        r.BurnMonth = std::to_string(Int(1, 12));
        r.BurnDay = Pick({ "01", "15", "31" });
        r.BurnYear = std::to_string(Int(1900, 2100));
        r.BurnDate = r.BurnMonth + "/" + r.BurnDay + "/" + r.BurnYear;
        r.BurnType = Pick({ "BROADCAST", "PILED" });
        r.NumPiles = static_cast<std::int16_t>(Int(0, 500));
        for (double* field : { &r.BurnArea, &r.Duration, &r.Loading, &r.Intensity, &r.FineLoading,
                 &r.SmallLoading, &r.LargeLoading, &r.VeryLargeLoading, &r.ExtraLargeLoading,
                 &r.StumpLoading, &r.DuffDepth, &r.Latitude, &r.Longitude, &r.Slope, &r.Moisture10,
                 &r.Moisture1000, &r.MixingHeight }) {
            *field = Number();
        }
        for (std::string* field : { &r.AreaUnits, &r.DurationUnits, &r.FuelType, &r.LoadingUnits,
                 &r.IntensityUnits, &r.FineLoadingUnits, &r.DuffDepthUnits, &r.Region, &r.Species,
                 &r.MoistureMethod, &r.WindSpeedUnits, &r.MixingHeightUnits }) {
            *field = Text(20);
        }
        r.FuelModel = std::string(1, "ABCDEFGHIJKLNOPQRSTU"[Int(0, 19)]);
        r.HarvestMonth = static_cast<std::int16_t>(Int(1, 12));
        r.HarvestYear = static_cast<std::int16_t>(Int(1950, 2030));
        r.SnowOffMonth = static_cast<std::int16_t>(Pick({ 1, 6, 12, 99 }));
        r.DaysSinceRain = static_cast<std::int16_t>(Int(0, 365));
        r.IgnitionHour = Pick({ "00", "09", "23" });
        r.IgnitionMinute = Pick({ "00", "23", "59" });
        r.IgnitionPeriodCount = static_cast<std::int16_t>(Int(0, 10));
        for (std::size_t i = 1; i <= 10; ++i) {
            r.IgnitionDuration[i] = Number();
            r.IgnitionWait[i] = Number();
            r.IgnitionPercent[i] = Number();
        }
        for (std::size_t i = 1; i <= 3; ++i) {
            r.WindSpeed[i] = Number();
        }
        r.WindDirection[1] = static_cast<std::int16_t>(Int(1, 16));
        r.WindDirection[2] = static_cast<std::int16_t>(Int(1, 16));
        r.StabilityType = Pick({ "PG Stability", "Dispersion Day" });
        const int least = r.StabilityType == "PG Stability" ? 1 : 2;
        const int most = r.StabilityType == "PG Stability" ? 6 : 5;
        r.Stability[1] = static_cast<std::int16_t>(Int(least, most));
        r.Stability[2] = static_cast<std::int16_t>(Int(least, most));
        r.MetLimitation = static_cast<std::int16_t>(Int(0, 1));
        r.ReceptorCount = static_cast<std::int16_t>(Int(0, 10));
        for (std::size_t i = 1; i <= 10; ++i) {
            r.ReceptorName[i] = Text(10);
            r.ReceptorDistance[i] = Number();
            r.ReceptorDistanceUnits[i] = Pick({ "mi", "km" });
            r.ReceptorDirection[i] = static_cast<std::int16_t>(Int(1, 16));
        }
        return r;
    }

private:
    int Int(int least, int most)
    {
        return std::uniform_int_distribution<int>(least, most)(engine_);
    }
    fumis::Flag Flag() { return ToFlag(Int(0, 1) == 1); }
    template <class T> T Pick(std::initializer_list<T> choices)
    {
        return *(choices.begin() + Int(0, static_cast<int>(choices.size()) - 1));
    }
    std::string Pick(std::initializer_list<const char*> choices)
    {
        return Pick<const char*>(choices);
    }
    // Any sign and magnitude from 1E-12 to 1E+18, whole numbers and zero included.
    double Number()
    {
        switch (Int(0, 4)) {
        case 0:
            return 0.0;
        case 1:
            return Int(-1000, 100000);
        default: {
            const double magnitude
                = std::pow(10.0, std::uniform_real_distribution<double>(-12, 18)(engine_));
            return Int(0, 3) == 0 ? -magnitude : magnitude;
        }
        }
    }
    std::string Text(int longest)
    {
        std::string text(static_cast<std::size_t>(Int(0, longest)), ' ');
        for (char& c : text) {
            c = static_cast<char>(Int(32, 126));
        }
        return text;
    }

    std::mt19937 engine_;
};

TEST(ScenarioFileRoundTrip, WriteReadWriteGivesIdenticalFiles)
{
    TempFolder folder;
    RandomScenario random(20240611);
    int byType[3] = {};
    for (int n = 0; n < 300; ++n) {
        const ScenarioRecord original = random.Make();
        byType[original.CalcType == "ClassicFumis" ? 0 : original.CalcType == "NewFumis" ? 1 : 2]++;
        const auto first = folder / "first.fu4";
        ASSERT_TRUE(WriteScenarioFile(original, first));

        ScenarioRecord read = DefaultRecord();
        const FileStatus status = ReadScenarioFile(first, read);
        ASSERT_TRUE(status) << status.message << "\n" << ReadBytes(first);

        const auto second = folder / "second.fu4";
        ASSERT_TRUE(WriteScenarioFile(read, second));
        ASSERT_EQ(ReadBytes(first), ReadBytes(second)) << "record " << n;
    }
    for (int count : byType) {
        EXPECT_GT(count, 50);
    }
}

} // namespace
} // namespace fumis
