#pragma once

// The charts of a production-model run with receptors, read from the chart data tests' files.

#include "TempFolder.h"
#include "chartdata/ChartSetReader.h"

#include <filesystem>

namespace fumis::charts::testutil {

inline ChartSet FixtureCharts()
{
    namespace fs = std::filesystem;
    const fs::path data = fs::path(FUMIS_SOURCE_DIR) / "fumis/chartdata/tests/data";
    const testsupport::TempFolder work;
    fs::copy_file(data / "production-table.mls", work / "driftbox_tovak.mls");
    fs::copy_file(data / "pm25-report.mls", work / "RPT_PM-2_5.MLS");
    fs::copy_file(data / "pm25-table.csv", work / "RPT_PM-2_5.csv");
    fs::copy_file(data / "visibility-table.csv", work / "VISRPT.csv");
    fs::copy_file(data / "hourly-table.csv", work / "RPT_HOURLY.csv");
    ScenarioRecord record;
    PrepareRecordAtStartup(record);
    record.CalcType = "Tovak";
    record.BurnName = "Clearcut 12";
    record.BurnDate = "10/05/2026";
    record.CompareToPM25 = kTrue;
    record.IgnitionHour = "22";
    record.IgnitionMinute = "15";
    record.IgnitionPeriodCount = 1;
    record.IgnitionDuration[1] = 6;
    record.ReceptorCount = 3;
    return ReadChartSet(record, work.path(), data);
}

} // namespace fumis::charts::testutil
