#include "scenario/EngineLibraries.h"

#include "plumekit.h"
#include "ratekit.h"
#include "tovaklib.h"

#include <dlfcn.h>

#include <type_traits>

#include <map>
#include <mutex>

namespace fumis {

// The entry types are those the engines export; a change of signature must show here.
static_assert(std::is_same_v<CalcerEntry, decltype(&::calcer)>);
static_assert(std::is_same_v<TovakrunEntry, decltype(&::tovakrun)>);
static_assert(std::is_same_v<CalcEntry, decltype(&::calc)>);

namespace {

// Handles of the libraries opened so far, by full path. They are never closed: an engine
// keeps its storage for the whole process, and an entry handed out must stay valid.
struct OpenLibraries {
    std::mutex lock;
    std::map<std::string, void*> handles;
};

OpenLibraries& Libraries()
{
    static OpenLibraries libraries;
    return libraries;
}

template <typename Entry>
BoundEntry<Entry> BindTyped(const std::filesystem::path& programFolder,
    const std::string& libraryFile, const std::string& entryName)
{
    BoundEntry<void*> bound = BindEngineEntry(programFolder, libraryFile, entryName);
    BoundEntry<Entry> typed;
    // A function pointer and void* share their representation on every target this builds
    // for (dlsym relies on it).
    typed.entry = reinterpret_cast<Entry>(bound.entry);
    typed.message = std::move(bound.message);
    return typed;
}

} // namespace

BoundEntry<void*> BindEngineEntry(const std::filesystem::path& programFolder,
    const std::string& libraryFile, const std::string& entryName)
{
    const std::string libraryPath = (programFolder / libraryFile).string();
    OpenLibraries& libraries = Libraries();
    const std::lock_guard<std::mutex> guard(libraries.lock);

    BoundEntry<void*> bound;
    void* handle = nullptr;
    if (const auto found = libraries.handles.find(libraryPath); found != libraries.handles.end()) {
        handle = found->second;
    } else {
        // A path with a slash makes dlopen take exactly this file, never a search-path match.
        handle = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = dlerror();
            bound.message = "The engine library " + libraryPath + " could not be loaded"
                + (reason != nullptr ? std::string(": ") + reason : std::string()) + ".";
            return bound;
        }
        libraries.handles.emplace(libraryPath, handle);
    }

    dlerror(); // clear any earlier error so a null result is judged by this lookup alone
    bound.entry = dlsym(handle, entryName.c_str());
    if (bound.entry == nullptr) {
        bound.message = "The engine library " + libraryPath + " has no entry " + entryName + ".";
    }
    return bound;
}

BoundEntry<CalcerEntry> BindCalcer(const std::filesystem::path& programFolder)
{
    return BindTyped<CalcerEntry>(programFolder, kRatekitLibraryFile, "calcer");
}

BoundEntry<TovakrunEntry> BindTovakrun(const std::filesystem::path& programFolder)
{
    return BindTyped<TovakrunEntry>(programFolder, kTovaklibLibraryFile, "tovakrun");
}

BoundEntry<CalcEntry> BindCalc(const std::filesystem::path& programFolder)
{
    return BindTyped<CalcEntry>(programFolder, kPlumekitLibraryFile, "calc");
}

} // namespace fumis
