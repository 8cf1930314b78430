#pragma once

// Every unit-conversion factor of the program, once, each named for what it converts:
// kAPerB is the number of A in one B, so a value in B times kAPerB is the value in A. The
// values are the ones the input windows, the work-file writers and the report have always used
// (some rounded, as noted), so the digits users see do not change.

namespace fumis {

// Loadings. 1 kg/ha = 0.000446099 T/A; 1 lb/sq ft = 21.78 T/A.
inline constexpr double kTonsPerAcrePerKilogramPerHectare = 0.000446099;
inline constexpr double kTonsPerAcrePerPoundPerSquareFoot = 21.78;
// Duff loading to depth: the duff's bulk density.
inline constexpr double kDuffBulkDensityPoundsPerCubicFoot = 6.0;
// A pile burn's consumption, kilograms per pile, shown in (short) tons per pile.
inline constexpr double kKilogramsPerShortTon = 907.18474;

// Lengths and depths.
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kFeetPerMetre = 3.28083; // rounded (3.28084)
inline constexpr double kKilometresPerMile = 1.609344;
// The receptor window's own round factor (not the exact 0.621371): users' saved distances were
// entered and converted with it.
inline constexpr double kMilesPerKilometreRounded = 0.62;

// Areas and volumes.
inline constexpr double kAcresPerHectare = 2.47105;
inline constexpr double kCubicFeetPerCubicYard = 27.0;
inline constexpr double kCubicFeetPerCubicMetre = 35.31465;
inline constexpr double kCubicYardsPerCubicMetre = 1.30795;

// Durations.
inline constexpr double kMinutesPerHour = 60.0;
inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr double kSecondsPerHour = 3600.0;

// Fireline intensity. 1 Btu/ft/s = 3.462205 kW/m.
inline constexpr double kKilowattsPerMetrePerBtuPerFootSecond = 3.462205;

// Wind speeds, each pair by the one factor the weather window has always used.
inline constexpr double kMilesPerHourPerMetrePerSecond = 2.23694;
inline constexpr double kKilometresPerHourPerMilePerHour = kKilometresPerMile;
inline constexpr double kMilesPerHourPerKnot = 1.15078;
inline constexpr double kKnotsPerMetrePerSecond = 1.94384;
inline constexpr double kKilometresPerHourPerMetrePerSecond = 3.6;
inline constexpr double kKilometresPerHourPerKnot = 1.852;

} // namespace fumis
