// The engine input file fumis4.mls through calcer, as both calculation types, with the shipped
// key tables. Every call starts from the state of a freshly loaded library.
#include "EngineState.h"
#include "FuzzFolder.h"
#include "ratekit.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::Get();
    static const bool staged = [&folder] {
        folder.CopyFromProgramFolder("FMKey.mls");
        folder.CopyFromProgramFolder("EFKey.mls");
        return true;
    }();
    (void)staged;
    folder.Write("fumis4.mls", fuzzing::AsText(data, size));
    std::string path = folder.path();
    for (std::string calcType : { "ClassicFumis", "NewFumis" }) {
        ratekit::engineState() = ratekit::EngineState {};
        const int32_t result = calcer(calcType.data(), path.data(),
            static_cast<int32_t>(calcType.size()), static_cast<int32_t>(path.size()));
        if (result < RATEKIT_SUCCESS || result > RATEKIT_SUMMARY_NOT_WRITTEN) {
            std::abort(); // a result outside the documented codes
        }
    }
    return 0;
}
