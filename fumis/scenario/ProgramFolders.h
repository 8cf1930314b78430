#pragma once

// Where the running program finds its parts. In the build tree everything lies side by side in
// the program folder (build/bin); installed, the programs are in bin/, the engines in a private
// lib/fumis/ and the data in share/fumis/. Neither the current folder nor the system's library
// path is ever searched.

#include "scenario/TextFiles.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fumis {

struct ProgramFolders {
    std::filesystem::path programFolder; // the folder of the program file
    std::filesystem::path engines; // the engine libraries
    std::filesystem::path data; // key tables, standards, help
    bool buildTree = false; // engines beside the program, as the build stages them
};

// What may tell the running program where its file is, tried in this order.
struct ProgramFileSources {
    std::filesystem::path selfLink = "/proc/self/exe";
    bool askLoader = true; // the dynamic loader's name for the code of this program
    std::string argv0; // the command name the program was started by
    std::string searchPath; // PATH, for a command name without a slash
};

// The absolute path of the running program file, or nothing when no source tells it.
std::optional<std::filesystem::path> LocateProgramFile(const ProgramFileSources& sources);

// The folders for a program file in `programFolder`: the build tree's layout when the engines
// lie beside it, otherwise the installed layout relative to it.
ProgramFolders FoldersOfProgram(const std::filesystem::path& programFolder);

struct ProgramFoldersFound {
    std::optional<ProgramFolders> folders;
    std::string message; // why they could not be found, when !folders
};

// Locates the running program from /proc/self/exe, the loader, or argv[0] (with PATH).
ProgramFoldersFound FindProgramFolders(const char* argv0);

} // namespace fumis
