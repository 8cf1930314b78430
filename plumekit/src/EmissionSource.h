#pragma once

#include <filesystem>
#include <string>

namespace plumekit {

inline constexpr const char* kSummaryFileName = "semis4.mls";

enum class Pollutant { Tsp, Pm10, Pm25 };

// "TSP", "PM-10", "PM-2.5".
std::string PollutantName(Pollutant pollutant);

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
};

// Reads semis4.mls from `folder` (either line form) and derives the source for `pollutant`.
// `tovakRun`: the production model wrote the summary, whose rates are always per metre of front.
// Throws InputError saying what is missing or wrong.
EmissionSource ReadEmissionSource(
    const std::filesystem::path& folder, Pollutant pollutant, bool tovakRun);

} // namespace plumekit
