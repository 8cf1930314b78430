// The production engine's two work files through tovakrun: the input is split at the
// separator line into driftbox_set.mls and driftbox_run.mls. Every call reads both files anew
// and overwrites all it uses, so no state carries from one input to the next.
#include "FuzzFolder.h"
#include "tovaklib.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::Get();
    const auto parts = fuzzing::SplitInput(fuzzing::AsText(data, size), 2);
    folder.Write("driftbox_set.mls", parts[0]);
    folder.Write("driftbox_run.mls", parts[1]);
    const std::string& path = folder.path();
    const int32_t code = tovakrun(path.data(), static_cast<int32_t>(path.size()));
    switch (code) {
    case TOVAK_OK:
    case TOVAK_STOP_SET_FILE_OPEN:
    case TOVAK_STOP_SET_FILE_READ:
    case TOVAK_STOP_RUN_FILE_OPEN:
    case TOVAK_STOP_RUN_FILE_READ:
    case TOVAK_STOP_RESULT_WRITE:
        return 0;
    default:
        std::abort(); // a code outside the documented ones
    }
}
