#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plumekit {

inline constexpr const char* kSummaryFileName = "semis4.mls";

enum class Pollutant { Tsp, Pm10, Pm25 };

// "TSP", "PM-10", "PM-2.5".
std::string PollutantName(Pollutant pollutant);

// One clock hour of the production model's curve, as a source for one pollutant.
struct SourceHour {
    int startMinuteOfDay = 0; // 0..1439
    double emission_g_s = 0; // the hour's mean rate of the pollutant, the whole burn
    double coarseEmission_g_s = 0; // the hour's mean PM-10 less PM-2.5 (visibility only)
    double heatRelease_cal_s = 0; // the hour's mean heat release of the whole burn
    double heatReleasePerPlume_cal_s = 0; // what drives the rise in that hour
};

// The fire as a source of smoke, derived from the emission summary for one pollutant.
struct EmissionSource {
    bool broadcastBurn = true; // false: a pile burn
    double emission_g_s = 0; // the whole fireline or all piles
    double coarseEmission_g_s = 0; // PM-10 less PM-2.5, used for visibility only
    double lineLength_m = 0; // crosswind length of the source
    double plumeCount = 1; // plumes (broadcast, when given) or piles; for the report only
    double heatReleasePerPlume_cal_s = 0;
    double risingFraction = 0; // 0..1, the share of the smoke that rises
    double persistenceFactor = 1.0 / 3.0; // share of the day a receptor sits in the plume
    bool persistenceFactorMissing = false; // the summary had no Pfac; 1/3 assumed
    std::optional<double> duration_s; // how long the fire emits; unknown when not derivable
    // Production-model runs with a production table: the hours from the first ignition until
    // the heat release falls below 1 % of its peak. Empty: one whole-burn rate and Pfac.
    std::vector<SourceHour> hours;
    bool clockTimeKnown = false; // the hours start at the ignition's clock time
};

// Reads semis4.mls from `folder` (either line form) and derives the source for `pollutant`.
// `tovakRun`: the production model wrote the summary, whose rates are always per metre of front.
// Throws InputError saying what is missing or wrong.
EmissionSource ReadEmissionSource(
    const std::filesystem::path& folder, Pollutant pollutant, bool tovakRun);

} // namespace plumekit
