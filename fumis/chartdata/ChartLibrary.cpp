#include "chartdata/ChartLibrary.h"

#include <dlfcn.h>

#include <array>

namespace fumis::charts {

namespace {

constexpr int kMessageCapacity = 4096;

} // namespace

ChartFilesOutcome WriteChartFiles(const std::filesystem::path& programFolder,
    const ChartSet& charts, const std::filesystem::path& folder, const std::string& baseName)
{
    ChartFilesOutcome outcome;
    const std::string libraryPath = (programFolder / kChartLibraryFile).string();
    // A path with a slash makes dlopen take exactly this file. The handle is kept for the rest
    // of the process: Qt, once started, is not unloaded.
    void* handle = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        outcome.message = "The chart library " + libraryPath + " could not be loaded"
            + (reason != nullptr ? std::string(": ") + reason : std::string()) + ".";
        return outcome;
    }
    dlerror();
    void* address = dlsym(handle, kWriteChartsEntryName);
    if (address == nullptr) {
        outcome.message
            = "The chart library " + libraryPath + " has no entry " + kWriteChartsEntryName + ".";
        return outcome;
    }
    // A function pointer and void* share their representation on every target this builds for.
    const auto entry = reinterpret_cast<WriteChartsEntry>(address);
    std::array<char, kMessageCapacity> message {};
    const int written = entry(kChartSetLayoutVersion, &charts, folder.string().c_str(),
        baseName.c_str(), message.data(), kMessageCapacity);
    outcome.message = message.data();
    if (written < 0) {
        if (outcome.message.empty()) {
            outcome.message = "The chart library " + libraryPath + " wrote no charts.";
        }
        return outcome;
    }
    outcome.filesWritten = written;
    return outcome;
}

} // namespace fumis::charts
