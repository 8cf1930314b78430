#pragma once

// The run: turns the scenario record into the report. The core does every file step, engine
// call and report section; what a run does to windows (busy pointer, loading input windows
// hidden, the output window, menus) is left to the caller through RunWindowSteps, which the
// desktop program implements with its windows and the batch program with nothing.

#include "scenario/ScenarioRecord.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fumis {

// The input windows a run loads (hidden) before it appends their echoes.
enum class InputWindow { CalculationType, Classic, New, TovakSite, TovakIgnition, Met, Receptor };

class RunWindowSteps {
public:
    virtual ~RunWindowSteps() = default;
    // Busy pointer on (at the start) and off (at every end of the run, success or not).
    virtual void BeginBusy() { }
    virtual void EndBusy() { }
    // A fresh, empty, hidden output window replaces any earlier one (and the view window).
    virtual void PrepareOutputWindow() { }
    // Loads the input window hidden if it is not loaded, so that it shows the record later.
    virtual void EnsureInputWindowLoaded(InputWindow) { }
    // A message that ends the run; the help topic is the one the error box's Help opens.
    virtual void ShowRunError(const std::string& /*message*/, std::int32_t /*helpContextId*/) { }
    // A message about part of the run (a dispersion report that is missing, a standards line
    // that cannot be used) after which the run goes on. Shown in the error box unless the
    // program says otherwise.
    virtual void ShowRunWarning(const std::string& message, std::int32_t helpContextId)
    {
        ShowRunError(message, helpContextId);
    }
    // The run finished: enable the output menus, hide the input windows with their Run buttons
    // shown, and show the report (CR LF line ends).
    virtual void ShowReport(const std::string& /*reportText*/) { }
};

struct RunOutcome {
    bool completed = false; // false: the run ended at a message, reportText is partial
    std::string reportText; // CR LF line ends, sections in report order
    std::string errorMessage; // set when !completed
    std::int32_t helpContextId = 0; // help topic for errorMessage
    std::vector<std::string> warnings; // messages the run went on after, in order
    // Sections the report lacks (a dispersion report missing, empty or not fully written),
    // each with its message. The desktop program shows them as warnings beside the partial
    // report; the batch program fails the scenario with them.
    std::vector<std::string> missingSections;
    // The emission report as the run appended it (for the production model followed by its
    // table); empty when the run ended before it. The production summary is rewritten after
    // it is read, so this is the one faithful copy for showing the section again.
    std::string emissionSectionText;
};

// Runs the scenario in the record with the work files in `workFolder` (the program folder for
// the desktop program; the batch program may use a private folder holding the key tables).
// Engine libraries are loaded from `programFolder`. The whole record is checked first
// (CheckScenarioForRun): a value that fails ends the run with its message before any file is
// written. The check sets unit and list texts to their listed spelling; otherwise no step
// changes an input field. No failure ends the process; the emission results (group 12) are
// filled on success.
RunOutcome RunScenario(ScenarioRecord& record, const std::filesystem::path& programFolder,
    const std::filesystem::path& workFolder, RunWindowSteps& windows);

} // namespace fumis
