#pragma once

// The folder a run writes its work and report files in, and the key tables the engines read
// from it.

#include "scenario/ProgramFolders.h"
#include "scenario/TextFiles.h"

#include <filesystem>
#include <optional>

namespace fumis {

// The per-user work folder: $XDG_STATE_HOME/fumis/work when that variable holds an absolute
// path, otherwise <home>/.local/state/fumis/work; nothing when there is no home either.
std::optional<std::filesystem::path> UserWorkFolder(const char* xdgStateHome, const char* home);

// The desktop program's work folder: the program folder itself when the program runs from a
// build tree it may write to (developers see the files beside the programs), otherwise the
// per-user work folder of this user.
std::optional<std::filesystem::path> DesktopWorkFolder(const ProgramFolders& folders);

// Creates the folder and its missing parents readable by this user only (mode 0700). An
// existing folder must be a real folder of this user; it is made 0700 too.
FileStatus PreparePrivateFolder(const std::filesystem::path& folder);

// Copies the key tables the engines read (FMKey.mls, EFKey.mls) and, when the data folder has
// them, standards.mls and aqi.mls from the data folder into the work folder, replacing older
// copies that are plain files; a link or other non-file in a copy's place is refused, never
// written through. Nothing is copied when the two folders are the same.
FileStatus CopyKeyTables(
    const std::filesystem::path& dataFolder, const std::filesystem::path& workFolder);

} // namespace fumis
