#pragma once

namespace plumekit {

// Visual range through smoke: Koschmieder's V = 3.912 / b_ext (2 % contrast threshold), with
// b_ext from the IMPROVE mass-extinction efficiencies (Malm et al. 1994): fresh smoke PM-2.5
// 4 m2/g (mostly organic, Reid et al. 2005), coarse mass 0.6 m2/g, clean-air Rayleigh
// scattering 10 Mm-1. Dry particles; humid air shortens the range further.
inline constexpr double kRayleighExtinction_per_Mm = 10.0;
inline constexpr double kFineExtinction_m2_g = 4.0;
inline constexpr double kCoarseExtinction_m2_g = 0.6;

// b_ext (1/Mm) for fine (PM-2.5) and coarse (PM-10 less PM-2.5) mass in ug/m3.
double LightExtinction_per_Mm(double fine_ug_m3, double coarse_ug_m3);

// V (km) = 3912 / b_ext (1/Mm), b_ext not below the clean-air value.
double VisualRange_km(double extinction_per_Mm);

// The clear-air range, Rayleigh scattering alone: 391.2 km.
double ClearAirVisualRange_km();

inline constexpr double kKilometresPerMile = 1.609344;

} // namespace plumekit
