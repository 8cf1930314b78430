#include "../src/MetCombinations.h"

#include <gtest/gtest.h>

using namespace plumekit;

TEST(WindSpeeds, StepFromMinimumToMaximum)
{
    EXPECT_EQ(WindSpeeds(1, 10, 1).entered.size(), 10U);
    EXPECT_EQ(WindSpeeds(0.5, 30, 0.5).entered.size(), 60U);
    // Steps that miss the maximum end on it.
    EXPECT_EQ(WindSpeeds(1, 10, 4).entered, (std::vector<double> { 1, 5, 9, 10 }));
    // An increment of 0 means the minimum and the maximum only; equal ends give one speed.
    EXPECT_EQ(WindSpeeds(2, 8, 0).entered, (std::vector<double> { 2, 8 }));
    EXPECT_EQ(WindSpeeds(5, 5, 1).entered, (std::vector<double> { 5 }));
    // Decimal steps that add up with rounding noise still land on the maximum once.
    const auto speeds = WindSpeeds(0.1, 0.7, 0.1).entered;
    ASSERT_EQ(speeds.size(), 7U);
    EXPECT_DOUBLE_EQ(speeds.back(), 0.7);
}

TEST(WindSpeeds, TooManyStepsAreThinnedToOneHundredEvenlySpaced)
{
    const WindSpeedList list = WindSpeeds(0, 100, 0.01);
    EXPECT_TRUE(list.thinned);
    ASSERT_EQ(list.entered.size(), kMaxWindSpeeds);
    EXPECT_DOUBLE_EQ(list.entered.front(), 0);
    EXPECT_DOUBLE_EQ(list.entered.back(), 100);
}

TEST(WindDirections, RunClockwiseAndWrapPastNorth)
{
    EXPECT_EQ(WindDirectionsClockwise(15, 3), (std::vector<int> { 15, 16, 1, 2, 3 }));
    EXPECT_EQ(WindDirectionsClockwise(1, 16).size(), 16U);
    EXPECT_EQ(WindDirectionsClockwise(7, 7), (std::vector<int> { 7 }));
    EXPECT_EQ(WindDirectionsClockwise(2, 1).size(), 16U);
}

TEST(StabilitySteps, DispersionDayCategoriesMapOntoPasquillClasses)
{
    MetRange range;
    range.stabilityKind = StabilityKind::DispersionDay;
    range.leastStable = 2;
    range.mostStable = 5;
    const auto steps = StabilitySteps(range);
    ASSERT_EQ(steps.size(), 4U);
    EXPECT_EQ(steps[0].name, "Excellent");
    EXPECT_EQ(steps[0].pgClass, PgClass::B);
    EXPECT_EQ(steps[3].name, "Poor");
    EXPECT_EQ(steps[3].pgClass, PgClass::E);
}

// Pasquill's key (Pasquill 1961; Turner 1970, table 1): which classes can occur at a 10-m wind.
TEST(ValidCombinations, PasquillKeyDecidesWhichClassesOccurAtAWindSpeed)
{
    struct Case {
        double speed_m_s;
        const char* valid; // classes that may occur
    };
    const Case cases[] = { { 0.5, "ABDEF" }, { 1.99, "ABDEF" }, { 2.0, "ABCDEF" },
        { 2.9, "ABCDEF" }, { 3.0, "BCDE" }, { 4.9, "BCDE" }, { 5.0, "CD" }, { 12, "CD" } };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            const auto pgClass = static_cast<PgClass>(i);
            const bool expected
                = std::string(c.valid).find(PgClassName(pgClass)) != std::string::npos;
            EXPECT_EQ(IsValidPgCombination(pgClass, c.speed_m_s), expected)
                << PgClassName(pgClass) << " at " << c.speed_m_s << " m/s";
        }
    }
}

// Ventilation index bands (Ferguson et al. 2003): 2350, 4700, 7050 m2/s.
TEST(ValidCombinations, DispersionDayFollowsTheVentilationIndex)
{
    const double lid_m = 1000;
    EXPECT_TRUE(IsValidDispersionDayCombination(5, 2.0, lid_m)); // 2000: Poor
    EXPECT_FALSE(IsValidDispersionDayCombination(4, 2.0, lid_m));
    EXPECT_TRUE(IsValidDispersionDayCombination(4, 2.35, lid_m)); // 2350: Fair
    EXPECT_TRUE(IsValidDispersionDayCombination(3, 5.0, lid_m)); // 5000: Good
    EXPECT_TRUE(IsValidDispersionDayCombination(2, 7.05, lid_m)); // 7050: Excellent
    EXPECT_FALSE(IsValidDispersionDayCombination(5, 7.05, lid_m));
    // A zero mixing height: no ventilation, only Poor days; no height at all: nothing known.
    EXPECT_TRUE(IsValidDispersionDayCombination(5, 10, 0.0));
    EXPECT_FALSE(IsValidDispersionDayCombination(2, 10, 0.0));
    EXPECT_TRUE(IsValidDispersionDayCombination(2, 0.5, std::nullopt));
}

TEST(ValidCombinations, UseAllPrescribedMetKeepsEveryPair)
{
    MetRange range;
    range.onlyValidCombinations = false;
    StabilityStep stepA;
    stepA.pgClass = PgClass::A;
    stepA.code = 1;
    EXPECT_TRUE(IsCombinationUsed(range, stepA, 20));
    range.onlyValidCombinations = true;
    EXPECT_FALSE(IsCombinationUsed(range, stepA, 20));
}
