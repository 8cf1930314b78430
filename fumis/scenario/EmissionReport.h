#pragma once

// The emission section of the report: reads the emission summary semis4.mls that an engine
// left in the work folder, appends one line per quantity (label, tab, value in its fixed
// pattern, unit, CR LF) and fills the record's emission results. For the production model it
// derives the residence time, fireline width, number of plumes and per-plume heat release that
// the production engine does not give.

#include "scenario/ScenarioRecord.h"

#include <filesystem>
#include <string>

namespace fumis {

struct [[nodiscard]] EmissionReportOutcome {
    bool ok = true;
    std::string message; // when !ok: "Error reading file at ..." of the line that failed
    explicit operator bool() const { return ok; }
};

// Appends the section to `text`. On a summary that cannot be read it stops at the first line
// that does not match and gives that line's message: the lines appended before it stay in
// `text`, and the record's emission results keep the values they had before the call.
EmissionReportOutcome AppendEmissionReport(
    ScenarioRecord& record, const std::filesystem::path& workFolder, std::string& text);

// Kilograms in a short ton: a pile burn's consumption, in kilograms per pile, is shown in tons
// per pile.
inline constexpr double kKilogramsPerShortTon = 907.18474;
// Kilograms per hectare to tons per acre.
inline constexpr double kTonsPerAcrePerKilogramPerHectare = 0.000446099;

} // namespace fumis
