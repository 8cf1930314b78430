// Every conversion factor against the exact definitions of its units: a factor typed wrong,
// inverted or named for the wrong direction is far outside the few parts in ten thousand by
// which the program's traditional roundings differ from the exact values.

#include "scenario/units/ConversionFactors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fumis {
namespace {

// Exact definitions (SI).
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerMile = 1609.344;
constexpr double kSquareMetresPerAcre = 4046.8564224;
constexpr double kSquareMetresPerHectare = 10000.0;
constexpr double kKilogramsPerPound = 0.45359237;
constexpr double kPoundsPerShortTon = 2000.0;
constexpr double kMetresPerNauticalMile = 1852.0;
constexpr double kJoulesPerBtu = 1055.05585262; // International Table Btu

struct Factor {
    const char* name;
    double value;
    double exact;
    double relativeTolerance;
};

TEST(ConversionFactors, EachMatchesTheDefinitionsOfItsUnits)
{
    const double tonKilograms = kPoundsPerShortTon * kKilogramsPerPound;
    const Factor factors[] = {
        { "T/A per kg/ha", kTonsPerAcrePerKilogramPerHectare,
            (1.0 / tonKilograms) / (kSquareMetresPerHectare / kSquareMetresPerAcre), 1e-4 },
        { "T/A per lb/sq ft", kTonsPerAcrePerPoundPerSquareFoot,
            kSquareMetresPerAcre / (kMetresPerFoot * kMetresPerFoot) / kPoundsPerShortTon, 1e-6 },
        { "kg per short ton", kKilogramsPerShortTon, tonKilograms, 1e-9 },
        { "in per ft", kInchesPerFoot, kMetresPerFoot / kMetresPerInch, 1e-9 },
        { "mm per in", kMillimetresPerInch, kMetresPerInch * 1000.0, 1e-9 },
        { "ft per m", kFeetPerMetre, 1.0 / kMetresPerFoot, 1e-5 },
        { "km per mi", kKilometresPerMile, kMetresPerMile / 1000.0, 1e-9 },
        { "mi per km (rounded)", kMilesPerKilometreRounded, 1000.0 / kMetresPerMile, 3e-3 },
        { "acres per ha", kAcresPerHectare, kSquareMetresPerHectare / kSquareMetresPerAcre, 1e-5 },
        { "cu ft per cu yd", kCubicFeetPerCubicYard, 27.0, 1e-9 },
        { "cu ft per cu m", kCubicFeetPerCubicMetre, 1.0 / std::pow(kMetresPerFoot, 3), 1e-5 },
        { "cu yd per cu m", kCubicYardsPerCubicMetre, 1.0 / std::pow(3.0 * kMetresPerFoot, 3),
            1e-5 },
        { "min per hr", kMinutesPerHour, 60.0, 1e-9 },
        { "s per min", kSecondsPerMinute, 60.0, 1e-9 },
        { "s per hr", kSecondsPerHour, 3600.0, 1e-9 },
        { "kW/m per Btu/ft/s", kKilowattsPerMetrePerBtuPerFootSecond,
            kJoulesPerBtu / kMetresPerFoot / 1000.0, 5e-4 },
        { "mi/hr per m/s", kMilesPerHourPerMetrePerSecond, 3600.0 / kMetresPerMile, 1e-5 },
        { "km/hr per mi/hr", kKilometresPerHourPerMilePerHour, kMetresPerMile / 1000.0, 1e-9 },
        { "mi/hr per knot", kMilesPerHourPerKnot, kMetresPerNauticalMile / kMetresPerMile, 1e-5 },
        { "knots per m/s", kKnotsPerMetrePerSecond, 3600.0 / kMetresPerNauticalMile, 1e-5 },
        { "km/hr per m/s", kKilometresPerHourPerMetrePerSecond, 3.6, 1e-9 },
        { "km/hr per knot", kKilometresPerHourPerKnot, kMetresPerNauticalMile / 1000.0, 1e-9 },
    };
    for (const Factor& f : factors) {
        EXPECT_NEAR(f.value / f.exact, 1.0, f.relativeTolerance)
            << f.name << ": " << f.value << " against " << f.exact;
    }
}

} // namespace
} // namespace fumis
