#pragma once

#include <cfloat>
#include <cmath>

namespace ratekit {

// Every stored quantity of the engine is a 32-bit float; a formula is evaluated in double and
// rounded once when stored. A result without a finite value (a value beyond the float range,
// the root of a negative number) is stored as 0, so no inf or nan reaches the summary.
inline float storeSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        return 0.0F;
    }
    return static_cast<float>(value);
}

// A quotient whose divisor is zero has no defined result: the engine takes it as 0.
inline double divideOrZero(double numerator, double divisor)
{
    return divisor == 0.0 ? 0.0 : numerator / divisor;
}

// Widens a stored float (or a single-precision constant) for evaluation in double.
inline double wide(float value)
{
    return value;
}

} // namespace ratekit
