/* The production engine: one call computes a Tovak burn from the two work files in the
 * program folder and writes the production table and the emission summary there. */
#ifndef TOVAKLIB_H
#define TOVAKLIB_H

#include "enginecommon/EngineExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Results of tovakrun. On any code other than TOVAK_OK neither result file
 * (driftbox_tovak.mls, semis4.mls) exists afterwards: files of an earlier call are removed
 * first, so nothing stale can be read as current. The process is never ended. */
enum TovakStopCode {
    TOVAK_OK = 0, /* both result files written */
    TOVAK_STOP_SET_FILE_OPEN = 40, /* driftbox_set.mls cannot be opened (missing) */
    TOVAK_STOP_SET_FILE_READ = 50, /* a line of driftbox_set.mls is missing or unreadable */
    TOVAK_STOP_RUN_FILE_OPEN = 70, /* driftbox_run.mls cannot be opened (missing) */
    TOVAK_STOP_RUN_FILE_READ = 80, /* a line of driftbox_run.mls is missing or unreadable */
    /* a result file could not be created or written, or the engine failed in any other way
     * (out of memory, an internal fault): the entry never lets an exception reach its caller */
    TOVAK_STOP_RESULT_WRITE = 90
};

/* appPath: the program folder, single-byte text without a trailing separator; no terminating
 *   zero is needed and trailing blanks are dropped. A null pointer means the current folder.
 * appPathLength: the number of characters of appPath, 0 or more; 0 or less means the current
 *   folder. The path has no length limit of its own.
 * Returns one of the codes above. Not reentrant: the engine keeps process-wide state. */
FUMIS_ENGINE_EXPORT int32_t tovakrun(const char* appPath, int32_t appPathLength);

#ifdef __cplusplus
}
#endif

#endif /* TOVAKLIB_H */
