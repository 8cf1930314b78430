#pragma once

#include <cmath>

namespace tovaklib {

// The engine stores every quantity as a 32-bit float but evaluates each formula in double;
// Wide() promotes a stored value at the start of a formula so that the whole expression is
// evaluated in double, and the result is rounded once when it is stored.
constexpr double Wide(float value)
{
    return value;
}

// A division without a divisor gives 0, so no inf or nan ever reaches a result file.
inline double DivideOrZero(double numerator, double denominator)
{
    return denominator == 0.0 ? 0.0 : numerator / denominator;
}

// Guards the files against values that overflowed on absurd input.
inline float FiniteOrZero(double value)
{
    const auto stored = static_cast<float>(value);
    return std::isfinite(stored) ? stored : 0.0f;
}

} // namespace tovaklib
