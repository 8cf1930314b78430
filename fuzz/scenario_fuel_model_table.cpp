// The program's reader of FMKey.mls (LoadFuelModelTable): the input is the file.
#include "FuzzFolder.h"
#include "scenario/FuelModelTable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::Get();
    folder.Write("FMKey.mls", fuzzing::AsText(data, size));
    fumis::ScenarioRecord record;
    const fumis::FuelModelTableLoad load = LoadFuelModelTable(record, folder.path());
    if (load.status != fumis::FuelModelTableStatus::Loaded && load.message.empty()) {
        std::abort();
    }
    if (load.status == fumis::FuelModelTableStatus::Missing) {
        std::abort(); // the file is there
    }
    return 0;
}
