#include "scenario/InputEchoes.h"

#include <gtest/gtest.h>

#include <string>

namespace fumis {
namespace {

ScenarioRecord DefaultRecord()
{
    ScenarioRecord record;
    PrepareRecordAtStartup(record);
    return record;
}

std::string Line(const std::string& label, const std::string& value)
{
    return label + "\t" + value + "\r\n";
}

TEST(InputEchoesTest, DefaultClassicBurnEchoesEveryLineWithItsMask)
{
    std::string text;
    AppendClassicEcho(DefaultRecord(), text);
    EXPECT_EQ(text,
        " FUMIS 4.0 Results\r\n\r\n Using ClassicFumis input and calculations.\r\n\r\n"
            + Line(" Burn Name ........................ ", "New Burn")
            + Line(" Burn Date ........................ ", "12/31/2000")
            + Line(" Burn Type ........................ ", "BROADCAST")
            + Line(" Fuel Type ........................ ", "BRUSH")
            + Line(" Fuel Loading ..................... ", "2.750 T/A")
            + Line(" Fire Line Intensity .............. ", "200.000 Btu/ft/s")
            + Line(" Burn Duration .................... ", "4.000 Hr")
            + Line(" Burn Area ........................ ", "20.000 Acres") + "\r\n");
}

TEST(InputEchoesTest, ClassicPileBurnShowsVolumeAndPilesButNoLoading)
{
    ScenarioRecord record = DefaultRecord();
    record.BurnType = "PILED";
    record.BurnArea = 1500;
    record.AreaUnits = "Cu feet";
    std::string text;
    AppendClassicEcho(record, text);
    EXPECT_EQ(text.find("Fuel Loading"), std::string::npos);
    EXPECT_NE(text.find(Line(" Pile Volume ...................... ", "1500.0 Cu feet")
                  + Line(" Number of Piles .................. ", "10") + "\r\n"),
        std::string::npos)
        << text;

    record.BurnArea = 0.5;
    record.AreaUnits = "Cu yards";
    text.clear();
    AppendClassicEcho(record, text);
    EXPECT_NE(text.find("\t.5 Cu yards\r\n"), std::string::npos) << text;
}

TEST(InputEchoesTest, NewMethodBroadcastEchoesLoadingsAndDuffButNoStumps)
{
    ScenarioRecord record = DefaultRecord();
    record.CalcType = "NewFumis";
    record.StumpLoading = 9.5;
    record.DuffDepthUnits = "mm";
    std::string text;
    AppendNewEcho(record, text);
    EXPECT_EQ(text,
        " FUMIS 4.0 Results\r\n\r\n Using NewFumis input and calculations.\r\n\r\n"
            + Line(" Burn Name ........................ ", "New Burn")
            + Line(" Burn Date ........................ ", "12/31/2000")
            + Line(" Burn Type ........................ ", "BROADCAST")
            + Line(" Fuel Model ....................... ", "C")
            + Line(" Fine Fuel Loading ................ ", "2.750 T/A")
            + Line(" Small Fuel Loading ............... ", "2.750 T/A")
            + Line(" Large Fuel Loading ............... ", "2.750 T/A")
            + Line(" Very Large/Live Fuel Loading ..... ", "2.750 T/A")
            + Line(" Extra Large Fuel Loading ......... ", "2.750 T/A")
            + Line(" Duff Depth  ...................... ", "1.830 mm")
            + Line(" Burn Duration .................... ", "4.000 Hr")
            + Line(" Burn Area ........................ ", "20.000 Acres") + "\r\n");
}

TEST(InputEchoesTest, NewMethodPileBurnHasNoLoadingsAndAThreeDecimalVolume)
{
    ScenarioRecord record = DefaultRecord();
    record.CalcType = "NewFumis";
    record.BurnType = "PILED";
    record.BurnArea = 1500;
    record.AreaUnits = "Cu feet";
    std::string text;
    AppendNewEcho(record, text);
    EXPECT_EQ(text.find("Loading"), std::string::npos) << text;
    EXPECT_EQ(text.find("Duff"), std::string::npos) << text;
    EXPECT_NE(text.find(Line(" Pile Volume ...................... ", "1500.000 Cu feet")
                  + Line(" Number of Piles .................. ", "10") + "\r\n"),
        std::string::npos)
        << text;
}

TEST(InputEchoesTest, TovakSiteEchoOfTheDefaultsWithSnowOffNever)
{
    ScenarioRecord record = DefaultRecord();
    record.SnowOffMonth = 99;
    std::string text;
    AppendTovakEcho(record, text);
    EXPECT_EQ(text,
        Line(" Region ........................... ", "Western Washington")
            + Line(" Ownership ........................ ", "National Forest Systems")
            + Line(" Latitude ......................... ", "45.780 degrees")
            + Line(" Longitude ........................ ", "122.500 degrees")
            + Line(" Harvest Date ..................... ", "5/1999")
            + Line(" Snow Off Month ................... ", "99")
            + Line(" Dominant Species ................. ", "Douglas Fir")
            + Line(" Fuel Moisture Method ............. ", "Adjusted KALDR")
            + Line(" 10 Hour Fuel Moisture  ........... ", "20.0 %")
            + Line(" 1000 Hr Fuel Moisture  ........... ", "35.0 %")
            + Line(" Terrain Slope .................... ", "20.0 Percent")
            + Line(" Days Since Significant Rain ...... ", "15") + "\r\n");
}

TEST(InputEchoesTest, IgnitionEchoListsEachPeriodWithPlainValues)
{
    ScenarioRecord record = DefaultRecord();
    record.IgnitionPeriodCount = 2;
    record.IgnitionDuration[1] = 30;
    record.IgnitionWait[1] = 10;
    record.IgnitionPercent[1] = 62.5;
    record.IgnitionDuration[2] = 45.25;
    record.IgnitionWait[2] = 0;
    record.IgnitionPercent[2] = 37.5;
    std::string text;
    AppendIgnitionEcho(record, text);
    EXPECT_EQ(text,
        Line(" Ignition Time .................... ", "09:23")
            + Line(" Number of Ignition Periods ....... ", "2")
            + Line(" Ignition Period Number ........... ", "1")
            + Line(" Ignition Duration ................ ", "30 min")
            + Line(" Wait Before Next Ignition ........ ", "10 min")
            + Line(" Area Burned This Period .......... ", "62.5 %")
            + Line(" Ignition Period Number ........... ", "2")
            + Line(" Ignition Duration ................ ", "45.25 min")
            + Line(" Wait Before Next Ignition ........ ", "0 min")
            + Line(" Area Burned This Period .......... ", "37.5 %") + "\r\n");
}

TEST(InputEchoesTest, DefaultWeatherEchoNamesDirectionsAndDispersionDays)
{
    std::string text;
    AppendMetEcho(DefaultRecord(), text);
    EXPECT_EQ(text,
        Line(" Wind Speed Min ................... ", "1.0 mi/hr")
            + Line(" Wind Speed Max ................... ", "10.0 mi/hr")
            + Line(" Wind Speed Inc ................... ", "1.0 mi/hr")
            + Line(" Wind Direction Min ............... ", "N")
            + Line(" Wind Direction Max ............... ", "NNW")
            + Line(" Stability Type ................... ", "Dispersion Day")
            + Line(" Stability Min .................... ", "Excellent")
            + Line(" Stability Max .................... ", "Poor")
            + Line(" Mixing Height .................... ", "1500.0 m")
            + Line(" Met Limitation ................... ", "Only Valid Combinations") + "\r\n");
}

TEST(InputEchoesTest, StabilityNamesFollowTheStabilityType)
{
    struct Case {
        std::string type;
        std::int16_t least, most;
        std::string expected; // the two class lines, or none
    };
    const Case cases[] = {
        { "Dispersion Day", 3, 5,
            Line(" Stability Min .................... ", "Good")
                + Line(" Stability Max .................... ", "Poor") },
        { "PG Stability", 1, 6,
            Line(" Stability Min .................... ", "A")
                + Line(" Stability Max .................... ", "F") },
        { "Something else", 1, 6, "" },
    };
    for (const Case& c : cases) {
        ScenarioRecord record = DefaultRecord();
        record.StabilityType = c.type;
        record.Stability[1] = c.least;
        record.Stability[2] = c.most;
        record.MetLimitation = 1;
        std::string text;
        AppendMetEcho(record, text);
        const std::string typeLine = Line(" Stability Type ................... ", c.type);
        const std::string heightLine = Line(" Mixing Height .................... ", "1500.0 m");
        EXPECT_NE(text.find(typeLine + c.expected + heightLine), std::string::npos)
            << c.type << "\n"
            << text;
        EXPECT_NE(text.find("\tUse All Prescribed Met\r\n"), std::string::npos);
    }
}

TEST(InputEchoesTest, ReceptorEcho)
{
    ScenarioRecord record = DefaultRecord();
    std::string none;
    AppendReceptorEcho(record, none);
    EXPECT_EQ(none, Line(" Number of Receptors .............. ", "0") + "\r\n");

    record.ReceptorCount = 2;
    record.ReceptorName[1] = "Town";
    record.ReceptorDistance[1] = 5;
    record.ReceptorDistanceUnits[1] = "mi";
    record.ReceptorDirection[1] = 1;
    record.ReceptorName[2] = "Camp";
    record.ReceptorDistance[2] = 8.125;
    record.ReceptorDistanceUnits[2] = "km";
    record.ReceptorDirection[2] = 12;
    std::string two;
    AppendReceptorEcho(record, two);
    EXPECT_EQ(two,
        Line(" Number of Receptors .............. ", "2")
            + Line(" Receptor Name .................... ", "Town")
            + Line(" Receptor Distance ................ ", "5.00 mi")
            + Line(" Receptor Direction ............... ", "N")
            + Line(" Receptor Name .................... ", "Camp")
            + Line(" Receptor Distance ................ ", "8.13 km")
            + Line(" Receptor Direction ............... ", "WSW") + "\r\n");
}

} // namespace
} // namespace fumis
