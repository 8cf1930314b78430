#pragma once

#include "MetNames.h"

#include <algorithm>

namespace plumekit {

// Briggs plume rise for a buoyant plume from a fire, in the form used by the EPA's ISC3
// short-term model (EPA-454/B-95-003b; Briggs 1969, 1971, 1975).

// Buoyancy flux F = g Q_H / (pi rho cp T) from the convective heat release, ambient air at
// 293 K, 1.205 kg/m3, cp 1004 J/kg/K: about 8.8 m4/s3 per MW.
double BuoyancyFlux_m4_s3(double heatRelease_cal_s);

// Potential-temperature gradient assumed for the stable classes (ISC3 defaults): E 0.020 K/m,
// F 0.035 K/m; 0 for A to D.
double PotentialTemperatureGradient_K_m(PgClass pgClass);

// Final rise: neutral and unstable (A-D) 21.425 F^3/4 / u below F = 55, 38.71 F^3/5 / u above;
// stable (E, F) 2.6 (F / (u s))^1/3, not above the calm value 4 F^1/4 s^-3/8.
double FinalPlumeRise_m(double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass);

// Distance to final rise: 49 F^5/8 (F < 55) or 119 F^2/5 (A-D); 2.0715 u / sqrt(s) (E, F).
double DistanceToFinalRise_m(double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass);

// The rise of one plume in one wind: rise(x) = min(transitional x^2/3, final_m), with
// transitional = 1.6 F^1/3 / u; both 0 without buoyancy.
struct RiseCoefficients {
    double transitional = 0;
    double final_m = 0;
    double At_m(double downwindTwoThirds) const
    {
        return std::min(transitional * downwindTwoThirds, final_m);
    }
};
RiseCoefficients RiseCoefficientsFor(
    double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass);

// Rise at downwind distance x: the transitional 1.6 F^1/3 x^2/3 / u, not above the final rise.
double PlumeRiseAt_m(
    double buoyancyFlux_m4_s3, double windSpeed_m_s, PgClass pgClass, double downwind_m);

} // namespace plumekit
