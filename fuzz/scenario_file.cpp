// The scenario file readers through ReadScenarioText. A text that reads must also survive the
// round trip: the file written from the record it gave reads again into the same file.
#include "FuzzFolder.h"
#include "scenario/ScenarioFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fumis::ScenarioRecord record;
    fumis::SetScenarioDefaults(record);
    const fumis::FileStatus status = fumis::ReadScenarioText(fuzzing::AsText(data, size), record);
    if (status.ok == fumis::IsSet(record.LoadFailed) || (!status.ok && status.message.empty())) {
        std::abort(); // a failure must be flagged and carry its message
    }
    if (!status) {
        return 0;
    }
    const fumis::ScenarioFileText written = fumis::FormatScenarioFile(record);
    if (!written.status) {
        return 0; // a record no file can hold faithfully is refused with a message
    }
    fumis::ScenarioRecord again;
    fumis::SetScenarioDefaults(again);
    if (!fumis::ReadScenarioText(written.text, again)) {
        std::abort(); // a file the program wrote must read back
    }
    const fumis::ScenarioFileText rewritten = fumis::FormatScenarioFile(again);
    if (!rewritten.status || rewritten.text != written.text) {
        std::abort(); // and read back into the same scenario
    }
    return 0;
}
