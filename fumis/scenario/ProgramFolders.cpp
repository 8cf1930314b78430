#include "scenario/ProgramFolders.h"

#include "scenario/EngineLibraries.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

// The installed layout, relative to the programs' folder; set by the build from the install
// folders.
#ifndef FUMIS_ENGINES_FROM_PROGRAMS
#define FUMIS_ENGINES_FROM_PROGRAMS "../lib/fumis"
#endif
#ifndef FUMIS_DATA_FROM_PROGRAMS
#define FUMIS_DATA_FROM_PROGRAMS "../share/fumis"
#endif

namespace fumis {

namespace fs = std::filesystem;

namespace {

// The regular file a path names, absolute and with every link resolved; nothing when it is
// not one.
std::optional<fs::path> ExistingProgramFile(const fs::path& path)
{
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    if (error || !fs::is_regular_file(resolved, error)) {
        return std::nullopt;
    }
    return resolved;
}

std::optional<fs::path> FromSelfLink(const fs::path& link)
{
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    if (error || !target.is_absolute()) {
        return std::nullopt;
    }
    return ExistingProgramFile(target);
}

// A command name with a slash is a path (relative ones to the folder the program was started
// in); one without is looked up on the search path as the shell did. Empty entries of the
// search path, which stand for the current folder, are skipped.
std::optional<fs::path> FromCommandName(std::string_view command, std::string_view searchPath)
{
    if (command.empty()) {
        return std::nullopt;
    }
    if (command.find('/') != std::string_view::npos) {
        std::error_code error;
        const fs::path absolute = fs::absolute(fs::path(command), error);
        return error ? std::nullopt : ExistingProgramFile(absolute);
    }
    while (!searchPath.empty()) {
        const std::size_t colon = searchPath.find(':');
        const std::string_view entry = searchPath.substr(0, colon);
        searchPath
            = colon == std::string_view::npos ? std::string_view() : searchPath.substr(colon + 1);
        if (entry.empty() || entry.front() != '/') {
            continue;
        }
        const fs::path candidate = fs::path(entry) / command;
        if (::access(candidate.c_str(), X_OK) == 0) {
            if (auto found = ExistingProgramFile(candidate)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

std::optional<fs::path> FromLoader()
{
    Dl_info info {};
    const auto* self = reinterpret_cast<const void*>(&LocateProgramFile);
    if (::dladdr(self, &info) == 0 || info.dli_fname == nullptr) {
        return std::nullopt;
    }
    // The loader names the main program as it was started, possibly without a folder.
    const char* path = std::getenv("PATH");
    return FromCommandName(info.dli_fname, path == nullptr ? "" : path);
}

} // namespace

std::optional<fs::path> LocateProgramFile(const ProgramFileSources& sources)
{
    if (auto found = FromSelfLink(sources.selfLink)) {
        return found;
    }
    if (sources.askLoader) {
        if (auto found = FromLoader()) {
            return found;
        }
    }
    return FromCommandName(sources.argv0, sources.searchPath);
}

ProgramFolders FoldersOfProgram(const fs::path& programFolder)
{
    ProgramFolders folders;
    folders.programFolder = programFolder;
    std::error_code error;
    folders.buildTree = fs::exists(programFolder / kRatekitLibraryFile, error);
    if (folders.buildTree) {
        folders.engines = programFolder;
        folders.data = programFolder;
    } else {
        folders.engines = (programFolder / FUMIS_ENGINES_FROM_PROGRAMS).lexically_normal();
        folders.data = (programFolder / FUMIS_DATA_FROM_PROGRAMS).lexically_normal();
    }
    // No trailing separator: the engines are given the folder path as it is.
    if (!folders.engines.has_filename()) {
        folders.engines = folders.engines.parent_path();
    }
    if (!folders.data.has_filename()) {
        folders.data = folders.data.parent_path();
    }
    return folders;
}

ProgramFoldersFound FindProgramFolders(const char* argv0)
{
    ProgramFileSources sources;
    sources.argv0 = argv0 == nullptr ? "" : argv0;
    const char* path = std::getenv("PATH");
    sources.searchPath = path == nullptr ? "" : path;
    const std::optional<fs::path> program = LocateProgramFile(sources);
    if (!program) {
        return { std::nullopt,
            "Cannot tell which folder this program was started from (/proc/self/exe, the "
            "loader and the command name say nothing usable), so its engines and data cannot "
            "be found. Start it by its full path." };
    }
    return { FoldersOfProgram(program->parent_path()), {} };
}

} // namespace fumis
