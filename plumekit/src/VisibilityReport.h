#pragma once

#include "EmissionSource.h"
#include "MetWorkFile.h"
#include "ReceptorWorkFile.h"
#include "ScreeningModel.h"

#include <string>
#include <vector>

namespace plumekit {

// The fixed-pitch text of the visibility report: per receptor the lowest visual range under
// smoke beside the clear-air range, with the combination that gives it.
std::vector<std::string> VisibilityReportLines(const EmissionSource& pm25Source,
    const MetRange& met, const std::vector<Receptor>& receptors, const ScreeningResult& result);

// The visibility table: a row per receptor, then a row per distance of the plume-axis table.
// Axis rows leave receptor, distance_mi, fire_direction and wind_direction empty and give their
// distance in the last column, which receptor rows leave empty: a reader that takes every row
// with a distance_mi as a receptor (as readers of the receptor-only table did) still reads the
// receptors alone.
inline constexpr const char* kVisibilityTableHeader
    = "receptor,distance_mi,fire_direction,visual_range_km,clear_range_km,wind_speed_mph,"
      "wind_direction,stability,plume_axis_distance_mi";
std::vector<std::string> VisibilityTableLines(
    const std::vector<Receptor>& receptors, const ScreeningResult& result);

} // namespace plumekit
