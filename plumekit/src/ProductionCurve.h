#pragma once

#include "EmissionSource.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace plumekit {

inline constexpr const char* kProductionTableFileName = "driftbox_tovak.mls";
inline constexpr const char* kProductionRunFileName = "driftbox_run.mls";
inline constexpr double kCaloriesPerBtu = 251.996; // International Table calorie
inline constexpr int kMinutesPerDay = 1440;

// One row of the production table: the whole burn's rates at `minutes` after the first
// ignition, standing for the time step that ends there.
struct ProductionRow {
    double minutes = 0;
    double heat_btu_s = 0;
    double pm25_g_s = 0;
    double pm10_g_s = 0;
    double pm_g_s = 0; // TSP
};

// One clock hour of the curve: mean rates over the hour (minutes without a row count as 0).
struct ProductionHour {
    int startMinuteOfDay = 0;
    double heat_btu_s = 0;
    double pm25_g_s = 0;
    double pm10_g_s = 0;
    double pm_g_s = 0;
};

// The rows of driftbox_tovak.mls in `folder`; nothing when there is no such file. The header
// lines are skipped. Throws InputError when a row is damaged (a field of asterisks included).
std::optional<std::vector<ProductionRow>> ReadProductionTable(const std::filesystem::path& folder);

// The first ignition's clock time (minutes after midnight) from line 2 of driftbox_run.mls
// ("      HHMM "); nothing when the file or the time cannot be read.
std::optional<int> ReadIgnitionMinuteOfDay(const std::filesystem::path& folder);

// Mean rates for each clock hour from the one holding the first ignition until the last hour
// whose heat release is at least 1 % of the highest hour's. Row i stands for the interval from
// row i-1 (or the ignition) to row i and is shared out exactly across hour boundaries.
std::vector<ProductionHour> HourlyMeans(
    const std::vector<ProductionRow>& rows, int ignitionMinuteOfDay);

// The hours as a source of `pollutant`. The summary's heat per plume is the whole curve's mean
// heat per plume, so each hour's is that value scaled by the hour's heat over the curve's mean.
std::vector<SourceHour> SourceHours(const std::vector<ProductionHour>& hours,
    const std::vector<ProductionRow>& rows, Pollutant pollutant, double summaryHeatPerPlume_cal_s);

// Reads the production table and the ignition time (when present) into source.hours and sets
// source.duration_s to the curve's length. Leaves the source as it is when there is no table.
void AddProductionHours(
    const std::filesystem::path& folder, Pollutant pollutant, EmissionSource& source);

} // namespace plumekit
