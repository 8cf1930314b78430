#pragma once

#include "KeyTables.h"
#include "WorkingRecord.h"

namespace ratekit {

// What the engine keeps between calls: the working record and the two key tables.
struct EngineState {
    WorkingRecord record;
    KeyTables tables;
};

// The process-wide state, as it was left by the last successful call (or as loaded).
EngineState& engineState();

} // namespace ratekit
