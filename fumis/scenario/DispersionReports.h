#pragma once

// The dispersion step of a run: one call of the dispersion component's `calc` per chosen
// standard (TSP, PM-10, PM-2.5, the local standard) and one for visibility when there are
// receptors, each followed at once by appending the report file that call wrote.

#include "scenario/ScenarioRecord.h"
#include "scenario/Standards.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fumis {

// The component's entry, argument for argument: pollutant selector (0 visibility, 1 TSP,
// 2 PM-10, 3 PM-2.5), standard value (micrograms per cubic metre), standard kind (0 fixed,
// 1 local or visibility), the work folder and the calculation type as writable zero-terminated
// texts, and their lengths. It returns 0 when it wrote its report, another value when a file
// could not be written.
using DispersionCalc = std::function<std::int32_t(std::int32_t* pollutant, float* standard,
    std::int32_t* standardKind, char* appPath, char* calcType, std::int32_t appPathLength,
    std::int32_t calcTypeLength)>;

// Makes the calls the record asks for, in order, with the work folder as the component's
// folder, and appends each report file to reportText (each line followed by CR LF). Each
// report file is removed before its call so that one left by an earlier run is never shown as
// this run's. The calculation-type buffer is copied back into record.CalcType after every call.
// Returns one message per report that could not be shown (a report file missing or empty
// after its call, a call that says it could not write its files, or no component to call);
// the other calls still run. A run with such a message has an incomplete report.
std::vector<std::string> AppendDispersionReports(ScenarioRecord& record,
    const std::filesystem::path& workFolder, const FixedStandards& standards,
    const DispersionCalc& calc, std::string& reportText);

} // namespace fumis
