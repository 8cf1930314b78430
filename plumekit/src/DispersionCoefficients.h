#pragma once

#include "MetNames.h"

namespace plumekit {

// Pasquill-Gifford dispersion coefficients for open (rural) country: Turner's (1970) curves as
// fitted for the EPA's ISC3 model (EPA-454/B-95-003b, eqs. 1-32 to 1-34 and table 1-1).
// Downwind distances below 100 m are evaluated at 100 m, the start of the curves (plume rise
// uses the same floor). Beyond 100 mi the fits leave their range (sigma_y even turns negative
// far beyond it); receptors there are not computed, and the curves are held at 100 mi.
inline constexpr double kMinimumDownwind_m = 100.0;
inline constexpr double kMaximumDownwind_m = 100 * 1609.344;
inline constexpr double kSigmaZCap_m = 5000.0;

// sigma_y = 465.11628 x tan(0.017453293 (c - d ln x)), x in km.
double SigmaY_m(PgClass pgClass, double downwind_m);

// sigma_z = a x^b by distance band, x in km, capped at 5000 m.
double SigmaZ_m(PgClass pgClass, double downwind_m);

} // namespace plumekit
