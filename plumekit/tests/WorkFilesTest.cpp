// The work-file readers: the summary in both line forms, piles, the production model's rewrite.
#include "../src/EmissionSource.h"
#include "../src/InputError.h"
#include "../src/MetWorkFile.h"
#include "../src/ReceptorWorkFile.h"
#include "TestFolder.h"

#include <enginecommon/SummaryNumber.h>
#include <gtest/gtest.h>

using namespace plumekit;

TEST(EmissionSource, BroadcastSummaryInTheEnginesLineForm)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    const EmissionSource source = ReadEmissionSource(folder.path(), Pollutant::Pm25, false);
    EXPECT_TRUE(source.broadcastBurn);
    EXPECT_NEAR(source.emission_g_s, 0.027 * 1000, 1e-4); // per metre x fireline length
    EXPECT_NEAR(source.coarseEmission_g_s, (0.0315 - 0.027) * 1000, 1e-4);
    EXPECT_DOUBLE_EQ(source.lineLength_m, 1000);
    EXPECT_DOUBLE_EQ(source.plumeCount, 30);
    EXPECT_DOUBLE_EQ(source.heatReleasePerPlume_cal_s, 282975);
    EXPECT_DOUBLE_EQ(source.risingFraction, 0.6);
    EXPECT_NEAR(source.persistenceFactor, 0.167, 1e-6);
    EXPECT_NEAR(ReadEmissionSource(folder.path(), Pollutant::Tsp, false).emission_g_s, 42.6, 1e-3);
}

// A pile burn of 10 piles, 4 hours, ERTP 2.0 g/s per pile: TETP = 10 x 1.1023e-6 x 14400 x 2.0
// (the summary writer's own example); EFTP = 14400 x 2.0 / BTFC. The pile count follows back.
TEST(EmissionSource, PileBurnRatesAreMultipliedByTheDerivedPileCount)
{
    TempFolder folder;
    const float consumed_kg = 500;
    std::string text;
    for (const auto& [key, value] : std::vector<std::pair<std::string, float>> {
             { "BTFC", consumed_kg }, { "EFTP", 14400 * 2.0F / consumed_kg }, { "ERTP", 2.0F },
             { "ER10", 1.5F }, { "ER25", 1.2F }, { "TETP", 0.317462385F }, { "flen", 40.0F },
             { "Heat", 8000.0F }, { "Hrel", 50000.0F }, { "Pfac", 0.166F }, { "rise", 90.0F } })
        text += enginecommon::SummaryLine(key, value) + "\r\n";
    folder.Write("semis4.mls", text);
    const EmissionSource source = ReadEmissionSource(folder.path(), Pollutant::Pm25, false);
    EXPECT_FALSE(source.broadcastBurn);
    EXPECT_NEAR(source.plumeCount, 10, 1e-4);
    EXPECT_NEAR(source.emission_g_s, 12, 1e-4);
    EXPECT_DOUBLE_EQ(source.risingFraction, 0.9);
}

// After a production-model run the program rewrites the summary without leading blanks, with
// no Heat, Rest, Wide, Nplm and a rise of 0.60; its rates are per metre of front for any burn.
TEST(EmissionSource, ProgramRewriteAfterAProductionRun)
{
    TempFolder folder;
    folder.Write("semis4.mls",
        "BTFC = 31000\r\nEFTP = 12\r\nEF10 = 10\r\nEF25 = 9\r\nERTP = 0.05\r\nER10 = 0.04\r\n"
        "ER25 = 0.035\r\nTETP = 3\r\nTE10 = 2.5\r\nTE25 = 2\r\nflen = 400\r\n"
        "Hrel = 120000.5\r\nPfac = 0.25\r\nrise = 0.6\r\n");
    const EmissionSource source = ReadEmissionSource(folder.path(), Pollutant::Pm25, true);
    EXPECT_FALSE(source.broadcastBurn); // no rate line: a pile burn
    EXPECT_NEAR(source.emission_g_s, 0.035 * 400, 1e-9);
    EXPECT_DOUBLE_EQ(source.risingFraction, 0.6);
    EXPECT_DOUBLE_EQ(source.persistenceFactor, 0.25);
}

TEST(EmissionSource, MissingPersistenceFactorAssumesOneThird)
{
    TempFolder folder;
    folder.Write("semis4.mls",
        " ER25 =  1.00000000\r\n flen =  10.0000000\r\n rate =  1.00000000\r\n"
        " Hrel =  100.000000\r\n rise =  60.0000000\r\n");
    const EmissionSource source = ReadEmissionSource(folder.path(), Pollutant::Pm25, false);
    EXPECT_TRUE(source.persistenceFactorMissing);
    EXPECT_DOUBLE_EQ(source.persistenceFactor, 1.0 / 3.0);
}

TEST(MetWorkFile, ReadsTheProgramsWeatherFile)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    const MetRange met = ReadMetWorkFile(folder.path());
    EXPECT_EQ(met.speedUnits, "mi/hr");
    EXPECT_DOUBLE_EQ(met.maxWindSpeed, 10);
    EXPECT_EQ(met.stabilityKind, StabilityKind::DispersionDay);
    EXPECT_EQ(met.leastStable, 2);
    EXPECT_EQ(met.mostStable, 5);
    EXPECT_DOUBLE_EQ(*met.mixingHeight_m, 1500);
    EXPECT_TRUE(met.onlyValidCombinations);
    // A mixing height in feet is written in metres, unit aside; without MH there is no lid.
    folder.Write("fumismet4.mls",
        "SN = 1\r\nSX = 1\r\nSI = 0\r\nSU = 'knots'\r\nDN = 16\r\nDX = 2\r\n"
        "TT = 'PG Stability'\r\nTN = 1\r\nTX = 6\r\nMU = yd\r\nML = 1\r\n");
    const MetRange noLid = ReadMetWorkFile(folder.path());
    EXPECT_FALSE(noLid.mixingHeight_m.has_value());
    EXPECT_FALSE(noLid.onlyValidCombinations);
    EXPECT_NEAR(MetresPerSecondPerUnit(noLid.speedUnits), 0.514444, 1e-9);
}

TEST(ReceptorWorkFile, ReadsReceptorsInOrderAndAnEmptyList)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    const auto receptors = ReadReceptorWorkFile(folder.path());
    ASSERT_EQ(receptors.size(), 3U);
    EXPECT_EQ(receptors[2].name, "Road, SR 9");
    EXPECT_DOUBLE_EQ(receptors[1].distance_mi, 1.5);
    EXPECT_EQ(receptors[1].fireDirection, 3);
    folder.Write("fumisrec4.mls", "NR = 0\r\n");
    EXPECT_TRUE(ReadReceptorWorkFile(folder.path()).empty());
}
