#pragma once

#include "AirQualityIndex.h"
#include "EmissionSource.h"
#include "MetWorkFile.h"
#include "ReceptorWorkFile.h"
#include "ScreeningModel.h"

#include <string>
#include <vector>

namespace plumekit {

// What one standard call compared against, and the index categories to give (PM-2.5 only;
// null when there are none).
struct StandardCall {
    Pollutant pollutant = Pollutant::Pm25;
    double standard_ug_m3 = 0;
    bool localStandard = false; // false: one of the fixed national standards
    const AqiTable* aqi = nullptr;
    std::string aqiProblem; // why there are no categories for a PM-2.5 call, when there are none
};

// The fixed-pitch text of a standard report.
std::vector<std::string> StandardReportLines(const StandardCall& call, const EmissionSource& source,
    const MetRange& met, const std::vector<Receptor>& receptors, const ScreeningResult& result);

// The ".csv" twin: the header row, then one row per receptor in receptor order. PM-2.5 tables
// end with the column aqi_category.
inline constexpr const char* kStandardTableHeader = "receptor,distance_mi,fire_direction,"
                                                    "max_24h_ug_m3,wind_speed_mph,wind_direction,"
                                                    "stability,standard_ug_m3,exceeds";
std::vector<std::string> StandardTableLines(const StandardCall& call,
    const std::vector<Receptor>& receptors, const ScreeningResult& result);

// Wind speed of a combination in mi/hr.
double SpeedMilesPerHour(const MetCombination& combination);

} // namespace plumekit
