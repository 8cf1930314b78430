#include "CalcRequest.h"
#include "plumekit.h"

extern "C" void calc(int32_t* pollutant, float* standard, int32_t* standardKind, char* appPath,
    char* calcType, int32_t appPathLength, int32_t calcTypeLength)
{
    // Every failure ends up in the report file; nothing may escape into the caller.
    try {
        const std::string folder = plumekit::ArgumentText(appPath, appPathLength);
        if (folder.empty())
            return; // no folder: there is nowhere to write a report
        plumekit::RunCalc(folder, plumekit::InterpretArguments(pollutant, standard, standardKind),
            plumekit::ArgumentText(calcType, calcTypeLength));
    } catch (...) { // NOLINT(bugprone-empty-catch): the caller cannot take an exception
    }
}
