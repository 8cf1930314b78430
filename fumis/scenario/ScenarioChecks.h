#pragma once

// The value checks of the scenario, one set for the input windows, the scenario files and the
// batch program: the range of every number, the lists every unit and choice text comes from,
// and the few rules that tie fields together (a wind-speed range, the ignition schedule). A run
// checks the whole record with CheckScenarioForRun before it writes anything; an input window
// checks one box with NumberMessage and the list helpers as the box is left.
//
// Unit and list texts are matched without regard to case and kept in the list's own spelling
// ("acres" becomes "Acres"); a text that matches no item is refused.

#include "scenario/RunScenario.h"
#include "scenario/ScenarioRecord.h"
#include "scenario/units/DuffUnits.h"
#include "scenario/units/UnitLists.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fumis {

// The choice lists the windows offer, each in its own spelling and order (the unit lists are
// the units module's).
namespace lists {
inline constexpr std::string_view kBurnTypes[] = { "BROADCAST", "PILED" };
inline constexpr std::string_view kFuelTypes[] = { "GRASS", "BRUSH", "WOODY" };
inline constexpr std::string_view kRegions[]
    = { "Eastern Oregon", "Western Oregon", "Eastern Washington", "Western Washington", "Other" };
inline constexpr std::string_view kOwnerships[]
    = { "National Forest Systems", "Other Federal Lands", "State Lands", "Private" };
inline constexpr std::string_view kSpecies[] = { "Douglas Fir", "Ponderosa Pine", "Mixed Conifers",
    "Hardwoods", "Juniper", "Sage Brush", "Brush", "Crane Piled", "Tractor Piled" };
inline constexpr std::string_view kMoistureMethods[]
    = { "KALDR", "Adjusted KALDR", "Weighed Samples" };
inline constexpr std::string_view kStabilityTypes[] = { "PG Stability", "Dispersion Day" };
inline constexpr std::string_view kCompassPoints[] = { "N", "NNE", "NE", "ENE", "E", "ESE", "SE",
    "SSE", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW" };
inline constexpr std::string_view kFuelModelLetters = "ABCDEFGHIJKLNOPQRSTU";
} // namespace lists

// The item of the list the text names, compared without regard to the case of ASCII letters;
// nothing when no item matches.
std::optional<std::string_view> ListedSpelling(
    std::span<const std::string_view> list, std::string_view text);

// The number boxes of the input windows, and the number fields of the record behind them.
enum class ScenarioNumber {
    LocalStandard,
    Loading, // classic
    Intensity,
    Duration,
    BurnArea, // broadcast burns
    PileVolume, // the same field for pile burns
    NumPiles,
    FineLoading,
    SmallLoading,
    LargeLoading,
    VeryLargeLoading,
    ExtraLargeLoading,
    StumpLoading,
    DuffDepth,
    Latitude,
    Longitude,
    HarvestYear,
    Slope,
    Moisture1000,
    Moisture10,
    DaysSinceRain,
    IgnitionDuration,
    IgnitionWait,
    IgnitionPercent,
    WindSpeedMinimum,
    WindSpeedMaximum,
    WindSpeedIncrement,
    MixingHeight,
    ReceptorDistance,
};

// "<Field> is not a number" in the window's wording.
std::string NotANumberMessage(ScenarioNumber field);

// The message of the first range rule the value fails, empty when it passes: not finite,
// below zero (the window's "cannot have a negative value"), zero where the field needs an
// amount, above the field's upper limit. `units` is the unit text stored with the value (any
// spelling the list matches; ignored for fields without units); an unknown unit is left to the
// list check and only the unit-free rules apply.
std::string NumberMessage(ScenarioNumber field, double value, std::string_view units = {});

// The hour (largest 23) or minute (largest 59) a text names: a whole number in range.
std::optional<int> ClockValue(std::string_view text, int largest);

// A problem that stops a run: the message names the field, and the help topic and window are
// those of the input window that holds it.
struct ScenarioProblem {
    std::string message;
    std::int32_t helpContextId = help::kMainWindow;
    InputWindow window = InputWindow::CalculationType;
};

// Checks every field the run of record.CalcType uses, in the order of the input windows, and
// sets each unit and list text to its listed spelling on the way. The first problem, or nothing
// when the record can be run. A calculation type that is none of the three is left to the run.
std::optional<ScenarioProblem> CheckScenarioForRun(ScenarioRecord& record);

// The checks of the ignition window's Next and Run: at least one period, the percentages
// adding up to 100, and ignition plus wait times that fit in the burn duration (one minute of
// slack).
std::optional<ScenarioProblem> CheckIgnitionTotals(const ScenarioRecord& record);

} // namespace fumis
