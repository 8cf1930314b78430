#pragma once

#include "AirQualityIndex.h"
#include "EmissionSource.h"
#include "MetWorkFile.h"
#include "ReceptorWorkFile.h"
#include "ScreeningModel.h"

#include <optional>
#include <string>
#include <vector>

namespace plumekit {

// The parts the standard and visibility reports share.

// Header lines: the source (emission, heat, rising and near-ground shares, Pfac), the mixing
// height and what was done with it, the weather range, the combinations used, the final rise
// of the worst combination and, for the production model, how the hours were used.
std::vector<std::string> SourceAndMetLines(
    const EmissionSource& source, const MetRange& met, const ScreeningResult& result);

// A combination written for a reader: speed in the entered unit, direction and class names.
std::string CombinationText(const MetCombination& combination, const MetRange& met);

// The two-letter note of a receptor row: "B" inside or at the edge of the burn, "T" smoke
// arriving after the burn plus 6 hours; blanks otherwise.
std::string ReceptorNote(
    const Receptor& receptor, const WorstCase& worst, const EmissionSource& source);

// The row of a receptor that was not computed: beyond the model's range, or no combination.
std::string UncomputedReceptorRow(const Receptor& receptor);

// The explanation of each note that occurs in the rows, and of receptors out of range.
std::vector<std::string> NoteLines(const std::vector<Receptor>& receptors,
    const ScreeningResult& result, const EmissionSource& source);

// Per receptor: the plume rise at its distance for its worst combination (and the lid that
// capped it), the travel time and, when `aqi` is given, the 24-hour index category.
std::vector<std::string> ReceptorDetailLines(
    const std::vector<Receptor>& receptors, const ScreeningResult& result, const AqiTable* aqi);

// The hour table of a production-model run: start time, emission rate and each receptor's
// 1-hour concentration for its worst combination, in blocks of at most 5 receptors.
std::vector<std::string> HourTableLines(const std::vector<Receptor>& receptors,
    const ScreeningResult& result, const EmissionSource& source);

// The hourly CSV twin RPT_HOURLY.csv.
inline constexpr const char* kHourlyTableFileName = "RPT_HOURLY.csv";
inline constexpr const char* kHourlyTableHeader
    = "receptor,hour_start,emission_g_s,heat_release_cal_s,plume_rise_m,max_1h_ug_m3";
std::vector<std::string> HourlyTableLines(const std::vector<Receptor>& receptors,
    const ScreeningResult& result, const EmissionSource& source);

// "HH:MM" of a minute of the day.
std::string ClockTime(int minuteOfDay);

// A receptor's distance in a row: 6 columns for every distance the model computes.
std::string DistanceText(double distance_mi);

} // namespace plumekit
