// The dispersion science against published figures and worked examples.
#include "../src/Averaging.h"
#include "../src/DispersionCoefficients.h"
#include "../src/GaussianPlume.h"
#include "../src/PlumeRise.h"
#include "../src/ReceptorConcentration.h"
#include "../src/Visibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace plumekit;

namespace {

// Relative closeness for figures read off published curves.
void ExpectWithin(double actual, double expected, double fraction)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * fraction) << "expected about " << expected;
}

} // namespace

// Turner (1970) curves at 1 km, as tabulated by Martin (1976): sigma_y(1 km) = a,
// sigma_z(1 km) = c + f. The ISC3 fits must reproduce them within a few percent.
TEST(DispersionCoefficients, MatchTurnerCurvesAtOneKilometreAsTabulatedByMartin1976)
{
    struct Case {
        PgClass pgClass;
        double sigmaY_m;
        double sigmaZ_m;
    };
    const Case cases[]
        = { { PgClass::A, 213, 450.1 }, { PgClass::B, 156, 110.2 }, { PgClass::C, 104, 61.0 },
              { PgClass::D, 68, 31.5 }, { PgClass::E, 50.5, 21.4 }, { PgClass::F, 34, 14.0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(PgClassName(c.pgClass));
        ExpectWithin(SigmaY_m(c.pgClass, 1000), c.sigmaY_m, 0.03);
        ExpectWithin(SigmaZ_m(c.pgClass, 1000), c.sigmaZ_m, 0.03);
    }
}

TEST(DispersionCoefficients, GrowWithDistanceAndAreCappedAndFloored)
{
    for (int i = 0; i < 6; ++i) {
        const auto pgClass = static_cast<PgClass>(i);
        double previousY = 0;
        double previousZ = 0;
        for (double x_m = 100; x_m <= 50000; x_m *= 1.3) {
            EXPECT_GT(SigmaY_m(pgClass, x_m), previousY);
            EXPECT_GE(SigmaZ_m(pgClass, x_m), previousZ);
            previousY = SigmaY_m(pgClass, x_m);
            previousZ = SigmaZ_m(pgClass, x_m);
        }
        // Below 100 m the curves are not defined: evaluated at 100 m.
        EXPECT_DOUBLE_EQ(SigmaY_m(pgClass, 10), SigmaY_m(pgClass, 100));
    }
    EXPECT_DOUBLE_EQ(SigmaZ_m(PgClass::A, 10000), kSigmaZCap_m); // class A reaches 5000 m by 3.1 km
    ExpectWithin(SigmaZ_m(PgClass::A, 3000), 453.85 * std::pow(3.0, 2.1166), 1e-9);
}

// Turner (1970), example problem 1: a burning dump emits 3 g/s; at 3 km directly downwind on
// an overcast night with a 7 m/s wind (class D), as a ground-level point source with no rise,
// sigma_y = 190 m, sigma_z = 65 m, chi = Q / (pi sy sz u) = 1.1e-5 g/m3.
TEST(GaussianPlume, ReproducesTurnerExampleOneBurningDump)
{
    const double sigmaY = SigmaY_m(PgClass::D, 3000);
    const double sigmaZ = SigmaZ_m(PgClass::D, 3000);
    ExpectWithin(sigmaY, 190, 0.05);
    ExpectWithin(sigmaZ, 65, 0.05);
    const double chi = GroundConcentration_g_m3(3.0, 7.0, CrosswindFactor_per_m(0, sigmaY, 0),
        VerticalFactor_per_m(0, sigmaZ, std::nullopt));
    ExpectWithin(chi, 1.1e-5, 0.05);
    EXPECT_NEAR(chi, 3.0 / (std::numbers::pi * sigmaY * sigmaZ * 7.0), 1e-15);
}

// Turner (1970), ch. 5: a crosswind line source approaches the infinite-line result
// 2 q / (sqrt(2 pi) sz u) far from its ends; a very short line behaves as a point.
TEST(GaussianPlume, FiniteLineSourceMeetsItsPointAndInfiniteLimits)
{
    const double sigmaY = 200;
    const double point = CrosswindFactor_per_m(50, sigmaY, 0);
    EXPECT_NEAR(CrosswindFactor_per_m(50, sigmaY, 0.01), point, point * 1e-6);
    // Infinite line: the crosswind factor of Q spread over W tends to 1 / W.
    const double length_m = 1e6;
    EXPECT_NEAR(CrosswindFactor_per_m(0, sigmaY, length_m) * length_m, 1.0, 1e-9);
    // Off the end of a line the smoke thins out.
    EXPECT_LT(
        CrosswindFactor_per_m(2000, sigmaY, 1000), 1e-3 * CrosswindFactor_per_m(0, sigmaY, 1000));
}

TEST(GaussianPlume, MixingLidReflectsSmokeAndMixesItUniformlyFarDownwind)
{
    const double lid_m = 500;
    const double height_m = 300;
    // Close in, where sz << L, the lid barely matters.
    EXPECT_NEAR(VerticalFactor_per_m(height_m, 100, lid_m),
        VerticalFactor_per_m(height_m, 100, std::nullopt), 1e-9);
    // Further out the reflected smoke raises the ground concentration.
    EXPECT_GT(VerticalFactor_per_m(height_m, 400, lid_m),
        1.2 * VerticalFactor_per_m(height_m, 400, std::nullopt));
    // Beyond sz = 1.6 L the layer is well mixed: 1 / L, and the reflection sum is already there.
    EXPECT_DOUBLE_EQ(VerticalFactor_per_m(height_m, 801, lid_m), 1.0 / lid_m);
    EXPECT_NEAR(VerticalFactor_per_m(height_m, 799, lid_m), 1.0 / lid_m, 0.02 / lid_m);
}

// Briggs's usual figure: a buoyancy flux of about 8.8 m4/s3 per MW of heat.
TEST(PlumeRise, BuoyancyFluxIsBriggsEightPointEightPerMegawatt)
{
    const double megawatt_cal_s = 1e6 / 4.1868;
    ExpectWithin(BuoyancyFlux_m4_s3(megawatt_cal_s), 8.8, 0.01);
}

// Briggs's 2/3 law, 1.6 F^1/3 x^2/3 / u, reaches the final rise exactly at the distance to final
// rise in each ISC3 regime (this ties the constants 21.425, 49, 38.71, 119, 2.6 and 2.0715
// together) and never exceeds it.
TEST(PlumeRise, TransitionalRiseMeetsFinalRiseAtDistanceToFinalRise)
{
    struct Case {
        double flux;
        PgClass pgClass;
    };
    const Case cases[] = { { 10, PgClass::D }, { 54, PgClass::A }, { 300, PgClass::C },
        { 10, PgClass::E }, { 300, PgClass::F } };
    const double wind_m_s = 4;
    for (const Case& c : cases) {
        const double final_m = FinalPlumeRise_m(c.flux, wind_m_s, c.pgClass);
        const double xf_m = DistanceToFinalRise_m(c.flux, wind_m_s, c.pgClass);
        const double transitional = 1.6 * std::cbrt(c.flux) * std::pow(xf_m, 2.0 / 3) / wind_m_s;
        ExpectWithin(transitional, final_m, 0.002);
        EXPECT_DOUBLE_EQ(PlumeRiseAt_m(c.flux, wind_m_s, c.pgClass, 10 * xf_m), final_m);
        EXPECT_LT(PlumeRiseAt_m(c.flux, wind_m_s, c.pgClass, 0.5 * xf_m), final_m);
    }
}

TEST(PlumeRise, FollowsTheIsc3RegimesForAFireSizedPlume)
{
    // The two neutral branches nearly meet at F = 55.
    ExpectWithin(
        FinalPlumeRise_m(54.999, 5, PgClass::D), FinalPlumeRise_m(55, 5, PgClass::D), 0.015);
    // Neutral rise falls as 1/u; stable rise as u^-1/3, and is lower in F than in E.
    EXPECT_NEAR(
        FinalPlumeRise_m(100, 2, PgClass::B), 2 * FinalPlumeRise_m(100, 4, PgClass::B), 1e-9);
    EXPECT_NEAR(
        FinalPlumeRise_m(100, 1, PgClass::E), 2 * FinalPlumeRise_m(100, 8, PgClass::E), 1e-9);
    EXPECT_LT(FinalPlumeRise_m(100, 3, PgClass::F), FinalPlumeRise_m(100, 3, PgClass::E));
    // The calm limit 4 F^1/4 s^-3/8 binds only at very low speeds.
    const double s = 9.80665 / 293 * 0.035;
    EXPECT_DOUBLE_EQ(
        FinalPlumeRise_m(100, 0.01, PgClass::F), 4 * std::pow(100, 0.25) * std::pow(s, -0.375));
    EXPECT_EQ(FinalPlumeRise_m(0, 3, PgClass::D), 0);
}

TEST(ReceptorConcentration, OnAxisReceptorGetsMoreThanOffAxisAndUpwindGetsNone)
{
    EmissionSource source;
    source.emission_g_s = 10;
    source.lineLength_m = 0;
    source.risingFraction = 0;
    const double distance_m = 5 * 1609.344;
    // Fire to the north of the receptor (1); wind from the north carries smoke onto it.
    const PlumeSite onAxis = ReceptorSite(distance_m, 1, 1);
    const PlumeSite onePoint = ReceptorSite(distance_m, 1, 2);
    const PlumeSite across = ReceptorSite(distance_m, 1, 5);
    const PlumeSite upwind = ReceptorSite(distance_m, 1, 9);
    EXPECT_NEAR(onAxis.downwind_m, distance_m, 1e-6);
    EXPECT_EQ(onAxis.crosswind_m, 0);
    EXPECT_NEAR(onePoint.crosswind_m, distance_m * std::sin(22.5 * std::numbers::pi / 180), 1e-6);
    EXPECT_TRUE(across.upwind);
    EXPECT_TRUE(upwind.upwind);

    const double axis
        = OneHourConcentration_g_m3(source, 10, 0, onAxis, 3, PgClass::D, std::nullopt);
    const double off
        = OneHourConcentration_g_m3(source, 10, 0, onePoint, 3, PgClass::D, std::nullopt);
    EXPECT_GT(off, 0);
    EXPECT_LT(off, 1e-3 * axis);
    EXPECT_EQ(OneHourConcentration_g_m3(source, 10, 0, upwind, 3, PgClass::D, std::nullopt), 0);
    // Wind from NNW (16) against a fire at N (1) wraps correctly: the mirror of NNE.
    EXPECT_NEAR(ReceptorSite(distance_m, 1, 16).crosswind_m, -onePoint.crosswind_m, 1e-6);
}

TEST(ReceptorConcentration, MixingHeightCapsTheRisingSmoke)
{
    EmissionSource source;
    source.emission_g_s = 100;
    source.risingFraction = 1;
    source.lineLength_m = 0;
    const double flux = BuoyancyFlux_m4_s3(5e6); // a large fire: rise of hundreds of metres
    const PlumeSite site = MakePlumeSite(8000, 0);
    ASSERT_GT(FinalPlumeRise_m(flux, 2, PgClass::D), 300);
    const double open
        = OneHourConcentration_g_m3(source, 100, flux, site, 2, PgClass::D, std::nullopt);
    const double capped = OneHourConcentration_g_m3(source, 100, flux, site, 2, PgClass::D, 200.0);
    // Smoke held under a 200 m lid and mixed through it reaches the ground far more.
    EXPECT_GT(capped, 2 * open);
    // Well mixed beneath the lid: C = Q x crosswind factor / (L u).
    const PlumeSite far = MakePlumeSite(60000, 0);
    EXPECT_NEAR(OneHourConcentration_g_m3(source, 100, flux, far, 2, PgClass::D, 200.0),
        100 * CrosswindFactor_per_m(0, far.sigmaY_m[3], 0) / (200 * 2), 1e-12);
}

TEST(Averaging, PersistenceFactorScalesTheHourToTheDay)
{
    EXPECT_DOUBLE_EQ(TwentyFourHourAverage(120, 0.25), 30);
    EXPECT_DOUBLE_EQ(TwentyFourHourAverage(120, kDefaultPersistenceFactor), 40);
    EXPECT_DOUBLE_EQ(TwentyFourHourAverage(120, 0), 0);
}

// Koschmieder: V = 3.912 / b_ext. The clear-air range with 10 Mm-1 Rayleigh scattering is
// 391 km. With dry smoke at 4 m2/g the formula gives 5 mi only near 120 ug/m3; at 35 ug/m3,
// where Oregon's "5-3-1" guide already puts about 5 mi, it gives 26 km (16 mi): the formula is
// the dry-air, low-efficiency end and sees three times further than the guide.
TEST(Visibility, KoschmiederRangeMatchesClearAirAndIsFarAboveTheSmokeGuide)
{
    EXPECT_NEAR(ClearAirVisualRange_km(), 391.2, 1e-9);
    const double range_mi = VisualRange_km(LightExtinction_per_Mm(120, 0)) / kKilometresPerMile;
    ExpectWithin(range_mi, 5.0, 0.02);
    ExpectWithin(VisualRange_km(LightExtinction_per_Mm(35, 0)), 26.08, 0.001);
    EXPECT_GT(VisualRange_km(LightExtinction_per_Mm(35, 0)) / kKilometresPerMile, 3 * 5.0);
    EXPECT_DOUBLE_EQ(LightExtinction_per_Mm(10, 20), 10 + 40 + 12);
}

// A worked example of an elevated point source (Benjamin, CEE 357 course notes on air
// dispersion models, University of Washington): 10 g/s released at an effective height of
// 50 m, 6 m/s, class D, on the ground 500 m downwind: sigma_y 36.1 m, sigma_z 18.3 m and
// C = Q / (pi sy sz u) exp(-H^2 / 2 sz^2) = 19.2 ug/m3.
TEST(GaussianPlume, ReproducesAnElevatedPointSourceWorkedExample)
{
    const double sigmaY = SigmaY_m(PgClass::D, 500);
    const double sigmaZ = SigmaZ_m(PgClass::D, 500);
    EXPECT_NEAR(sigmaY, 36.1, 0.05);
    EXPECT_NEAR(sigmaZ, 18.3, 0.05);
    const double chi_g_m3 = GroundConcentration_g_m3(
        10, 6, CrosswindFactor_per_m(0, sigmaY, 0), VerticalFactor_per_m(50, sigmaZ, std::nullopt));
    EXPECT_NEAR(chi_g_m3 * 1e6, 19.2, 0.05);
}
