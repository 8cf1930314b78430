#pragma once

#include "EmissionSource.h"
#include "MetWorkFile.h"
#include "ReceptorWorkFile.h"
#include "ScreeningModel.h"

#include <string>
#include <vector>

namespace plumekit {

// What one standard call compared against.
struct StandardCall {
    Pollutant pollutant = Pollutant::Pm25;
    double standard_ug_m3 = 0;
    bool localStandard = false; // false: one of the fixed national standards
};

// Header lines shared by the standard and visibility reports: source, weather range and the
// combinations used.
std::vector<std::string> SourceAndMetLines(
    const EmissionSource& source, const MetRange& met, const ScreeningResult& result);

// A combination written for a reader: speed in the entered unit, direction and class names.
std::string CombinationText(const MetCombination& combination, const MetRange& met);

// The fixed-pitch text of a standard report.
std::vector<std::string> StandardReportLines(const StandardCall& call, const EmissionSource& source,
    const MetRange& met, const std::vector<Receptor>& receptors, const ScreeningResult& result);

// The ".csv" twin: the header row, then one row per receptor in receptor order.
inline constexpr const char* kStandardTableHeader = "receptor,distance_mi,fire_direction,"
                                                    "max_24h_ug_m3,wind_speed_mph,wind_direction,"
                                                    "stability,standard_ug_m3,exceeds";
std::vector<std::string> StandardTableLines(const StandardCall& call,
    const std::vector<Receptor>& receptors, const ScreeningResult& result);

// Wind speed of a combination in mi/hr.
double SpeedMilesPerHour(const MetCombination& combination);

} // namespace plumekit
