#include "EmissionRates.h"
#include "EmissionSummary.h"
#include "ProductionTable.h"
#include "Tables.h"
#include "WorkFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovaklib {
namespace {

constexpr double kBtuPerSecondPerTonPerMinute = 2000.0 * 133.33334;

PeriodRecord Period(int32_t durationMinutes)
{
    PeriodRecord period;
    period.duration = durationMinutes;
    period.region = "WO";
    period.species = 'D';
    period.area = 100;
    return period;
}

// Tons per minute burning in flaming and smoldering at minute t.
double TonsPerMinute(
    const PeriodRecord& period, int64_t t, const FlamingRecord& flaming, const PhaseTimes& times)
{
    RateVector rates;
    emitrate(period, t, flaming, times, rates);
    return rates.heatRelease / kBtuPerSecondPerTonPerMinute;
}

TEST(FlamingRate, RampsUpHoldsAndRampsDown)
{
    const PeriodRecord period = Period(30);
    FlamingRecord flaming;
    flaming.flamingTotal = 3.0f;
    const PhaseTimes times { 10.0f, 6.0f };
    const std::pair<int, double> expected[] = { { -5, 0.0 }, { 0, 0.0 }, { 5, 0.05 }, { 10, 0.1 },
        { 20, 0.1 }, { 30, 0.1 }, { 35, 0.05 }, { 40, 0.0 }, { 50, 0.0 } };
    for (const auto& [t, tonsPerMinute] : expected) {
        EXPECT_NEAR(TonsPerMinute(period, t, flaming, times), tonsPerMinute, 1e-6) << t;
    }
}

TEST(FlamingRate, WithoutRampIsFlatInsideTheDuration)
{
    const PeriodRecord period = Period(30);
    FlamingRecord flaming;
    flaming.flamingTotal = 3.0f;
    const PhaseTimes times { 0.0f, 6.0f };
    EXPECT_EQ(TonsPerMinute(period, 0, flaming, times), 0.0);
    EXPECT_NEAR(TonsPerMinute(period, 1, flaming, times), 0.1, 1e-6);
    EXPECT_NEAR(TonsPerMinute(period, 29, flaming, times), 0.1, 1e-6);
    EXPECT_EQ(TonsPerMinute(period, 30, flaming, times), 0.0);
}

TEST(FlamingRate, IgnitionShorterThanAMinuteCountsAsOneMinute)
{
    const PeriodRecord period = Period(0);
    FlamingRecord flaming;
    flaming.flamingTotal = 3.0f;
    flaming.smolderingTotal = 2.0f;
    const PhaseTimes times { 1.0f, 6.0f };
    double released = 0;
    for (int t = 0; t < 2000; ++t) {
        const double tonsPerMinute = TonsPerMinute(period, t, flaming, times);
        ASSERT_TRUE(std::isfinite(tonsPerMinute));
        released += tonsPerMinute;
    }
    EXPECT_NEAR(released, 5.0, 1e-3); // the period's fuel is released, from its start
}

TEST(SmolderingRate, RisesAfterTheRampAndDecays)
{
    const PeriodRecord period = Period(30);
    FlamingRecord flaming;
    flaming.smolderingTotal = 3.0f;
    const PhaseTimes times { 10.0f, 6.0f };
    EXPECT_EQ(TonsPerMinute(period, 5, flaming, times), 0.0); // before tf
    const double atEnd = TonsPerMinute(period, 40, flaming, times);
    EXPECT_NEAR(atEnd, (1.0 - std::exp(-30.0 / 6.0)) * 0.1, 1e-6);
    EXPECT_NEAR(TonsPerMinute(period, 46, flaming, times), atEnd * std::exp(-1.0), 1e-6);
}

TEST(SmolderingRate, NegativeTotalNeverGivesNegativeRates)
{
    const PeriodRecord period = Period(30);
    FlamingRecord flaming;
    flaming.flamingTotal = 0.5f;
    flaming.smolderingTotal = -2.0f;
    const PhaseTimes times { 10.0f, 6.0f };
    for (int t = -4; t < 200; t += 3) {
        RateVector rates;
        emitrate(period, t, flaming, times, rates);
        for (const float value : { rates.heatRelease, rates.pm25, rates.pm10, rates.pm, rates.co,
                 rates.co2, rates.ch4 }) {
            EXPECT_GE(value, 0.0f) << t;
            EXPECT_FALSE(std::signbit(value)) << t;
        }
    }
}

TEST(EmissionFactors, BrushFollowsTheRegion)
{
    for (const Pollutant pollutant : { Pollutant::pm, Pollutant::co, Pollutant::ch4 }) {
        for (const char phase : { 'f', 's' }) {
            EXPECT_EQ(emftab('B', "WW", phase, pollutant), emftab('H', "WW", phase, pollutant));
            EXPECT_EQ(emftab('B', "WC", phase, pollutant), emftab('H', "WC", phase, pollutant));
            EXPECT_EQ(emftab('B', "EO", phase, pollutant), emftab('S', "EO", phase, pollutant));
        }
    }
    EXPECT_FLOAT_EQ(emftab('B', "EW", 'f', Pollutant::pm25), 29.1f);
    EXPECT_FLOAT_EQ(emftab('B', "WO", 's', Pollutant::co2), 2851.0f);
}

TEST(EmissionFactors, Pm10LiesSeventeenPercentFromPm25ToPm)
{
    EXPECT_FLOAT_EQ(emftab('D', "WO", 'f', Pollutant::pm10), 14.9f + (24.68f - 14.9f) * 0.17f);
    EXPECT_FLOAT_EQ(emftab('S', "EO", 's', Pollutant::pm10), 26.43f + (45.35f - 26.43f) * 0.17f);
}

TEST(FlamingShare, LargeReductionGivesAllLargeFuelToFlaming)
{
    PeriodRecord period = Period(60);
    period.loading = { 1.0f, 1.0f, 6.0f, 10.0f, 10.0f, 2.0f };
    period.duffDepth = 2.0f;
    ConsumptionRecord consumption;
    consumption.fine = 1.0f;
    consumption.small = 1.0f;
    consumption.large = 5.0f;
    consumption.diameterReduction = 3.0f;
    consumption.duffReduction = 1.0f;
    consumption.reductionRatio = 1.0f;
    consumption.total = 3000.0f;
    FlamingRecord flaming;
    flamcalc(period, consumption, flaming);
    EXPECT_GT(flaming.diameterReduction, 1.68f);
    EXPECT_EQ(flaming.large, 5.0f);
    EXPECT_LE(flaming.duffReduction, 1.0f);
    EXPECT_NEAR(flaming.smolderingTotal, 3000.0f - flaming.flamingTotal, 1e-2);

    PhaseTimes times;
    emitparm(consumption, flaming, times);
    EXPECT_FLOAT_EQ(times.flamingTime, 8.0f * flaming.diameterReduction);
    EXPECT_GE(times.smolderingTime, 6.0f);
}

TEST(ProductionTable, HeaderLinesAreEightyCharacters)
{
    const auto lines = testing::SplitLines(ProductionTableHeader());
    ASSERT_EQ(lines.size(), 6u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.size(), 80u) << line;
    }
    EXPECT_EQ(lines[4],
        " |(min.)   |(BTUs/s) |  PM2.5  |  PM10  |   PM   |   CO   |   CO2   |   CH4   | ");
}

TEST(ProductionTable, RowColumnsAndZeroHeat)
{
    const std::string row = FormatTableRow(2, RateVector {});
    EXPECT_EQ(
        row, "      2     0.000E+00       0.0      0.0      0.0      0.0       0.0       0.0");
    // printf rounds the stored binary value: 20.05f is just below, 5.55f just above
    RateVector sums { 123456.7f, 12.34f, 15.0f, 20.05f, 300.0f, 4000.0f, 5.55f };
    const std::string full = FormatTableRow(1440, sums);
    EXPECT_EQ(
        full, "   1440     1.235E+05      12.3     15.0     20.0    300.0    4000.0       5.6");
    // the blanks between fields fall under the bars of header line 5
    const std::string bars = testing::SplitLines(ProductionTableHeader())[4];
    for (const std::size_t column : { 22u, 32u, 41u, 50u, 59u, 69u }) {
        EXPECT_EQ(full[column - 1], ' ');
        EXPECT_EQ(bars[column - 1], '|');
    }
}

TEST(ProductionTable, OverflowBecomesAsterisksInEightWideColumnsOnly)
{
    const RateVector sums { 1.0f, 1000000.0f, 1000000.0f, 1000000.0f, 1000000.0f, 1000000.0f,
        1000000.0f };
    EXPECT_EQ(FormatTableRow(10000000, sums),
        "*******     1.000E+00 1000000.0 ******** ******** ******** 1000000.0 1000000.0");
    const RateVector negative { -1.0f, -0.5f, 0, 0, 0, 0, 0 };
    EXPECT_EQ(FormatTableRow(2, negative).substr(0, 31), "      2     *********      -0.5");
}

TEST(Summary, PlumeFactorAtOneSixAndTwentyFourHours)
{
    EXPECT_NEAR(PlumeFactor(3600.0f), 1.0f / 24.0f, 1e-7);
    EXPECT_NEAR(PlumeFactor(21600.0f), 0.25f, 1e-7);
    EXPECT_FLOAT_EQ(PlumeFactor(86400.0f), 0.3333333f);
    EXPECT_FLOAT_EQ(PlumeFactor(90000.0f), 0.3333333f);
}

TEST(Summary, FifteenLinesInTheEnginesForm)
{
    BurnTotals totals;
    totals.heat = 16000000.0f * 100.0f;
    totals.pm = 2000.0f;
    totals.pm10 = 1500.0f;
    totals.pm25 = 1000.0f;
    const auto lines = testing::SplitLines(SummaryText(totals, 100.0f, 40.0f, 360));
    ASSERT_EQ(lines.size(), 15u);
    const char* keys[] = { "BTFC", "EFTP", "EF10", "EF25", "ERTP", "ER10", "ER25", "TETP", "TE10",
        "TE25", "flen", "rate", "Hrel", "Pfac" };
    for (std::size_t index = 0; index < 14; ++index) {
        EXPECT_EQ(lines[index].substr(0, 9), std::string(" ") + keys[index] + " =  ");
    }
    EXPECT_EQ(lines[0], " BTFC =  5604.13672"); // 2.5 t/acre times 2241.6548f, rounded to a float
    EXPECT_EQ(lines[7], " TETP =  1.00000000");
    EXPECT_EQ(lines[13], " Pfac =  0.250000000");
    EXPECT_EQ(lines[14], " rise =  0.60");
}

TEST(Summary, ZeroAreaAndConsumptionWriteZeros)
{
    const auto lines = testing::SplitLines(SummaryText(BurnTotals {}, 0.0f, 0.0f, 2));
    ASSERT_EQ(lines.size(), 15u);
    for (std::size_t index = 0; index < 13; ++index) {
        EXPECT_EQ(lines[index].substr(9), "0.00000000E+00") << lines[index];
    }
}

} // namespace
} // namespace tovaklib
