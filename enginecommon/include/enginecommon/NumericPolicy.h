#pragma once

// The engines' one numeric policy. Every stored quantity is a 32-bit float; a formula is
// evaluated in double (Wide promotes a stored value at its start) and rounded once when it is
// stored (StoreSingle). No inf or nan ever reaches a result file: a quotient without a divisor is
// 0 (DivideOrZero), and a result that is not finite or beyond the float range is stored as 0.

#include <cfloat>
#include <cmath>

namespace enginecommon {

// Widens a stored float (or a single-precision constant) for evaluation in double.
constexpr double Wide(float value)
{
    return value;
}

// numerator / divisor, or 0 when the divisor is zero. Any finite inputs are valid.
inline double DivideOrZero(double numerator, double divisor)
{
    return divisor == 0.0 ? 0.0 : numerator / divisor;
}

// The value rounded once to single precision; 0 when it is not finite or its magnitude exceeds
// the largest float (a value overflowed on absurd input, the root of a negative number).
inline float StoreSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        return 0.0F;
    }
    return static_cast<float>(value);
}

} // namespace enginecommon
