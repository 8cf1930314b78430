#pragma once

// Gathers a run's chart data: which results the run produced follows from the scenario record
// (its calculation type, the standards chosen, the receptors), and the numbers come from the
// files the run left in its work folder.

#include "chartdata/ChartData.h"
#include "scenario/ScenarioRecord.h"

#include <filesystem>
#include <string_view>

namespace fumis::charts {

inline constexpr std::string_view kAqiCategoriesFile = "aqi.mls";
inline constexpr std::string_view kHourlyTableFile = "RPT_HOURLY.csv";

// The ignition periods of the record as minutes since the first ignition, each period starting
// after the one before it and its wait, in whole minutes as the production engine reads them.
std::vector<IgnitionSpan> IgnitionSpans(const ScenarioRecord& record);

// Reads the charts of the last run of `record` from `workFolder`; the air quality index
// breakpoints come from `programFolder`. A file the run should have left but that cannot be
// read is named in `problems` and its chart left out.
ChartSet ReadChartSet(const ScenarioRecord& record, const std::filesystem::path& workFolder,
    const std::filesystem::path& programFolder);

} // namespace fumis::charts
