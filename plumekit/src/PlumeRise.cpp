#include "PlumeRise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumekit {

namespace {

constexpr double kGravity_m_s2 = 9.80665;
constexpr double kAmbientTemperature_K = 293.0;
constexpr double kAirDensity_kg_m3 = 1.205;
constexpr double kAirHeatCapacity_J_kg_K = 1004.0;
constexpr double kJoulesPerCalorie = 4.1868;

bool IsStable(PgClass pgClass)
{
    return pgClass == PgClass::E || pgClass == PgClass::F;
}

double StabilityParameter_per_s2(PgClass pgClass)
{
    return kGravity_m_s2 / kAmbientTemperature_K * PotentialTemperatureGradient_K_m(pgClass);
}

} // namespace

double BuoyancyFlux_m4_s3(double heatRelease_cal_s)
{
    const double heat_W = heatRelease_cal_s * kJoulesPerCalorie;
    return kGravity_m_s2 * heat_W
        / (std::numbers::pi * kAirDensity_kg_m3 * kAirHeatCapacity_J_kg_K * kAmbientTemperature_K);
}

double PotentialTemperatureGradient_K_m(PgClass pgClass)
{
    switch (pgClass) {
    case PgClass::E:
        return 0.020;
    case PgClass::F:
        return 0.035;
    default:
        return 0.0;
    }
}

double FinalPlumeRise_m(double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass)
{
    const double flux = buoyancyFlux_m4_s3;
    if (flux <= 0)
        return 0;
    if (IsStable(pgClass)) {
        const double s = StabilityParameter_per_s2(pgClass);
        const double windy_m = 2.6 * std::cbrt(flux / (windSpeed_m_s * s));
        const double calm_m = 4.0 * std::pow(flux, 0.25) * std::pow(s, -0.375);
        return std::min(windy_m, calm_m);
    }
    if (flux < 55)
        return 21.425 * std::pow(flux, 0.75) / windSpeed_m_s;
    return 38.71 * std::pow(flux, 0.6) / windSpeed_m_s;
}

double DistanceToFinalRise_m(double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass)
{
    if (IsStable(pgClass))
        return 2.0715 * windSpeed_m_s / std::sqrt(StabilityParameter_per_s2(pgClass));
    if (buoyancyFlux_m4_s3 < 55)
        return 49.0 * std::pow(buoyancyFlux_m4_s3, 0.625);
    return 119.0 * std::pow(buoyancyFlux_m4_s3, 0.4);
}

RiseCoefficients RiseCoefficientsFor(
    double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass)
{
    if (!(buoyancyFlux_m4_s3 > 0))
        return {};
    return { 1.6 * std::cbrt(buoyancyFlux_m4_s3) / windSpeed_m_s,
        FinalPlumeRise_m(buoyancyFlux_m4_s3, windSpeed_m_s, pgClass) };
}

double PlumeRiseAt_m(
    double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass, double downwind_m)
{
    if (buoyancyFlux_m4_s3 <= 0 || downwind_m <= 0)
        return 0;
    return RiseCoefficientsFor(buoyancyFlux_m4_s3, windSpeed_m_s, pgClass)
        .At_m(std::pow(downwind_m, 2.0 / 3.0));
}

} // namespace plumekit
