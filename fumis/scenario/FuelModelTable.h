#pragma once

#include "scenario/ScenarioRecord.h"

#include <filesystem>
#include <string>

namespace fumis {

enum class FuelModelTableStatus { Loaded, Missing, Damaged };

struct FuelModelTableLoad {
    FuelModelTableStatus status = FuelModelTableStatus::Loaded;
    // For Missing and Damaged: the message the user is shown before the program ends,
    // "The file <path> is missing, please reinstall." or "... is damaged, please reinstall.".
    std::string message;
};

// Reads FMKey.mls from the program folder into record.FuelModelTable. On Missing or Damaged
// it also sets record.HelpContextId to the missing-file topic.
FuelModelTableLoad LoadFuelModelTable(
    ScenarioRecord& record, const std::filesystem::path& programFolder);

} // namespace fumis
