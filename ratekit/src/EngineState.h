#pragma once

#include "KeyTables.h"
#include "WorkingRecord.h"

#include <string>

namespace ratekit {

// What the engine keeps between calls: the working record and the two key tables.
struct EngineState {
    WorkingRecord record;
    KeyTables tables;
    // The file texts the tables were last read from. Reading the same text again into the
    // tables it produced changes nothing, so an unchanged file need not be parsed again.
    std::string fuelModelText;
    std::string emissionFactorText;
};

// The process-wide state, as it was left by the last successful call (or as loaded).
EngineState& engineState();

} // namespace ratekit
