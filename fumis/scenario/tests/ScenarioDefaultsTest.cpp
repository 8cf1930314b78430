#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

namespace fumis {
namespace {

void ExpectDefaults(const ScenarioRecord& r)
{
    EXPECT_EQ(r.CalcType, "ClassicFumis");
    EXPECT_EQ(r.CompareToTSP, kFalse);
    EXPECT_EQ(r.CompareToPM10, kFalse);
    EXPECT_EQ(r.CompareToPM25, kTrue);
    EXPECT_EQ(r.CompareToLocal, kFalse);
    EXPECT_EQ(r.LocalStdPollutant, 3);
    EXPECT_EQ(r.LocalStdValue, 100.0f);
    EXPECT_EQ(r.BurnName, "New Burn");
    EXPECT_EQ(r.BurnDate, "12/31/2000");
    EXPECT_EQ(r.BurnType, "BROADCAST");
    EXPECT_EQ(r.NumPiles, 10);
    EXPECT_EQ(r.BurnArea, 20.0);
    EXPECT_EQ(r.Duration, 4.0);
    EXPECT_EQ(r.FuelType, "BRUSH");
    EXPECT_EQ(r.Loading, 2.75);
    EXPECT_EQ(r.Intensity, 200.0);
    EXPECT_EQ(r.FuelModel, "C");
    EXPECT_EQ(r.StumpLoading, 2.75);
    EXPECT_EQ(r.StumpLoadingUnits, "T/A");
    EXPECT_EQ(r.DuffDepth, 1.83);
    EXPECT_EQ(r.Region, "Western Washington");
    EXPECT_EQ(r.SnowOffMonth, 3);
    EXPECT_EQ(r.MoistureMethod, "Adjusted KALDR");
    EXPECT_EQ(r.IgnitionHour, "09");
    EXPECT_EQ(r.IgnitionMinute, "23");
    EXPECT_EQ(r.IgnitionPeriodCount, 0);
    EXPECT_EQ(r.WindSpeed[1], 1.0);
    EXPECT_EQ(r.WindSpeed[2], 10.0);
    EXPECT_EQ(r.WindSpeed[3], 1.0);
    EXPECT_EQ(r.WindDirection[2], 16);
    EXPECT_EQ(r.StabilityType, "Dispersion Day");
    EXPECT_EQ(r.Stability[1], 2);
    EXPECT_EQ(r.Stability[2], 5);
    EXPECT_EQ(r.MixingHeight, 1500.0);
    EXPECT_EQ(r.MetLimitation, 0);
    EXPECT_EQ(r.ReceptorCount, 0);
    EXPECT_EQ(r.PrevLoadingUnits, r.LoadingUnits);
    EXPECT_EQ(r.PrevWindSpeedUnits, "mi/hr");
    EXPECT_EQ(r.SelectedIgnitionPeriod, -1);
    EXPECT_EQ(r.SelectedReceptorIndex, "-1");
    EXPECT_EQ(r.DefaultReceptorName, "Rec #1");
    EXPECT_EQ(r.FuelModelCodes, "ABCDEFGHIJKLNOPQRSTU");
    EXPECT_EQ(r.ResidenceGroup960, "EGHIJKPRU");
    EXPECT_TRUE(r.InputFileName.empty());
}

TEST(ScenarioDefaults, StartupGivesTheDefaultsAndConstantTables)
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    ExpectDefaults(r);
    EXPECT_EQ(r.HelpContextId, help::kMainWindow);
    EXPECT_EQ(r.CompassPoints[15], "NNW");
    EXPECT_EQ(r.DispersionDayClasses[r.Stability[1] - 2], "Excellent");
    EXPECT_EQ(r.DispersionDayClasses[r.Stability[2] - 2], "Poor");
}

TEST(ScenarioDefaults, SecondCallResetsScenarioButKeepsEntriesResultsAndOutputFile)
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    r.CalcType = "Tovak";
    r.CompareToPM25 = kFalse;
    r.BurnName = "Edited";
    r.BurnDay = "05";
    r.ReceptorCount = 2;
    r.ReceptorName[2] = "School";
    r.IgnitionPeriodCount = 3;
    r.IgnitionDuration[3] = 45.0;
    r.BTFC = 123.0;
    r.OutputFileName = "/tmp/report.lst";
    r.InputFileName = "/tmp/burn.fu4";
    r.HelpContextId = 42;
    r.PrevStabilityType = "PG Stability";

    SetScenarioDefaults(r);

    ExpectDefaults(r);
    EXPECT_EQ(r.ReceptorName[2], "School");
    EXPECT_EQ(r.IgnitionDuration[3], 45.0);
    EXPECT_EQ(r.BTFC, 123.0);
    EXPECT_EQ(r.OutputFileName, "/tmp/report.lst");
    EXPECT_EQ(r.HelpContextId, 42);
    EXPECT_EQ(r.PrevStabilityType, "PG Stability");
}

TEST(OneBasedArray, RefusesIndicesOutsideItsRange)
{
    OneBasedArray<int, 10> entries;
    entries[1] = 7;
    entries[10] = 9;
    EXPECT_EQ(entries[1], 7);
    EXPECT_EQ(entries[10], 9);
    EXPECT_THROW(entries[0], std::out_of_range);
    EXPECT_THROW(entries[11], std::out_of_range);
}

} // namespace
} // namespace fumis
