#include "ReceptorConcentration.h"

#include "DispersionCoefficients.h"
#include "GaussianPlume.h"
#include "PlumeRise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumekit {

PlumeSite MakePlumeSite(double downwind_m, double crosswind_m)
{
    PlumeSite site;
    site.downwind_m = downwind_m;
    site.crosswind_m = crosswind_m;
    site.upwind = downwind_m <= 0;
    if (site.upwind)
        return site;
    for (size_t i = 0; i < site.sigmaY_m.size(); ++i) {
        const auto pgClass = static_cast<PgClass>(i);
        site.sigmaY_m[i] = SigmaY_m(pgClass, downwind_m);
        site.sigmaZ_m[i] = SigmaZ_m(pgClass, downwind_m);
    }
    site.riseDistanceTwoThirds = std::pow(std::max(downwind_m, kMinimumDownwind_m), 2.0 / 3.0);
    return site;
}

PlumeSite ReceptorSite(double distance_m, int fireDirection, int windDirection)
{
    if (distance_m <= 0)
        return MakePlumeSite(kMinimumDownwind_m, 0);
    const double theta_rad = (windDirection - fireDirection) * 22.5 * std::numbers::pi / 180.0;
    double downwind_m = distance_m * std::cos(theta_rad);
    double crosswind_m = distance_m * std::sin(theta_rad);
    // Remove rounding noise so a receptor square across the wind counts as upwind.
    if (std::fabs(downwind_m) < 1e-9 * distance_m)
        downwind_m = 0;
    if (std::fabs(crosswind_m) < 1e-9 * distance_m)
        crosswind_m = 0;
    return MakePlumeSite(downwind_m, crosswind_m);
}

namespace {

bool IsStable(PgClass pgClass)
{
    return pgClass == PgClass::E || pgClass == PgClass::F;
}

RisingHeight CapAtLid(double rise_m, PgClass pgClass, std::optional<double> lid_m)
{
    RisingHeight height { rise_m, rise_m, false };
    if (lid_m && !IsStable(pgClass) && rise_m > *lid_m) {
        height.height_m = *lid_m;
        height.capped = true;
    }
    return height;
}

} // namespace

RisingHeight RisingSmokeHeight(double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass,
    double downwind_m, std::optional<double> lid_m)
{
    const double rise_m = PlumeRiseAt_m(
        buoyancyFlux_m4_s3, windSpeed_m_s, pgClass, std::max(downwind_m, kMinimumDownwind_m));
    return CapAtLid(rise_m, pgClass, lid_m);
}

RisingHeight FinalRisingHeight(
    double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass, std::optional<double> lid_m)
{
    const double rise_m
        = buoyancyFlux_m4_s3 > 0 ? FinalPlumeRise_m(buoyancyFlux_m4_s3, windSpeed_m_s, pgClass) : 0;
    return CapAtLid(rise_m, pgClass, lid_m);
}

void HourlyConcentrations_g_m3(const EmissionSource& source, std::span<const double> emissions_g_s,
    std::span<const RiseCoefficients> rises, const PlumeSite& site, double windSpeed_m_s,
    PgClass pgClass, std::optional<double> lid_m, std::span<double> concentrations_g_m3)
{
    std::fill(concentrations_g_m3.begin(), concentrations_g_m3.end(), 0.0);
    if (site.upwind)
        return;
    const auto index = static_cast<size_t>(pgClass);
    const double sigmaZ_m = site.sigmaZ_m[index];
    const std::optional<double> reflectingLid_m = IsStable(pgClass) ? std::nullopt : lid_m;
    const double crosswind
        = CrosswindFactor_per_m(site.crosswind_m, site.sigmaY_m[index], source.lineLength_m);
    if (!(crosswind > 0))
        return; // far off the plume's axis: nothing in any hour
    const double lowShare = 1.0 - source.risingFraction;
    const double groundPerGram = lowShare > 0 ? GroundConcentration_g_m3(lowShare, windSpeed_m_s,
                                     crosswind, VerticalFactor_per_m(0, sigmaZ_m, reflectingLid_m))
                                              : 0;
    for (size_t h = 0; h < concentrations_g_m3.size(); ++h) {
        if (!(emissions_g_s[h] > 0))
            continue;
        double perGram = groundPerGram;
        if (source.risingFraction > 0) {
            const double height_m
                = CapAtLid(rises[h].At_m(site.riseDistanceTwoThirds), pgClass, lid_m).height_m;
            perGram += GroundConcentration_g_m3(source.risingFraction, windSpeed_m_s, crosswind,
                VerticalFactor_per_m(height_m, sigmaZ_m, reflectingLid_m));
        }
        const double concentration = emissions_g_s[h] * perGram;
        concentrations_g_m3[h] = concentration > 0 ? concentration : 0.0;
    }
}

double OneHourConcentration_g_m3(const EmissionSource& source, double emission_g_s,
    double buoyancyFlux_m4_s3, const PlumeSite& site, double windSpeed_m_s, PgClass pgClass,
    std::optional<double> lid_m)
{
    if (site.upwind || !(emission_g_s > 0))
        return 0;
    const auto index = static_cast<size_t>(pgClass);
    const double sigmaY_m = site.sigmaY_m[index];
    const double sigmaZ_m = site.sigmaZ_m[index];
    const std::optional<double> reflectingLid_m = IsStable(pgClass) ? std::nullopt : lid_m;

    const double crosswind = CrosswindFactor_per_m(site.crosswind_m, sigmaY_m, source.lineLength_m);
    double concentration_g_m3 = 0;
    const double lowShare = 1.0 - source.risingFraction;
    if (lowShare > 0) {
        concentration_g_m3 += GroundConcentration_g_m3(lowShare * emission_g_s, windSpeed_m_s,
            crosswind, VerticalFactor_per_m(0, sigmaZ_m, reflectingLid_m));
    }
    if (source.risingFraction > 0) {
        const double height_m
            = RisingSmokeHeight(buoyancyFlux_m4_s3, windSpeed_m_s, pgClass, site.downwind_m, lid_m)
                  .height_m;
        concentration_g_m3 += GroundConcentration_g_m3(source.risingFraction * emission_g_s,
            windSpeed_m_s, crosswind, VerticalFactor_per_m(height_m, sigmaZ_m, reflectingLid_m));
    }
    // Rounding in the far tails must not give a negative concentration.
    return concentration_g_m3 > 0 ? concentration_g_m3 : 0.0;
}

} // namespace plumekit
