#pragma once

// The chart-drawing library seen from a program without Qt: the batch program loads it from the
// program folder only when charts are asked for, so that a run without charts never loads Qt
// and needs no display. No Qt here.

#include "chartdata/ChartData.h"

#include <filesystem>
#include <string>

namespace fumis::charts {

inline constexpr const char* kChartLibraryFile = "libfumischarts.so";
inline constexpr const char* kWriteChartsEntryName = "fumis_write_charts";

// Raised whenever ChartSet changes shape, so a library built from other sources refuses the
// call instead of misreading it.
inline constexpr int kChartSetLayoutVersion = 1;

// The library's one entry: writes <baseName>-<chart>.png and .svg into the folder for every
// chart the set has data for, headless. Returns the number of files written; what could not be
// written is described in `message` (cut to fit `messageCapacity`, always zero-terminated),
// which stays empty when everything was written. A layout version other than the library's
// writes nothing and returns -1.
using WriteChartsEntry = int (*)(int layoutVersion, const ChartSet* charts, const char* folder,
    const char* baseName, char* message, int messageCapacity);

struct ChartFilesOutcome {
    int filesWritten = 0;
    std::string message; // empty when every chart was written
};

// Loads the library from the program folder (once per process) and writes the charts.
ChartFilesOutcome WriteChartFiles(const std::filesystem::path& programFolder,
    const ChartSet& charts, const std::filesystem::path& folder, const std::string& baseName);

} // namespace fumis::charts
