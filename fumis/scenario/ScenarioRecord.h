#pragma once

// The burn scenario record: the one place that holds the scenario being edited, the display
// bookkeeping the input windows share, the constant tables, the emission results of the last
// run and the current file names. One instance is created by the program (or the batch tool)
// and passed by reference to whoever needs it; nothing else holds scenario data.

#include "scenario/HelpTopics.h"
#include "scenario/OneBasedArray.h"
#include "scenario/PollutantCodes.h"

#include <array>
#include <cstdint>
#include <string>

namespace fumis {

// A flag as the scenario stores it: a 16-bit integer, true = -1, false = 0.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;
inline constexpr bool IsSet(Flag flag)
{
    return flag != kFalse;
}
inline constexpr Flag ToFlag(bool value)
{
    return value ? kTrue : kFalse;
}

inline constexpr int kMaxIgnitionPeriods = 10;
inline constexpr int kMaxReceptors = 10;
inline constexpr int kFuelModelCount = 20;
inline constexpr int kFuelClassCount = 7;

struct ScenarioRecord {
    // 1. Calculation settings.
    std::string CalcType; // "ClassicFumis", "NewFumis" or "Tovak"
    Flag CompareToTSP = kFalse;
    Flag CompareToPM10 = kFalse;
    Flag CompareToPM25 = kFalse;
    Flag CompareToLocal = kFalse;
    std::int32_t LocalStdPollutant = 0; // kPollutantTsp, kPollutantPm10 or kPollutantPm25
    float LocalStdValue = 0.0f; // micrograms per cubic metre

    // 2. Burn description, common to the three calculation types.
    std::string BurnName; // at most 30 characters
    std::string BurnDate; // BurnMonth + "/" + BurnDay + "/" + BurnYear
    std::string BurnMonth; // "1" to "12"
    std::string BurnDay; // "01" to "31"
    std::string BurnYear;
    std::string BurnType; // "BROADCAST" or "PILED"
    std::int16_t NumPiles = 0;
    double BurnArea = 0.0; // area in AreaUnits; pile volume when PILED
    std::string AreaUnits; // "Acres", "Hectares" / "Cu feet", "Cu yards", "Cu meters"
    double Duration = 0.0; // in DurationUnits
    std::string DurationUnits; // "Hr", "Min" or "Sec"

    // 3. Classic fuel and fire.
    std::string FuelType; // "GRASS", "BRUSH" or "WOODY"
    double Loading = 0.0; // in LoadingUnits; broadcast burns only
    std::string LoadingUnits; // "T/A", "lb/sq ft" or "kg/ha"
    double Intensity = 0.0; // in IntensityUnits
    std::string IntensityUnits; // "Btu/ft/s" or "kW/m"

    // 4. Fuel model and loadings of the new method and the production model; each loading in
    // the units of its own units field.
    std::string FuelModel; // one letter of FuelModelCodes
    double FineLoading = 0.0;
    std::string FineLoadingUnits;
    double SmallLoading = 0.0;
    std::string SmallLoadingUnits;
    double LargeLoading = 0.0;
    std::string LargeLoadingUnits;
    double VeryLargeLoading = 0.0;
    std::string VeryLargeLoadingUnits;
    double ExtraLargeLoading = 0.0;
    std::string ExtraLargeLoadingUnits;
    double StumpLoading = 0.0;
    std::string StumpLoadingUnits;
    double DuffDepth = 0.0; // depth, or loading when DuffDepthUnits is a loading unit
    std::string DuffDepthUnits; // "in", "mm", "T/A", "lb/sq ft" or "kg/ha"

    // 5. Production-model site and fuel moisture.
    std::string Region;
    std::string Ownership;
    double Latitude = 0.0; // degrees north
    double Longitude = 0.0; // degrees west
    std::int16_t HarvestMonth = 0; // 1 to 12
    std::int16_t HarvestYear = 0;
    std::int16_t SnowOffMonth = 0; // 1 to 12, or 99 for "NEVER"
    std::string Species;
    std::string MoistureMethod; // "KALDR", "Adjusted KALDR" or "Weighed Samples"
    double Slope = 0.0; // percent
    double Moisture10 = 0.0; // percent
    double Moisture1000 = 0.0; // percent
    std::int16_t DaysSinceRain = 0;

    // 6. Production-model ignition schedule; entries 1..IgnitionPeriodCount are valid.
    std::string IgnitionHour; // "00" to "23"
    std::string IgnitionMinute; // "00" to "59"
    std::int16_t IgnitionPeriodCount = 0;
    OneBasedArray<double, kMaxIgnitionPeriods> IgnitionDuration; // minutes
    OneBasedArray<double, kMaxIgnitionPeriods> IgnitionWait; // minutes
    OneBasedArray<double, kMaxIgnitionPeriods> IgnitionPercent; // percent of the area

    // 7. Weather.
    OneBasedArray<double, 3> WindSpeed; // minimum, maximum, increment, in WindSpeedUnits
    std::string WindSpeedUnits; // "mi/hr", "m/s", "km/hr" or "knots"
    OneBasedArray<std::int16_t, 2> WindDirection; // first and last, 1 "N" .. 16 "NNW"
    std::string StabilityType; // "PG Stability" or "Dispersion Day"
    OneBasedArray<std::int16_t, 2> Stability; // PG 1..6; dispersion day 2..5
    double MixingHeight = 0.0; // in MixingHeightUnits
    std::string MixingHeightUnits; // "m" or "ft"
    std::int16_t MetLimitation = 0; // 0 only valid combinations, 1 all prescribed weather

    // 8. Receptors; entries 1..ReceptorCount are valid.
    std::int16_t ReceptorCount = 0;
    OneBasedArray<std::string, kMaxReceptors> ReceptorName; // at most 10 characters
    OneBasedArray<double, kMaxReceptors> ReceptorDistance; // in ReceptorDistanceUnits
    OneBasedArray<std::string, kMaxReceptors> ReceptorDistanceUnits; // "mi" or "km"
    OneBasedArray<std::int16_t, kMaxReceptors> ReceptorDirection; // of the fire, 1..16

    // 9. Display bookkeeping of the input windows (not saved): the unit each window shows now.
    std::string PrevDurationUnits;
    std::string PrevAreaUnits;
    std::string PrevBurnType;
    std::string PrevLoadingUnits;
    std::string PrevFineLoadingUnits;
    std::string PrevSmallLoadingUnits;
    std::string PrevLargeLoadingUnits;
    std::string PrevVeryLargeLoadingUnits;
    std::string PrevExtraLargeLoadingUnits;
    std::string PrevStumpLoadingUnits;
    std::string PrevDuffDepthUnits;
    std::string PrevIntensityUnits;
    std::string PrevWindSpeedUnits;
    std::string PrevMixingHeightUnits;
    std::string PrevStabilityType;
    std::string PrevReceptorDistanceUnits;
    std::int16_t SelectedIgnitionPeriod = 0; // 1-based; -1 none
    double DefaultIgnitionDuration = 0.0;
    double DefaultIgnitionWait = 0.0;
    double DefaultIgnitionPercent = 0.0;
    std::string DefaultReceptorName;
    double DefaultReceptorDistance = 0.0;
    std::string DefaultReceptorDistanceUnits;
    std::int16_t DefaultReceptorDirection = 0;
    std::string SelectedReceptorName;
    std::string SelectedReceptorIndex; // 1-based, as decimal text; "-1" none

    // 10. Window flags (not saved).
    Flag GetInputLoaded = kFalse;
    Flag ClassicFormLoaded = kFalse;
    Flag NewFormLoaded = kFalse;
    Flag MetFormLoaded = kFalse;
    Flag RecFormLoaded = kFalse;
    Flag TovakContFormLoaded = kFalse;
    Flag TovakInputFormLoaded = kFalse;
    Flag OutputFormLoaded = kFalse;
    Flag ViewFormLoaded = kFalse;
    Flag AboutLoaded = kFalse;
    Flag ErrorFormLoaded = kFalse;
    Flag MainWindowLoaded = kFalse;
    Flag StartScreenLoaded = kFalse;
    Flag ScenarioOpen = kFalse;
    Flag LoadFailed = kFalse;

    // 11. Constant tables, filled at start-up, never saved.
    std::array<std::int16_t, 12> DaysInMonth {};
    std::array<std::string, 12> MonthAbbrev;
    std::array<std::string, 16> CompassPoints;
    std::array<std::string, 6> StabilityClasses;
    std::array<std::string, 4> DispersionDayClasses;
    std::array<std::string, 2> MetLimitationOptions;
    std::string FuelModelCodes;
    std::string ResidenceGroup120;
    std::string ResidenceGroup480;
    std::string ResidenceGroup960;
    // Default loading of each class of each fuel model, metric tons per hectare; row r is the
    // model FuelModelCodes[r - 1], columns fine, small, large, very large, duff, extra large,
    // stumps.
    OneBasedArray<OneBasedArray<double, kFuelClassCount>, kFuelModelCount> FuelModelTable;

    // 12. Emission results of the last run, one per key of the emission summary.
    double BTFC = 0.0;
    double EFTP = 0.0;
    double EF10 = 0.0;
    double EF25 = 0.0;
    double ERTP = 0.0;
    double ER10 = 0.0;
    double ER25 = 0.0;
    double TETP = 0.0;
    double TE10 = 0.0;
    double TE25 = 0.0;
    double flen = 0.0;
    double rate = 0.0;
    double Heat = 0.0;
    double Rest = 0.0;
    double Wide = 0.0;
    double Nplm = 0.0;
    double Hrel = 0.0;
    double Pfac = 0.0;
    double rise = 0.0;

    // 13. Files and help.
    std::string InputFileName; // full path of the current scenario file
    std::string OutputFileName; // full path of the last saved report
    std::int32_t HelpContextId = 0;
};

// Sets every scenario field that has a default, the display bookkeeping that follows them and
// the four fuel-model texts; leaves the ignition and receptor entries, the window flags, the
// other constant tables, the emission results, OutputFileName and HelpContextId alone.
void SetScenarioDefaults(ScenarioRecord& record);

// Fills the constant tables other than the fuel-model texts and the fuel-model table.
void FillConstantTables(ScenarioRecord& record);

// What the main window's load does to the record before the fuel-model table is read: the
// constant tables, the window flags cleared, the defaults, and the main window's help topic.
void PrepareRecordAtStartup(ScenarioRecord& record);

} // namespace fumis
