#include "cli/ReportTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace fumis::cli {

namespace {

namespace fs = std::filesystem;

FileStatus Failure(const fs::path& target, const std::string& cause)
{
    return FileStatus::Failure(
        "The file " + target.string() + " could not be written: " + cause + ".");
}

FileStatus SystemFailure(const fs::path& target, int errorNumber)
{
    return Failure(target, std::strerror(errorNumber));
}

// Opens what is there (a device, a FIFO, a terminal, an open file seen through /proc) and
// writes into it from its start, as the shell's ">" does.
FileStatus WriteDirectly(const fs::path& target, std::string_view content)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return SystemFailure(target, errno);
    }
    const bool written = WriteAll(fd, content);
    const int cause = errno;
    if (::close(fd) != 0 && written) {
        return SystemFailure(target, errno);
    }
    return written ? FileStatus::Success() : SystemFailure(target, cause);
}

// Writes a new file beside `file` and renames it over `file`; `kept` carries the mode and owner
// of the file replaced.
FileStatus WriteAndRename(
    const fs::path& file, std::string_view content, const std::optional<struct stat>& kept)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + file.filename().string() + ".new-XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return SystemFailure(file, errno);
    }
    // mkostemp creates the file 0600; a new report gets what the user's file-creation mask
    // allows, a replaced one keeps its mode and owner (the owner only where this process may).
    mode_t mode = 0;
    if (kept) {
        mode = kept->st_mode & 07777;
        if (::fchown(fd, kept->st_uid, kept->st_gid) != 0) {
            // Not permitted: the file becomes this user's, as any file they write.
            mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content);
    int cause = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    if (ok && ::rename(pattern.c_str(), file.c_str()) != 0) {
        ok = false;
        cause = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        return SystemFailure(file, cause);
    }
    return FileStatus::Success();
}

// The file a chain of symbolic links ends at (made absolute, links resolved), or nothing when
// it is not to be replaced by name: a chain through /proc (/dev/stdout, /dev/fd/N) names a file
// another process has open, which must be written into.
std::optional<fs::path> FinalPath(const fs::path& link)
{
    constexpr int kMostLinks = 40;
    fs::path step = link;
    for (int i = 0; i < kMostLinks; ++i) {
        if (step.lexically_normal().string().starts_with("/proc/")) {
            return std::nullopt;
        }
        std::error_code error;
        if (!fs::is_symlink(step, error)) {
            break;
        }
        const fs::path next = fs::read_symlink(step, error);
        if (error) {
            return std::nullopt;
        }
        step = next.is_absolute() ? next : step.parent_path() / next;
    }
    char resolved[PATH_MAX];
    if (::realpath(link.c_str(), resolved) == nullptr) {
        return std::nullopt;
    }
    return fs::path(resolved);
}

FileStatus WriteFile(const fs::path& file, const struct stat& status, std::string_view content)
{
    if (S_ISDIR(status.st_mode)) {
        return Failure(file, "it is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        return WriteDirectly(file, content);
    }
    if (status.st_nlink > 1) {
        return Failure(file,
            "it has other hard links, which would no longer show the same file; remove them or "
            "choose another file");
    }
    return WriteAndRename(file, content, status);
}

} // namespace

FileStatus WriteReportTarget(const fs::path& target, std::string_view content)
{
    struct stat status { };
    if (::lstat(target.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return SystemFailure(target, errno);
        }
        return WriteAndRename(target, content, std::nullopt);
    }
    if (!S_ISLNK(status.st_mode)) {
        return WriteFile(target, status, content);
    }
    // A link: what it points at decides. A link to nothing yet creates its target.
    struct stat pointed { };
    if (::stat(target.c_str(), &pointed) != 0) {
        if (errno != ENOENT) {
            return SystemFailure(target, errno);
        }
        std::error_code error;
        fs::path dangling = fs::read_symlink(target, error);
        if (error) {
            return Failure(target, error.message());
        }
        if (dangling.is_relative()) {
            dangling = target.parent_path() / dangling;
        }
        return WriteReportTarget(dangling, content);
    }
    if (!S_ISREG(pointed.st_mode)) {
        return WriteFile(target, pointed, content);
    }
    // A regular file behind the link is replaced in its own folder; one that cannot be named
    // (an open file seen through /proc) is written into.
    const std::optional<fs::path> file = FinalPath(target);
    if (!file) {
        return WriteDirectly(target, content);
    }
    return WriteFile(*file, pointed, content);
}

} // namespace fumis::cli
