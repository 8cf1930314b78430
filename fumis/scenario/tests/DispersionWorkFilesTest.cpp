#include "scenario/DispersionWorkFiles.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fumis {
namespace {

using Lines = std::vector<std::string>;

ScenarioRecord DefaultRecord()
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    return r;
}

TEST(DispersionWorkFiles, DefaultWeatherFileIsWrittenByteForByte)
{
    const testsupport::TempFolder folder;
    ASSERT_TRUE(WriteMetWorkFile(DefaultRecord(), folder.path()));
    EXPECT_EQ(testsupport::ReadBytes(folder / "fumismet4.mls"),
        "SN = 1\r\nSX = 10\r\nSI = 1\r\nSU = 'mi/hr'\r\nDN = 1\r\nDX = 16\r\n"
        "TT = 'Dispersion Day'\r\nTN = 2\r\nTX = 5\r\nMH = 1500\r\nMU = m\r\nML = 0\r\n");
}

TEST(DispersionWorkFiles, WeatherFileCarriesTheMixingHeightInMetres)
{
    ScenarioRecord r = DefaultRecord();
    r.WindSpeed[1] = 0.5;
    r.WindSpeed[2] = 12.25;
    r.WindSpeed[3] = 0.25;
    r.WindSpeedUnits = "m/s";
    r.WindDirection[1] = 15;
    r.WindDirection[2] = 3;
    r.StabilityType = "PG Stability";
    r.Stability[1] = 1;
    r.Stability[2] = 6;
    r.MixingHeightUnits = "ft";
    r.MetLimitation = 1;
    EXPECT_EQ(MetWorkFileLines(r),
        (Lines { "SN = 0.5", "SX = 12.25", "SI = 0.25", "SU = 'm/s'", "DN = 15", "DX = 3",
            "TT = 'PG Stability'", "TN = 1", "TX = 6", "MH = 457.201378919359", "MU = ft",
            "ML = 1" }));

    r.MixingHeightUnits = "yd";
    const Lines lines = MetWorkFileLines(r);
    EXPECT_EQ(lines.size(), 11U);
    EXPECT_EQ(lines[9], "MU = yd");
}

TEST(DispersionWorkFiles, ReceptorFileHoldsFourLinesPerReceptor)
{
    ScenarioRecord r = DefaultRecord();
    r.ReceptorCount = 3;
    r.ReceptorName[1] = "Town";
    r.ReceptorDistance[1] = 5;
    r.ReceptorDistanceUnits[1] = "mi";
    r.ReceptorDirection[1] = 1;
    r.ReceptorName[2] = "O'Brien's";
    r.ReceptorDistance[2] = 8;
    r.ReceptorDistanceUnits[2] = "km";
    r.ReceptorDirection[2] = 16;
    r.ReceptorName[3] = "Camp";
    r.ReceptorDistance[3] = 2;
    r.ReceptorDistanceUnits[3] = "ft";
    r.ReceptorDirection[3] = 9;
    r.ReceptorName[4] = "not counted";

    const testsupport::TempFolder folder;
    ASSERT_TRUE(WriteReceptorWorkFile(r, folder.path()));
    EXPECT_EQ(testsupport::ReadBytes(folder / "fumisrec4.mls"),
        "NR = 3\r\n"
        "RN = 'Town'\r\nRD = 5\r\nRU = mi\r\nRR = 1\r\n"
        "RN = 'O''Brien''s'\r\nRD = 4.97096953789867\r\nRU = km\r\nRR = 16\r\n"
        "RN = 'Camp'\r\nRU = ft\r\nRR = 9\r\n");
}

TEST(DispersionWorkFiles, NoReceptorsGiveOnlyTheCount)
{
    const testsupport::TempFolder folder;
    ASSERT_TRUE(WriteReceptorWorkFile(DefaultRecord(), folder.path()));
    EXPECT_EQ(testsupport::ReadBytes(folder / "fumisrec4.mls"), "NR = 0\r\n");
}

TEST(DispersionWorkFiles, ReceptorCountOutsideItsRangeIsRefused)
{
    for (const std::int16_t count : { -1, 11 }) {
        ScenarioRecord r = DefaultRecord();
        r.ReceptorCount = count;
        const testsupport::TempFolder folder;
        const FileStatus status = WriteReceptorWorkFile(r, folder.path());
        EXPECT_FALSE(status);
        EXPECT_FALSE(status.message.empty());
        EXPECT_FALSE(std::filesystem::exists(folder / "fumisrec4.mls"));
    }
}

} // namespace
} // namespace fumis
