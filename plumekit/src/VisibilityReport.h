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

inline constexpr const char* kVisibilityTableHeader = "receptor,distance_mi,fire_direction,"
                                                      "visual_range_km,clear_range_km,"
                                                      "wind_speed_mph,wind_direction,stability";
std::vector<std::string> VisibilityTableLines(
    const std::vector<Receptor>& receptors, const ScreeningResult& result);

} // namespace plumekit
