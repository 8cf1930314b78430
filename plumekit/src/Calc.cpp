#include "CalcRequest.h"
#include "plumekit.h"

extern "C" int32_t calc(int32_t* pollutant, float* standard, int32_t* standardKind, char* appPath,
    char* calcType, int32_t appPathLength, int32_t calcTypeLength)
{
    // Every failure ends up in the report file; nothing may escape into the caller.
    try {
        const std::string folder = plumekit::ArgumentText(appPath, appPathLength);
        if (folder.empty())
            return plumekit::kCalcWriteFailed; // no folder: there is nowhere to write a report
        const bool written = plumekit::RunCalc(folder,
            plumekit::InterpretArguments(pollutant, standard, standardKind),
            plumekit::ArgumentText(calcType, calcTypeLength));
        return written ? plumekit::kCalcWritten : plumekit::kCalcWriteFailed;
    } catch (...) { // the caller cannot take an exception (memory exhausted, at worst)
        return plumekit::kCalcWriteFailed;
    }
}
