/* Emission-rate engine: one entry that reads fumis4.mls, FMKey.mls and EFKey.mls from the
 * program folder and writes the emission summary semis4.mls there. Usable from C and C++. */
#ifndef RATEKIT_H
#define RATEKIT_H

#include "enginecommon/EngineExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Results of calcer. On any non-zero result no semis4.mls is left in the folder. */
enum RatekitResult {
    RATEKIT_SUCCESS = 0, /* summary written, or a calculation type the engine does not serve */
    RATEKIT_INPUT_UNREADABLE = 1, /* fumis4.mls is missing or cannot be read */
    RATEKIT_GROUP_MISSING = 2, /* fumis4.mls holds no group of the requested calculation type */
    RATEKIT_INPUT_MALFORMED
    = 3, /* unknown name, malformed value or unterminated text in the group */
    RATEKIT_FUEL_MODEL_TABLE_BAD = 4, /* FMKey.mls missing, ending early or holding a non-number */
    RATEKIT_FACTOR_TABLE_BAD = 5, /* EFKey.mls missing, ending early or holding a non-number */
    RATEKIT_FUEL_MODEL_UNKNOWN
    = 6, /* the fuel-model letter of a new-method burn is not in the table */
    RATEKIT_FACTOR_ROW_OUT_OF_RANGE = 7, /* an emission-factor row number outside 1 to 10 is used */
    /* semis4.mls could not be removed, created or written, or the engine failed in any other way
     * (out of memory, an internal fault): the entry never lets an exception reach its caller */
    RATEKIT_SUMMARY_NOT_WRITTEN = 8
};

/* calcType: the calculation type, single-byte text; only its first three characters count:
 *   "Cla" computes the classic method, "New" the new method; any other text (or a null pointer)
 *   returns RATEKIT_SUCCESS at once without reading or writing anything. At least three
 *   characters must be readable unless the pointer is null.
 * appPath: the program folder, single-byte text without a trailing separator and without a
 *   terminating zero; appPathLength characters are used.
 * calcTypeLength: the length of calcType; not used.
 * appPathLength: the number of characters of appPath, 0 or more; 0 or less (or a null appPath)
 *   means the current folder.
 * Returns one of the results above. Not reentrant: the engine keeps process-wide state. */
FUMIS_ENGINE_EXPORT int32_t calcer(
    char* calcType, char* appPath, int32_t calcTypeLength, int32_t appPathLength);

#ifdef __cplusplus
}
#endif

#endif /* RATEKIT_H */
