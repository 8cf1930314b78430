#include "Consumption.h"
#include "Dates.h"
#include "Tables.h"

#include <gtest/gtest.h>

namespace tovaklib {
namespace {

TEST(Dates, DayOfYearAtYearEndsAndLeapYears)
{
    EXPECT_EQ(get_jdate(2000, 12, 31), 366);
    EXPECT_EQ(get_jdate(2001, 12, 31), 365);
    EXPECT_EQ(get_jdate(1900, 12, 31), 366); // divisible by 4 is the only leap rule
    EXPECT_EQ(get_jdate(2001, 1, 1), 1);
    EXPECT_EQ(get_jdate(2001, 3, 1), 60);
    EXPECT_EQ(get_jdate(2004, 3, 1), 61);
    EXPECT_EQ(get_jdate(2001, 12, 99), 366); // capped
    EXPECT_EQ(get_jdate(2001, 40, 1), 366); // only months that exist are counted
}

TEST(Dates, DayDifferenceAcrossYears)
{
    EXPECT_EQ(date_dif(2001, 12, 31, 2002, 1, 1), 1);
    EXPECT_EQ(date_dif(2002, 1, 1, 2001, 12, 31), -1);
    EXPECT_EQ(date_dif(2001, 3, 1, 2001, 2, 1), -28);
    EXPECT_EQ(date_dif(1999, 5, 15, 2001, 10, 15), 883);
    // every whole year between counts 365 days, leap or not
    EXPECT_EQ(date_dif(2003, 6, 1, 2006, 6, 1), 3 * 365);
}

TEST(Dates, HarvestYearIsTheLatestYearNotAfterTheBurn)
{
    EXPECT_EQ(HarvestYearOnBurnScale(99, 2001), 1999);
    EXPECT_EQ(HarvestYearOnBurnScale(1, 2001), 2001);
    EXPECT_EQ(HarvestYearOnBurnScale(2, 2001), 1902);
    EXPECT_EQ(HarvestYearOnBurnScale(0, 2000), 2000);
}

TEST(Dates, SnowFreeDaysSinceHarvest)
{
    // "NEVER" (99) and 0 subtract no snow season
    EXPECT_EQ(snowless("9905", "99", 2001, 15, 10), 883);
    EXPECT_EQ(snowless("9905", "00", 2001, 15, 10), 883);
    // two seasons from 1 November to 15 April, 165 days each
    EXPECT_EQ(snowless("9905", "04", 2001, 15, 10), 883 - 2 * 165);
    // harvest in January before the snow leaves: the days to snow-off are not snow-free
    EXPECT_EQ(snowless("0101", "04", 2001, 15, 10), date_dif(2001, 1, 15, 2001, 10, 15) - 90);
}

struct LineCase {
    char method;
    float z;
    float moisture;
    float slope;
    float intercept;
    int32_t partialBurn;
};

class DiameterReductionLines : public ::testing::TestWithParam<LineCase> { };

TEST_P(DiameterReductionLines, FollowTheMethodsLines)
{
    const LineCase& c = GetParam();
    int32_t partialBurn = 0;
    const DiameterReductionLine line = adj_dred(c.moisture, c.method, 6.0f, c.z, partialBurn);
    EXPECT_NEAR(line.slope, c.slope, 1e-6);
    EXPECT_NEAR(line.intercept, c.intercept, 1e-5);
    EXPECT_EQ(partialBurn, c.partialBurn);
}

INSTANTIATE_TEST_SUITE_P(LowMiddleHigh, DiameterReductionLines,
    ::testing::Values(LineCase { 'K', 0.75f, 20, -0.12f, 4.305f, 1 },
        LineCase { 'K', 0.8f, 20, -0.135f, 4.9425f, 0 },
        LineCase { 'K', 0.85f, 20, -0.15f, 5.58f, 0 },
        LineCase { 'A', 0.75f, 20, -0.096f, 4.6495f, 1 },
        LineCase { 'A', 0.8f, 20, -0.11055f, 5.45975f, 0 },
        LineCase { 'A', 0.85f, 20, -0.1251f, 6.27f, 0 },
        LineCase { 'W', 0.75f, 20, -0.097f, 4.747f, 1 },
        LineCase { 'W', 0.8f, 20, -0.1025f, 5.2135f, 0 },
        LineCase { 'W', 0.85f, 20, -0.108f, 5.68f, 0 },
        LineCase { 'K', 0.9f, 20, -0.15f, 5.58f, 0 },
        // wet fuel: the first floor, then at 70 percent the second
        LineCase { 'K', 0.75f, 40, -0.0178f, 1.499f, 1 },
        LineCase { 'K', 0.75f, 70, -0.005f, 0.731f, 1 }));

TEST(DiameterReductionLines, NoLargeFuelNeverMarksAPartialBurn)
{
    int32_t partialBurn = 0;
    adj_dred(20, 'K', 0.0f, 0.1f, partialBurn);
    EXPECT_EQ(partialBurn, 0);
}

struct IgnitionCase {
    int32_t acres;
    int32_t moisture10;
    float moisture1000;
    int32_t minutes;
    float factor;
};

class IgnitionFactor : public ::testing::TestWithParam<IgnitionCase> { };

TEST_P(IgnitionFactor, FollowsTheDurationRowsAndMoisture)
{
    const IgnitionCase& c = GetParam();
    EXPECT_NEAR(get_ignc(c.acres, c.moisture10, c.moisture1000, c.minutes), c.factor, 1e-5);
}

// 100 acres: thresholds 60, 120, 240 and 480 minutes; 5 acres: 5, 10, 20, 40.
INSTANTIATE_TEST_SUITE_P(Rows, IgnitionFactor,
    ::testing::Values(IgnitionCase { 100, 10, 10, 60, 4.0f },
        IgnitionCase { 100, 10, 10, 90, 3.5f }, IgnitionCase { 100, 10, 10, 120, 3.0f },
        IgnitionCase { 100, 10, 10, 180, 2.5f }, IgnitionCase { 100, 10, 10, 360, 1.5f },
        IgnitionCase { 100, 10, 10, 480, 1.0f }, IgnitionCase { 100, 10, 10, 600, 1.0f },
        IgnitionCase { 5, 10, 10, 5, 3.5f }, IgnitionCase { 5, 10, 10, 8, 3.4f },
        IgnitionCase { 10, 10, 10, 10, 4.0f },
        // 10-hour moisture: above 18 gives 1; 16 moves g a third of the way to 1
        IgnitionCase { 100, 19, 10, 60, 1.0f }, IgnitionCase { 100, 16, 10, 60, 3.0f },
        IgnitionCase { 100, 18, 10, 60, 1.0f },
        // 1000-hour moisture above 53.333 - 3.333 g
        IgnitionCase { 100, 10, 50, 60, 2.5f }, IgnitionCase { 100, 10, 60, 600, 1.0f }));

TEST(DuffDepthFactor, ByDepth)
{
    EXPECT_FLOAT_EQ(DuffDepthFactor(0.2f), 0.5f);
    EXPECT_FLOAT_EQ(DuffDepthFactor(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(DuffDepthFactor(1.5f), 0.75f);
    EXPECT_FLOAT_EQ(DuffDepthFactor(2.5f), 1.0f);
    EXPECT_FLOAT_EQ(DuffDepthFactor(4.0f), 1.0f);
}

TEST(LargeFuelConsumption, FractionFromLoadingWindSlopeAndMoisture)
{
    float large = -1;
    // no 1 to 3 inch fuel: z = 0.9 - 0.0535 (M10 - 12), clamped to 0 to 0.9
    EXPECT_FLOAT_EQ(get_100_cons(0, ' ', "WO", 20, 20, 5, large), 0.472f);
    EXPECT_EQ(large, 0.0f);
    EXPECT_FLOAT_EQ(get_100_cons(0, ' ', "WO", 20, 5, 5, large), 0.9f);
    EXPECT_FLOAT_EQ(get_100_cons(0, ' ', "WO", 20, 40, 5, large), 0.0f);
    // loading twice the reference (6.9, WO blank) at no wind and 20 percent slope: y = 3
    EXPECT_FLOAT_EQ(get_100_cons(13.8f, ' ', "WO", 20, 20, 0, large), 0.6325f);
    EXPECT_FLOAT_EQ(large, 0.6325f * 13.8f);
}

TEST(SiteTables, LookUpByRegionAndOwnership)
{
    EXPECT_FLOAT_EQ(hudtab("WW", 'F'), 8.7f);
    EXPECT_FLOAT_EQ(hudtab("EC", 'P'), 2.0f);
    EXPECT_FLOAT_EQ(qmdtab("EW", 'P', 5), 11.9f);
    EXPECT_FLOAT_EQ(qmdtab("WW", ' ', 4), 5.5f);
    EXPECT_FLOAT_EQ(dentab("WO"), 18.7f);
    EXPECT_FLOAT_EQ(dentab("EO"), 12.1f);
    EXPECT_FLOAT_EQ(dentab("  "), 0.0f);
}

struct ConsumptionInput {
    int32_t acres = 10;
    float duffDepth = 1.0f;
    int32_t snowFreeDays = 2000;
    int32_t daysSinceRain = 10;
    char method = 'K';
    std::array<float, 6> loading { 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 4.0f };
    float moisture1000 = 25.0f;
    int32_t moisture10 = 12;
};

ConsumptionRecord Consume(const ConsumptionInput& in, float* moistureAfter = nullptr)
{
    ConsumptionRecord result;
    float moisture = in.moisture1000;
    calculat(in.acres, in.duffDepth, in.snowFreeDays, in.daysSinceRain, in.method, in.loading, ' ',
        moisture, "WO", 20, in.moisture10, 60, 5, result);
    if (moistureAfter != nullptr) {
        *moistureAfter = moisture;
    }
    return result;
}

TEST(Consumption, PeriodWithoutAcresConsumesNothing)
{
    ConsumptionInput in;
    in.acres = 0;
    const ConsumptionRecord result = Consume(in);
    EXPECT_EQ(result.total, 0.0f);
    EXPECT_EQ(result.fine, 0.0f);
    EXPECT_EQ(result.duff, 0.0f);
    EXPECT_EQ(result.diameterReduction, 0.0f);
    EXPECT_EQ(result.ignitionFactor, 1.0f);
}

TEST(Consumption, KaldrMoistureIsRaisedOnlyForTheStumps)
{
    ConsumptionInput in; // M 25: "K" reads 35 for the stumps, "A" and "W" 25
    EXPECT_FLOAT_EQ(Consume(in).stump, 0.0f);
    in.method = 'A';
    EXPECT_FLOAT_EQ(Consume(in).stump, 0.05f * 4.0f);
    in.moisture1000 = 32.0f;
    EXPECT_FLOAT_EQ(Consume(in).stump, 0.03f * 4.0f);
}

TEST(Consumption, SnowMoistureRaisesTheCallersMoistureAndSavesTheStumps)
{
    ConsumptionInput in;
    in.method = 'A';
    in.snowFreeDays = 0;
    float moisture = 0;
    const ConsumptionRecord result = Consume(in, &moisture);
    EXPECT_EQ(result.snowMoistureFlag, 1);
    EXPECT_FLOAT_EQ(moisture, 119.64f);
    EXPECT_EQ(result.stump, 0.0f);
}

TEST(Consumption, DuffNeverBurnsDeeperThanItIs)
{
    ConsumptionInput in;
    in.duffDepth = 0.2f;
    in.daysSinceRain = 60;
    const ConsumptionRecord result = Consume(in);
    EXPECT_FLOAT_EQ(result.duffReduction, 0.2f);
    EXPECT_FLOAT_EQ(result.duff, 18.7f * 0.2f);
    for (const float depth : { 0.5f, 1.5f, 2.5f, 6.0f }) {
        in.duffDepth = depth;
        EXPECT_LE(Consume(in).duffReduction, depth);
    }
}

TEST(Consumption, TotalIsEveryClassTimesTheAcres)
{
    ConsumptionInput in;
    in.loading = { 1.5f, 3.0f, 6.0f, 12.0f, 20.0f, 4.0f };
    const ConsumptionRecord r = Consume(in);
    EXPECT_GT(r.veryLarge, 0.0f);
    EXPECT_LE(r.veryLarge, 12.0f);
    EXPECT_LE(r.extraLarge, 20.0f);
    EXPECT_LE(r.reductionRatio, 1.0f);
    EXPECT_NEAR(r.total,
        (r.fine + r.small + r.large + r.veryLarge + r.extraLarge + r.stump + r.duff) * 10.0f, 1e-4);
}

} // namespace
} // namespace tovaklib
