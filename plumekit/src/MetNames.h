#pragma once

#include <string>

namespace plumekit {

// Pasquill-Gifford stability classes, A (very unstable) to F (moderately stable).
enum class PgClass { A = 0, B, C, D, E, F };

inline constexpr int kCompassPointCount = 16;

// "N", "NNE", ... "NNW" for compass points 1 to 16 (clockwise from north).
std::string CompassPointName(int point);

// "A" to "F".
std::string PgClassName(PgClass pgClass);

// Dispersion-day categories are numbered 2 "Excellent", 3 "Good", 4 "Fair", 5 "Poor".
inline constexpr int kFirstDispersionDay = 2;
inline constexpr int kLastDispersionDay = 5;
std::string DispersionDayName(int category);

// The class each dispersion-day category is computed with: the numbering lines up with the
// Pasquill-Gifford classes, so Excellent B, Good C, Fair D, Poor E.
PgClass DispersionDayPgClass(int category);

} // namespace plumekit
