#include "Visibility.h"

#include <algorithm>

namespace plumekit {

double LightExtinction_per_Mm(double fine_ug_m3, double coarse_ug_m3)
{
    // (m2/g) x (ug/m3) = 1e-6 / m = 1 / Mm.
    return kRayleighExtinction_per_Mm + kFineExtinction_m2_g * fine_ug_m3
        + kCoarseExtinction_m2_g * coarse_ug_m3;
}

double VisualRange_km(double extinction_per_Mm)
{
    // No air is clearer than clean air: the range never exceeds the Rayleigh-only value.
    return 3912.0 / std::max(extinction_per_Mm, kRayleighExtinction_per_Mm);
}

double ClearAirVisualRange_km()
{
    return VisualRange_km(kRayleighExtinction_per_Mm);
}

} // namespace plumekit
