// The key tables FMKey.mls and EFKey.mls through calcer. The input is split at the separator
// line into FMKey.mls, EFKey.mls and, when a third part is given, fumis4.mls; without it a
// new-method broadcast burn, the method that looks rows up in both tables.
#include "EngineState.h"
#include "FuzzFolder.h"
#include "ratekit.h"

#include <cstdlib>

namespace {

constexpr std::string_view kNewBroadcastInput = "&New\r\n"
                                                "CT = 'NewFumis',\r\n"
                                                "FIRNAM = 'New Burn',\r\n"
                                                "DATE = '12/31/2000',\r\n"
                                                "BRNTYP = 'BROADCAST',\r\n"
                                                "FIRMOD = 'U',\r\n"
                                                "FFLOAD = 2.5,\r\n"
                                                "SFLOAD = 1.5,\r\n"
                                                "LFLOAD = 1,\r\n"
                                                "DFLOAD = 0.89,\r\n"
                                                "FDUR = 4,\r\n"
                                                "FAREA = 20\r\n"
                                                "/\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::Get();
    const auto parts = fuzzing::SplitInput(fuzzing::AsText(data, size), 3);
    folder.Write("FMKey.mls", parts[0]);
    folder.Write("EFKey.mls", parts[1]);
    folder.Write("fumis4.mls", parts[2].empty() ? kNewBroadcastInput : parts[2]);
    std::string path = folder.path();
    std::string calcType = "NewFumis";
    ratekit::engineState() = ratekit::EngineState {};
    const int32_t result = calcer(calcType.data(), path.data(),
        static_cast<int32_t>(calcType.size()), static_cast<int32_t>(path.size()));
    if (result < RATEKIT_SUCCESS || result > RATEKIT_SUMMARY_NOT_WRITTEN) {
        std::abort();
    }
    return 0;
}
