#pragma once

// Binding of the engine libraries. Each library is opened by its file name from the program
// folder at the first call that needs it and stays loaded for the rest of the process (the
// engines keep their own storage between calls); each entry is looked up by its exported name.

#include <cstdint>
#include <filesystem>
#include <string>

namespace fumis {

// The exported entries, as the engines declare them.
using CalcerEntry = std::int32_t (*)(
    char* calcType, char* appPath, std::int32_t calcTypeLength, std::int32_t appPathLength);
using TovakrunEntry = std::int32_t (*)(const char* appPath, std::int32_t appPathLength);
using CalcEntry
    = std::int32_t (*)(std::int32_t* pollutant, float* standard, std::int32_t* standardKind,
        char* appPath, char* calcType, std::int32_t appPathLength, std::int32_t calcTypeLength);

inline constexpr const char* kRatekitLibraryFile = "libratekit.so";
inline constexpr const char* kTovaklibLibraryFile = "libtovaklib.so";
inline constexpr const char* kPlumekitLibraryFile = "libplumekit.so";

// An entry found, or the message saying why not (entry is then null).
template <typename Entry> struct BoundEntry {
    Entry entry = nullptr;
    std::string message;
    explicit operator bool() const { return entry != nullptr; }
};

// The address of `entryName` in the library `libraryFile` of `programFolder`, loading the
// library on first use. A library that cannot be loaded or lacks the entry gives a message
// naming the library file and, for a missing entry, the entry.
BoundEntry<void*> BindEngineEntry(const std::filesystem::path& programFolder,
    const std::string& libraryFile, const std::string& entryName);

BoundEntry<CalcerEntry> BindCalcer(const std::filesystem::path& programFolder);
BoundEntry<TovakrunEntry> BindTovakrun(const std::filesystem::path& programFolder);
BoundEntry<CalcEntry> BindCalc(const std::filesystem::path& programFolder);

} // namespace fumis
