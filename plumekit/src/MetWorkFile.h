#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plumekit {

inline constexpr const char* kMetWorkFileName = "fumismet4.mls";

enum class StabilityKind { PasquillGifford, DispersionDay };

// The prescribed weather range of fumismet4.mls.
struct MetRange {
    double minWindSpeed = 0; // in speedUnits
    double maxWindSpeed = 0;
    double windSpeedIncrement = 0;
    std::string speedUnits; // "mi/hr", "m/s", "km/hr" or "knots"
    int firstWindDirection = 1; // compass point 1..16, the direction the wind blows from
    int lastWindDirection = 16; // the range runs clockwise from first to last
    StabilityKind stabilityKind = StabilityKind::PasquillGifford;
    int leastStable = 1; // PG: 1 (A) to 6 (F); dispersion day: 2 (Excellent) to 5 (Poor)
    int mostStable = 6;
    std::optional<double> mixingHeight_m; // absent when the file has no MH line; may be 0
    bool onlyValidCombinations = true; // false: "Use All Prescribed Met"
};

// Metres per second in one unit of the given wind-speed unit; throws InputError for an unknown
// unit.
double MetresPerSecondPerUnit(const std::string& speedUnits);

// Reads and checks fumismet4.mls in `folder`; throws InputError saying what is wrong.
MetRange ReadMetWorkFile(const std::filesystem::path& folder);

} // namespace plumekit
