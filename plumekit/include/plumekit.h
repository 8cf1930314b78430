#pragma once

// PLUMEKIT: the screening smoke-dispersion component. One call of `calc` reads the weather
// work file fumismet4.mls, the receptor work file fumisrec4.mls and the emission summary
// semis4.mls from the program folder, and writes one report file named by the call together
// with its machine-readable ".csv" twin. It never changes the calculation-type buffer.

#include "enginecommon/EngineExport.h"

#include <cstdint>

namespace plumekit {

// Argument 1: the pollutant selector.
inline constexpr int32_t kSelectorVisibility = 0;
inline constexpr int32_t kSelectorTsp = 1;
inline constexpr int32_t kSelectorPm10 = 2;
inline constexpr int32_t kSelectorPm25 = 3;

// Argument 3: the standard kind. Fixed: the program's three national 24-hour standards;
// local: the user's own standard, and every visibility call.
inline constexpr int32_t kStandardKindFixed = 0;
inline constexpr int32_t kStandardKindLocal = 1;

// Report files, written into the program folder, each replacing an earlier one.
inline constexpr const char* kReportTsp = "RPT_TSP.MLS";
inline constexpr const char* kReportPm10 = "RPT_PM-10.MLS";
inline constexpr const char* kReportPm25 = "RPT_PM-2_5.MLS";
inline constexpr const char* kReportLocalStandard = "RPT_LOCSTD.MLS";
inline constexpr const char* kReportVisibility = "VISRPT.MLS";

// The machine-readable twin of each report: same base name, ".csv". Whoever deletes the
// report files deletes these too. Production-model runs with receptors also get the hourly
// table RPT_HOURLY.csv (PM-2.5, written by the visibility call).
inline constexpr const char* kTableTsp = "RPT_TSP.csv";
inline constexpr const char* kTablePm10 = "RPT_PM-10.csv";
inline constexpr const char* kTablePm25 = "RPT_PM-2_5.csv";
inline constexpr const char* kTableLocalStandard = "RPT_LOCSTD.csv";
inline constexpr const char* kTableVisibility = "VISRPT.csv";
inline constexpr const char* kTableHourly = "RPT_HOURLY.csv";

// What `calc` returns: its report and table were written (the report may still say that no
// estimate could be made), or a file could not be written (disk full, folder not writable).
// Each file is written whole or not at all, so an older one is never left half-replaced.
inline constexpr int32_t kCalcWritten = 0;
inline constexpr int32_t kCalcWriteFailed = 1;

} // namespace plumekit

// pollutant: selector (0 visibility, 1 TSP, 2 PM-10, 3 PM-2.5); standard: the 24-hour standard
// in ug/m3 to compare with (ignored for visibility); standardKind: 0 fixed, 1 local or
// visibility; appPath: the program folder without a trailing separator, appPathLength
// characters; calcType: "ClassicFumis", "NewFumis" or "Tovak", calcTypeLength characters, read
// only. Every outcome, input errors included, is written to the report file; the result says
// whether the files could be written (kCalcWritten, kCalcWriteFailed).
extern "C" FUMIS_ENGINE_EXPORT int32_t calc(int32_t* pollutant, float* standard,
    int32_t* standardKind, char* appPath, char* calcType, int32_t appPathLength,
    int32_t calcTypeLength);
