#include "scenario/EngineInputFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fumis {
namespace {

using Lines = std::vector<std::string>;

std::string CrLf(const Lines& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

ScenarioRecord DefaultRecord()
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    return r;
}

ScenarioRecord DefaultNewRecord()
{
    ScenarioRecord r = DefaultRecord();
    r.CalcType = "NewFumis";
    return r;
}

TEST(EngineInputFile, DefaultClassicBurnIsWrittenByteForByte)
{
    const testsupport::TempFolder folder;
    ASSERT_TRUE(WriteClassicEngineInput(DefaultRecord(), folder.path()));
    EXPECT_EQ(testsupport::ReadBytes(folder / "fumis4.mls"),
        CrLf({ "&Classic", "CT = 'ClassicFumis',", "FIRNAM = 'New Burn',", "DATE = '12/31/2000',",
            "BRNTYP = 'BROADCAST',", "FIRTYP = 'BRUSH',", "FLOAD = 2.75,", "FLINT = 200,",
            "FDUR = 4,", "FAREA = 20", "/" }));
}

TEST(EngineInputFile, DefaultNewBurnIsWrittenByteForByte)
{
    const testsupport::TempFolder folder;
    ASSERT_TRUE(WriteNewEngineInput(DefaultNewRecord(), folder.path()));
    EXPECT_EQ(testsupport::ReadBytes(folder / "fumis4.mls"),
        CrLf({ "&New", "CT = 'NewFumis',", "FIRNAM = 'New Burn',", "DATE = '12/31/2000',",
            "BRNTYP = 'BROADCAST',", "FIRMOD = 'C',", "FFLOAD = 2.75,", "SFLOAD = 2.75,",
            "LFLOAD = 2.75,", "VFLOAD = 2.75,", "XFLOAD = 2.75,", "TFLOAD = 2.75,",
            "DFLOAD = 1.83,", "FDUR = 4,", "FAREA = 20", "/" }));
}

TEST(EngineInputFile, AWrittenFileReplacesAnEarlierOneWhole)
{
    const testsupport::TempFolder folder;
    ASSERT_TRUE(WriteNewEngineInput(DefaultNewRecord(), folder.path()));
    ASSERT_TRUE(WriteClassicEngineInput(DefaultRecord(), folder.path()));
    EXPECT_EQ(testsupport::ReadBytes(folder / "fumis4.mls"),
        CrLf(ClassicEngineInputLines(DefaultRecord())));
}

TEST(EngineInputFile, PileBurnsWriteTheVolumeInCubicFeetAndThePilesWithoutLoadings)
{
    ScenarioRecord classic = DefaultRecord();
    classic.BurnType = "PILED";
    classic.AreaUnits = "Cu meters";
    classic.BurnArea = 10;
    classic.NumPiles = 12;
    EXPECT_EQ(ClassicEngineInputLines(classic),
        (Lines { "&Classic", "CT = 'ClassicFumis',", "FIRNAM = 'New Burn',", "DATE = '12/31/2000',",
            "BRNTYP = 'PILED',", "FIRTYP = 'BRUSH',", "FLINT = 200,", "FDUR = 4,",
            "FAREA = 353.1465,", "NUMPIL = 12", "/" }));

    ScenarioRecord newMethod = classic;
    newMethod.CalcType = "NewFumis";
    newMethod.AreaUnits = "Cu yards";
    newMethod.BurnArea = 4;
    EXPECT_EQ(NewEngineInputLines(newMethod),
        (Lines { "&New", "CT = 'NewFumis',", "FIRNAM = 'New Burn',", "DATE = '12/31/2000',",
            "BRNTYP = 'PILED',", "FIRMOD = 'C',", "FDUR = 4,", "FAREA = 108,", "NUMPIL = 12",
            "/" }));

    // A volume unit outside the list leaves only the number of piles.
    newMethod.AreaUnits = "Acres";
    const Lines lines = NewEngineInputLines(newMethod);
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines { "FDUR = 4,", "NUMPIL = 12", "/" }));
}

TEST(EngineInputFile, TextsAreQuotedWithApostrophesDoubled)
{
    ScenarioRecord r = DefaultRecord();
    r.BurnName = "Bear Creek's north unit";
    const Lines classic = ClassicEngineInputLines(r);
    EXPECT_EQ(classic[2], "FIRNAM = 'Bear Creek''s north unit',");
    r.BurnName = "''";
    EXPECT_EQ(NewEngineInputLines(r)[2], "FIRNAM = '''''',");
}

// One record change and the line it must give (or, with an empty line, the key that must be
// missing), for each unit conversion of both groups.
struct ConversionCase {
    const char* name;
    bool newMethod;
    std::function<void(ScenarioRecord&)> change;
    std::string key;
    std::string line; // empty: no line with this key
};

class EngineInputConversion : public ::testing::TestWithParam<ConversionCase> { };

TEST_P(EngineInputConversion, WritesTheEngineUnits)
{
    const ConversionCase& c = GetParam();
    ScenarioRecord r = c.newMethod ? DefaultNewRecord() : DefaultRecord();
    c.change(r);
    const Lines lines = c.newMethod ? NewEngineInputLines(r) : ClassicEngineInputLines(r);
    std::vector<std::string> found;
    for (const auto& line : lines) {
        if (line.rfind(c.key + " = ", 0) == 0) {
            found.push_back(line);
        }
    }
    if (c.line.empty()) {
        EXPECT_TRUE(found.empty()) << found.front();
    } else {
        EXPECT_EQ(found, Lines { c.line });
    }
}

INSTANTIATE_TEST_SUITE_P(Units, EngineInputConversion,
    ::testing::Values(ConversionCase { "LoadingKgPerHa", false,
                          [](ScenarioRecord& r) {
                              r.Loading = 1000;
                              r.LoadingUnits = "kg/ha";
                          },
                          "FLOAD", "FLOAD = 0.446099," },
        ConversionCase { "LoadingPoundsPerSquareFoot", false,
            [](ScenarioRecord& r) {
                r.Loading = 2.3;
                r.LoadingUnits = "lb/sq ft";
            },
            "FLOAD", "FLOAD = 50.094," },
        ConversionCase { "LoadingUnknownUnit", false,
            [](ScenarioRecord& r) { r.LoadingUnits = "t/ha"; }, "FLOAD", "" },
        ConversionCase { "IntensityKilowattsPerMetre", false,
            [](ScenarioRecord& r) {
                r.Intensity = 100;
                r.IntensityUnits = "kW/m";
            },
            "FLINT", "FLINT = 28.8833272437652," },
        ConversionCase { "IntensityUnknownUnit", false,
            [](ScenarioRecord& r) { r.IntensityUnits = "BTU"; }, "FLINT", "" },
        ConversionCase { "DurationMinutes", false,
            [](ScenarioRecord& r) {
                r.Duration = 90;
                r.DurationUnits = "Min";
            },
            "FDUR", "FDUR = 1.5," },
        ConversionCase { "DurationSeconds", true,
            [](ScenarioRecord& r) {
                r.Duration = 5400;
                r.DurationUnits = "Sec";
            },
            "FDUR", "FDUR = 1.5," },
        ConversionCase { "DurationUnknownUnit", true,
            [](ScenarioRecord& r) { r.DurationUnits = "Days"; }, "FDUR", "" },
        ConversionCase { "AreaHectares", false,
            [](ScenarioRecord& r) {
                r.BurnArea = 10;
                r.AreaUnits = "Hectares";
            },
            "FAREA", "FAREA = 24.7105" },
        ConversionCase { "AreaUnknownUnit", true,
            [](ScenarioRecord& r) { r.AreaUnits = "Cu feet"; }, "FAREA", "" },
        ConversionCase { "SmallFuelKgPerHa", true,
            [](ScenarioRecord& r) {
                r.SmallLoading = 1000;
                r.SmallLoadingUnits = "kg/ha";
            },
            "SFLOAD", "SFLOAD = 0.446099," },
        ConversionCase { "StumpsPoundsPerSquareFoot", true,
            [](ScenarioRecord& r) {
                r.StumpLoading = 1;
                r.StumpLoadingUnits = "lb/sq ft";
            },
            "TFLOAD", "TFLOAD = 21.78," },
        ConversionCase { "VeryLargeFuelUnknownUnit", true,
            [](ScenarioRecord& r) { r.VeryLargeLoadingUnits = "in"; }, "VFLOAD", "" },
        ConversionCase { "DuffMillimetres", true,
            [](ScenarioRecord& r) {
                r.DuffDepth = 100;
                r.DuffDepthUnits = "mm";
            },
            "DFLOAD", "DFLOAD = 3.93700787401575," },
        ConversionCase { "DuffTonsPerAcre", true,
            [](ScenarioRecord& r) { r.DuffDepthUnits = "T/A"; }, "DFLOAD",
            "DFLOAD = 0.168044077134986," },
        ConversionCase { "DuffKgPerHa", true,
            [](ScenarioRecord& r) {
                r.DuffDepth = 1000;
                r.DuffDepthUnits = "kg/ha";
            },
            "DFLOAD", "DFLOAD = 0.0409640955004591," },
        ConversionCase { "DuffPoundsPerSquareFoot", true,
            [](ScenarioRecord& r) {
                r.DuffDepth = 0.5;
                r.DuffDepthUnits = "lb/sq ft";
            },
            "DFLOAD", "DFLOAD = 1," },
        ConversionCase { "DuffUnknownUnit", true,
            [](ScenarioRecord& r) { r.DuffDepthUnits = "cm"; }, "DFLOAD", "" },
        ConversionCase { "TinyLoadingInExponentForm", true,
            [](ScenarioRecord& r) { r.FineLoading = 0.00001; }, "FFLOAD", "FFLOAD = 1E-05," }),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(EngineInputFile, AFolderThatCannotBeWrittenGivesAMessage)
{
    const testsupport::TempFolder folder;
    const FileStatus status = WriteClassicEngineInput(DefaultRecord(), folder / "missing");
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("fumis4.mls"), std::string::npos) << status.message;
}

} // namespace
} // namespace fumis
