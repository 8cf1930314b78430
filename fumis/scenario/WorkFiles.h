#pragma once

// Names of the files the program, the engines and the dispersion component exchange in the
// program folder, and the clean-up File/New and File/Open do before a scenario is entered.

#include "scenario/TextFiles.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace fumis {

namespace workfiles {
inline constexpr std::string_view kEngineInput = "fumis4.mls";
inline constexpr std::string_view kEmissionSummary = "semis4.mls";
inline constexpr std::string_view kMetInput = "fumismet4.mls";
inline constexpr std::string_view kReceptorInput = "fumisrec4.mls";
inline constexpr std::string_view kProductionSettings = "driftbox_set.mls";
inline constexpr std::string_view kProductionRun = "driftbox_run.mls";
inline constexpr std::string_view kProductionTable = "driftbox_tovak.mls";
// Key tables shipped beside the program (read-only, never deleted).
inline constexpr std::string_view kFuelModelKey = "FMKey.mls";
inline constexpr std::string_view kEmissionFactorKey = "EFKey.mls";
inline constexpr std::string_view kStandards = "standards.mls";
// Report files of the dispersion component, one per standard and one for visibility.
inline constexpr std::string_view kReportTSP = "RPT_TSP.MLS";
inline constexpr std::string_view kReportPM10 = "RPT_PM-10.MLS";
inline constexpr std::string_view kReportPM25 = "RPT_PM-2_5.MLS";
inline constexpr std::string_view kReportLocalStandard = "RPT_LOCSTD.MLS";
inline constexpr std::string_view kReportVisibility = "VISRPT.MLS";
// The hour-by-hour table the dispersion component leaves after a production-model run.
inline constexpr std::string_view kHourlyTable = "RPT_HOURLY.csv";
} // namespace workfiles

// The dispersion report files in the order they are deleted.
inline constexpr std::array<std::string_view, 5> kDispersionReportFiles
    = { workfiles::kReportTSP, workfiles::kReportPM10, workfiles::kReportPM25,
          workfiles::kReportLocalStandard, workfiles::kReportVisibility };

// The machine-readable twin of a dispersion report file: the same name with ".csv" in place of
// its extension ("RPT_TSP.MLS" gives "RPT_TSP.csv").
std::string CsvTwinName(std::string_view reportFileName);

// Every file DeleteWorkFiles removes, in its order: each dispersion report followed by its
// ".csv" twin, the production model's hour table RPT_HOURLY.csv, then fumis4.mls, semis4.mls,
// fumismet4.mls, fumisrec4.mls, driftbox_set.mls, driftbox_run.mls, driftbox_tovak.mls.
const std::array<std::string, 18>& WorkFileNamesInDeletionOrder();

// The file of that name in the folder. File names are compared without regard to case: when no
// file has exactly that name but one differs only in the case of ASCII letters, that one is
// returned; when none matches, folder / name.
std::filesystem::path FindFileIgnoringCase(
    const std::filesystem::path& folder, std::string_view name);

// Deletes the work and report files of an earlier run from the program folder, each only if it
// exists, in the order above; a name matches files that differ from it only in case. Goes on
// past a file that cannot be deleted and reports every such file in the message.
FileStatus DeleteWorkFiles(const std::filesystem::path& programFolder);

} // namespace fumis
