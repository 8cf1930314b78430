#pragma once

#include "EmissionSource.h"
#include "MetNames.h"
#include "PlumeRise.h"

#include <array>
#include <optional>
#include <span>

namespace plumekit {

// A ground point relative to the plume, with the dispersion coefficients of every class there
// (computed once per point: they depend on the distance only).
struct PlumeSite {
    bool upwind = false; // the wind carries no smoke there
    double downwind_m = 0;
    double crosswind_m = 0;
    std::array<double, 6> sigmaY_m {};
    std::array<double, 6> sigmaZ_m {};
    double riseDistanceTwoThirds = 0; // (downwind, not below 100 m)^2/3, for the plume rise
};

PlumeSite MakePlumeSite(double downwind_m, double crosswind_m);

// Where a receptor lies relative to the plume. The wind blows from `windDirection`; the fire
// lies towards `fireDirection` as seen from the receptor, so equal points put the receptor on
// the plume axis. With theta = 22.5 deg x (wind point - fire point): downwind d cos(theta),
// crosswind d sin(theta); a receptor at the fire (distance 0) is taken on the axis at the
// nearest modelled distance.
PlumeSite ReceptorSite(double distance_m, int fireDirection, int windDirection);

// The height of the rising smoke over a ground point. The rise is evaluated at the downwind
// distance, not below 100 m (the start of the dispersion curves). In classes A to D the
// mixing height caps it (the smoke-management view of the mixing height as the smoke ceiling);
// E and F have no lid: a stable plume keeps its computed height (as in ISC3).
struct RisingHeight {
    double rise_m = 0; // the plume rise at the point
    double height_m = 0; // the height used: the rise, or the lid where it caps the rise
    bool capped = false;
};
RisingHeight RisingSmokeHeight(double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass,
    double downwind_m, std::optional<double> lid_m);

// The final rise of the combination, capped as above.
RisingHeight FinalRisingHeight(
    double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass, std::optional<double> lid_m);

// Each production hour's one-hour concentration (g/m3) at one site for one combination: hour h
// emits emissions_g_s[h] and rises as rises[h] (RiseCoefficientsFor its heat). The same as
// OneHourConcentration_g_m3 hour by hour, with what does not change between hours done once.
void HourlyConcentrations_g_m3(const EmissionSource& source, std::span<const double> emissions_g_s,
    std::span<const RiseCoefficients> rises, const PlumeSite& site, double windSpeed_m_s,
    PgClass pgClass, std::optional<double> lid_m, std::span<double> concentrations_g_m3);

// One-hour ground concentration (g/m3), never negative: the share of the smoke that does not
// rise, released at the ground, plus the rising share at RisingSmokeHeight. The lid reflects
// smoke for classes A to D only. `lid_m` is the mixing height when usable (above 0, already
// raised to the 50 m floor).
double OneHourConcentration_g_m3(const EmissionSource& source, double emission_g_s,
    double buoyancyFlux_m4_s3, const PlumeSite& site, double windSpeed_m_s, PgClass pgClass,
    std::optional<double> lid_m);

} // namespace plumekit
