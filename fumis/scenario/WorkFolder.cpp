#include "scenario/WorkFolder.h"

#include "scenario/WorkFiles.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace fumis {

namespace fs = std::filesystem;

namespace {

// The air-quality index breakpoints the dispersion component reads beside the standards.
constexpr std::string_view kAirQualityIndexTable = "aqi.mls";

bool IsAbsolutePath(const char* text)
{
    return text != nullptr && text[0] == '/';
}

FileStatus FolderFailure(const fs::path& folder, const std::string& cause)
{
    return FileStatus::Failure("Cannot use the work folder " + folder.string() + ": " + cause);
}

} // namespace

std::optional<fs::path> UserWorkFolder(const char* xdgStateHome, const char* home)
{
    if (IsAbsolutePath(xdgStateHome)) {
        return fs::path(xdgStateHome) / "fumis" / "work";
    }
    if (IsAbsolutePath(home)) {
        return fs::path(home) / ".local" / "state" / "fumis" / "work";
    }
    // No HOME in the environment: the home folder of the user's account.
    if (const passwd* account = ::getpwuid(::getuid());
        account != nullptr && IsAbsolutePath(account->pw_dir)) {
        return fs::path(account->pw_dir) / ".local" / "state" / "fumis" / "work";
    }
    return std::nullopt;
}

std::optional<fs::path> DesktopWorkFolder(const ProgramFolders& folders)
{
    if (folders.buildTree && ::access(folders.programFolder.c_str(), W_OK) == 0) {
        return folders.programFolder;
    }
    return UserWorkFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

FileStatus PreparePrivateFolder(const fs::path& folder)
{
    // Each missing part is made 0700, as the base folders of user state should be.
    fs::path part;
    for (const fs::path& name : folder.lexically_normal()) {
        if (name.empty()) {
            continue;
        }
        part /= name;
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return FolderFailure(folder, std::strerror(errno));
        }
    }
    struct stat status { };
    if (::lstat(folder.c_str(), &status) != 0) {
        return FolderFailure(folder, std::strerror(errno));
    }
    if (!S_ISDIR(status.st_mode)) {
        return FolderFailure(folder, "it is not a folder");
    }
    if (status.st_uid != ::geteuid()) {
        return FolderFailure(folder, "it belongs to another user");
    }
    if ((status.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        return FolderFailure(folder, std::strerror(errno));
    }
    return FileStatus::Success();
}

FileStatus CopyKeyTables(const fs::path& dataFolder, const fs::path& workFolder)
{
    std::error_code error;
    if (fs::equivalent(dataFolder, workFolder, error)) {
        return FileStatus::Success();
    }
    const struct {
        std::string_view name;
        bool required;
    } tables[] = { { workfiles::kFuelModelKey, true }, { workfiles::kEmissionFactorKey, true },
        { workfiles::kStandards, false }, { kAirQualityIndexTable, false } };
    for (const auto& table : tables) {
        const fs::path source = FindFileIgnoringCase(dataFolder, table.name);
        if (!fs::exists(source, error)) {
            if (table.required) {
                return FileStatus::Failure(
                    "The file " + source.string() + " is missing, please reinstall.");
            }
            continue;
        }
        // An older copy that is a plain file goes first (it may be read-only, as a copy of
        // read-only installed data is) and the new copy is created afresh. Anything else in
        // its place (a link, a device) is left alone and refused: nothing is written through
        // it.
        const fs::path copy = workFolder / table.name;
        const fs::file_status existing = fs::symlink_status(copy, error);
        if (fs::exists(existing) && !fs::is_regular_file(existing)) {
            return FileStatus::Failure("Could not copy " + source.string() + " into "
                + workFolder.string() + ": " + copy.string() + " is not a plain file");
        }
        error.clear();
        fs::remove(copy, error);
        if (!error) {
            fs::copy_file(source, copy, fs::copy_options::none, error);
        }
        if (error) {
            return FileStatus::Failure("Could not copy " + source.string() + " into "
                + workFolder.string() + ": " + error.message());
        }
    }
    return FileStatus::Success();
}

} // namespace fumis
