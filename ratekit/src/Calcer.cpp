#include "ratekit.h"

#include "ClassicMethod.h"
#include "EngineFailure.h"
#include "EngineState.h"
#include "EntryConversions.h"
#include "FolderFiles.h"
#include "InputGroupReader.h"
#include "KeyTables.h"
#include "NewMethod.h"
#include "SummaryWriter.h"

#include "enginecommon/EntryGuard.h"

#include <cstring>
#include <optional>
#include <string>

namespace ratekit {
namespace {

std::optional<InputGroup> groupOfCalculationType(const char* calcType)
{
    if (calcType == nullptr) {
        return std::nullopt;
    }
    if (std::strncmp(calcType, "Cla", 3) == 0) {
        return InputGroup::Classic;
    }
    if (std::strncmp(calcType, "New", 3) == 0) {
        return InputGroup::New;
    }
    return std::nullopt;
}

std::string readRequiredFile(
    const std::string& folder, std::string_view name, RatekitResult failure)
{
    auto text = readFolderFile(folder, name);
    if (!text) {
        throw EngineFailure(failure);
    }
    return std::move(*text);
}

// One calculation on a working copy of the engine's state.
void calculate(EngineState& state, InputGroup group, const std::string& folder)
{
    WorkingRecord& record = state.record;
    readInputGroup(
        readRequiredFile(folder, kInputFileName, RATEKIT_INPUT_UNREADABLE), group, record);
    record.inputGroup = group;
    if (record.ct.startsWith("Classic")) {
        record.MethodNew = false;
    } else if (record.ct.startsWith("New")) {
        record.MethodNew = true;
    }

    // The key tables are read at every call; an unchanged text reproduces the same tables.
    std::string fuelModelText
        = readRequiredFile(folder, kFuelModelFileName, RATEKIT_FUEL_MODEL_TABLE_BAD);
    if (fuelModelText != state.fuelModelText) {
        readfmtable(fuelModelText, state.tables.fuelModels);
        state.fuelModelText = std::move(fuelModelText);
    }
    std::string emissionFactorText
        = readRequiredFile(folder, kEmissionFactorFileName, RATEKIT_FACTOR_TABLE_BAD);
    if (emissionFactorText != state.emissionFactorText) {
        readeftable(emissionFactorText, state.tables.emissionFactors);
        state.emissionFactorText = std::move(emissionFactorText);
    }

    convertInputs(record);
    if (record.MethodNew) {
        fc_icnew(record, state.tables);
        fer_icnew(record, state.tables);
    } else {
        fc_classic(record);
        fer_classic(record);
    }
    setRiseFraction(record);
    wrier(record, folder);
}

} // namespace
} // namespace ratekit

extern "C" int32_t calcer(
    char* calcType, char* appPath, int32_t /*calcTypeLength*/, int32_t appPathLength)
{
    using namespace ratekit;
    return enginecommon::ReturnCodeCatchingAll<int32_t>(RATEKIT_SUMMARY_NOT_WRITTEN, [&] {
        const auto group = groupOfCalculationType(calcType);
        if (!group) {
            return int32_t { RATEKIT_SUCCESS };
        }
        const std::string folder(appPath != nullptr && appPathLength > 0 ? appPath : "",
            appPath != nullptr && appPathLength > 0 ? static_cast<std::size_t>(appPathLength) : 0U);
        // A failed call must never leave an earlier summary looking current.
        if (!removeFolderFile(folder, kSummaryFileName)) {
            return int32_t { RATEKIT_SUMMARY_NOT_WRITTEN };
        }
        try {
            // The state changes only when the whole call succeeds.
            EngineState working = engineState();
            calculate(working, *group, folder);
            engineState() = working;
            return int32_t { RATEKIT_SUCCESS };
        } catch (const EngineFailure& failure) {
            return int32_t { failure.code() };
        } catch (...) {
            // No summary of a failed call may be left, whatever failed.
            static_cast<void>(removeFolderFile(folder, kSummaryFileName));
            throw;
        }
    });
}
