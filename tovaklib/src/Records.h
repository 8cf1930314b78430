#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tovaklib {

inline constexpr int kMaxPeriods = 10;
inline constexpr int kLoadingClasses = 6;

// One ignition period as the engine reads it from the two work files. Every record repeats
// the site values; only area and duration differ between periods.
struct PeriodRecord {
    int32_t area = 0; // acres burned in this period
    float duffDepth = 0; // inches
    std::string harvestMonth = "  "; // two digits
    std::string harvestYear = "  "; // last two digits
    std::string snowOffMonth = "  "; // two digits, 99 for never
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t latitude = 0; // degrees, truncated toward zero; kept, never used
    int32_t daysSinceRain = 0;
    char moistureMethod = 'K'; // 'K', 'A' or 'W'
    // fine, small, large, very large, extra large, stump; tons per acre
    std::array<float, kLoadingClasses> loading {};
    char ownership = ' '; // ' ', 'F', 'S' or 'P'
    std::string region = "  "; // "WW", "EW", "WO", "EO", "WC" or "EC"
    int32_t slope = 0; // percent
    int32_t moisture10 = 0; // percent
    int32_t moisture1000 = 0; // percent
    int32_t duration = 0; // ignition duration, minutes
    int32_t windSpeed = 0; // mi/hr
    char species = 'D';
};

// Everything one call reads from the work files.
struct RunInput {
    int32_t periodCount = 0; // 1 to 10
    std::array<PeriodRecord, kMaxPeriods> periods {};
    // minutes after the first ignition; wide so that absurd schedules cannot overflow
    std::array<int64_t, kMaxPeriods> start {};
    int32_t timeStepMinutes = 0; // above 0
    int32_t endMinutes = 0; // end of the production curve
    float totalAreaAcres = 0;
};

// What burns in one period (filled by calculat).
struct ConsumptionRecord {
    float fine = 0; // tons per acre, like the six classes and duff below
    float small = 0;
    float large = 0;
    float veryLarge = 0;
    float extraLarge = 0;
    float stump = 0;
    float duff = 0;
    float duffReduction = 0; // inches of duff burned
    float diameterReduction = 0; // inches
    float ignitionFactor = 1; // 1 to 4
    int32_t partialBurnFlag = 0;
    int32_t snowMoistureFlag = 0;
    float total = 0; // tons over the period's acres
    float reductionRatio = 0; // diameterReduction / 1.68, at most 1
};

// The flaming share of one period's consumption.
struct FlamingRecord {
    float fine = 0; // tons per acre, like the classes and duff below
    float small = 0;
    float large = 0;
    float veryLarge = 0;
    float extraLarge = 0;
    float stump = 0;
    float duff = 0;
    float duffReduction = 0; // inches
    float diameterReduction = 0; // inches
    float flamingTotal = 0; // tons
    float smolderingTotal = 0; // tons; may be negative
};

struct PhaseTimes {
    float flamingTime = 0; // minutes, length of the flaming ramp
    float smolderingTime = 0; // minutes, time constant of the smoldering decay
};

// Heat release and emission rates at one time, of one period or summed over periods.
struct RateVector {
    float heatRelease = 0; // BTU per second
    float pm25 = 0; // grams per second, like the rates below
    float pm10 = 0;
    float pm = 0;
    float co = 0;
    float co2 = 0;
    float ch4 = 0;
};

// Heat released (BTU) and pounds emitted by a burn.
struct BurnTotals {
    float heat = 0;
    float pm25 = 0;
    float pm10 = 0;
    float pm = 0;
    float co = 0;
    float co2 = 0;
    float ch4 = 0;
};

} // namespace tovaklib
