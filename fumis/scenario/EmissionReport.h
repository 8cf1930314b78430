#pragma once

// The emission section of the report: reads the emission summary semis4.mls that an engine
// left in the work folder, appends one line per quantity (label, tab, value in its fixed
// pattern, unit, CR LF) and fills the record's emission results. For the production model it
// derives the residence time, fireline width, number of plumes and per-plume heat release that
// the production engine does not give.

#include "scenario/ScenarioRecord.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fumis {

struct [[nodiscard]] EmissionReportOutcome {
    bool ok = true;
    std::string message; // when !ok: "Error reading file at ..." of the line that failed
    explicit operator bool() const { return ok; }
};

// The production model's derivations divide: the number of plumes by the residence time times
// the spread rate, the heat release per plume by the number of plumes. Where such a divisor is 0
// (or the quotient is not finite) the section stops with one of these messages, as at a line
// that does not match, instead of showing "Inf" or "NaN".
inline constexpr std::string_view kNoPlumesMessage
    = "The number of plumes cannot be worked out: the production model gave a fire spread rate "
      "of 0, or the fuel model has no residence time.";
inline constexpr std::string_view kNoHeatReleasePerPlumeMessage
    = "The heat release per plume cannot be worked out: the production model gave a fireline "
      "length of 0.";

// Appends the section to `text`. On a summary that cannot be read it stops at the first line
// that does not match and gives that line's message: the lines appended before it stay in
// `text`, and the record's emission results keep the values they had before the call.
EmissionReportOutcome AppendEmissionReport(
    ScenarioRecord& record, const std::filesystem::path& workFolder, std::string& text);

} // namespace fumis
