// The value checks a run makes, on any scenario text that reads. A record that passes holds only
// finite numbers and listed texts, and passes again unchanged; a refusal always names a problem.
#include "FuzzFolder.h"
#include "scenario/ScenarioChecks.h"
#include "scenario/ScenarioFile.h"

#include <cmath>
#include <cstdlib>

namespace {

bool Listed(std::span<const std::string_view> list, const std::string& text)
{
    for (const std::string_view item : list) {
        if (item == text) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fumis::ScenarioRecord record;
    fumis::PrepareRecordAtStartup(record);
    if (!fumis::ReadScenarioText(fuzzing::AsText(data, size), record)) {
        return 0;
    }
    const std::optional<fumis::ScenarioProblem> problem = fumis::CheckScenarioForRun(record);
    if (problem) {
        if (problem->message.empty()) {
            std::abort(); // a refusal names what to correct
        }
        return 0;
    }
    const bool known = record.CalcType == "ClassicFumis" || record.CalcType == "NewFumis"
        || record.CalcType == "Tovak";
    if (known
        && (!std::isfinite(record.Duration) || !(record.Duration > 0.0)
            || !std::isfinite(record.BurnArea) || !(record.BurnArea > 0.0)
            || !std::isfinite(record.MixingHeight) || record.MixingHeight < 0.0
            || !Listed(fumis::kDurationUnits, record.DurationUnits)
            || !Listed(fumis::kWindSpeedUnits, record.WindSpeedUnits)
            || !Listed(fumis::lists::kStabilityTypes, record.StabilityType))) {
        std::abort(); // a passed record holds amounts and listed texts only
    }
    for (std::size_t i = 1; known && i <= static_cast<std::size_t>(record.ReceptorCount); ++i) {
        if (!Listed(fumis::kDistanceUnits, record.ReceptorDistanceUnits[i])
            || !(record.ReceptorDistance[i] <= 160.9)) {
            std::abort();
        }
    }
    const fumis::ScenarioFileText before = fumis::FormatScenarioFile(record);
    if (fumis::CheckScenarioForRun(record)
        || fumis::FormatScenarioFile(record).text != before.text) {
        std::abort(); // checking a passed record again changes nothing
    }
    return 0;
}
