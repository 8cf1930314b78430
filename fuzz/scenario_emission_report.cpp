// The emission report reader (AppendEmissionReport) on semis4.mls. The first byte chooses the
// calculation type, the burn type and the fuel model; the rest is the summary file. A failed
// reading must keep the record's emission results and carry its message.
#include "FuzzFolder.h"
#include "scenario/EmissionReport.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::Get();
    folder.Write("semis4.mls", fuzzing::AsText(data + 1, size - 1));

    static constexpr std::array<const char*, 3> kCalcTypes
        = { "ClassicFumis", "NewFumis", "Tovak" };
    static constexpr std::array<const char*, 2> kBurnTypes = { "BROADCAST", "PILED" };
    static constexpr std::string_view kFuelModels = "ABCDEFGHIJKLNOPQRSTU";
    fumis::ScenarioRecord record;
    fumis::PrepareRecordAtStartup(record);
    const uint8_t choice = data[0];
    record.CalcType = kCalcTypes[choice % kCalcTypes.size()];
    record.BurnType = kBurnTypes[(choice / 3) % kBurnTypes.size()];
    record.FuelModel = std::string(1, kFuelModels[(choice / 6) % kFuelModels.size()]);
    const fumis::ScenarioRecord before = record;
    std::string text;
    const fumis::EmissionReportOutcome outcome
        = fumis::AppendEmissionReport(record, folder.path(), text);
    if (!outcome
        && (outcome.message.empty() || record.BTFC != before.BTFC || record.Hrel != before.Hrel)) {
        std::abort();
    }
    return 0;
}
