#include "EngineState.h"

namespace ratekit {

EngineState& engineState()
{
    static EngineState state;
    return state;
}

} // namespace ratekit
