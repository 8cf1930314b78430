#pragma once

#include <optional>

namespace plumekit {

// Ground-level concentration of a steady Gaussian plume (Turner 1970, ch. 3 and 5; Boubel et
// al. 1994, ch. 19), written as the emission times a crosswind factor times a vertical factor
// over the wind speed.

// Crosswind factor (1/m) at crosswind offset y from the plume axis. For a crosswind line of
// length W centred on the axis (Turner's finite line source):
// [erf((y + W/2) / (sqrt2 sy)) - erf((y - W/2) / (sqrt2 sy))] / (2 W); for a point (W = 0):
// exp(-y^2 / 2 sy^2) / (sqrt(2 pi) sy).
double CrosswindFactor_per_m(double crosswind_m, double sigmaY_m, double lineLength_m);

// Vertical factor (1/m) at the ground for a release at effective height H, reflected at the
// ground: 2 exp(-H^2 / 2 sz^2) / (sqrt(2 pi) sz). Under a mixing lid L (pass it only when it
// caps the plume): the sum of the reflections between ground and lid, n = -4..4, and the
// uniform 1 / L once sz exceeds 1.6 L.
double VerticalFactor_per_m(double height_m, double sigmaZ_m, std::optional<double> lid_m);

// Concentration (g/m3) = Q x crosswind factor x vertical factor / u.
double GroundConcentration_g_m3(
    double emission_g_s, double windSpeed_m_s, double crosswindFactor, double verticalFactor);

} // namespace plumekit
