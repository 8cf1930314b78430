#pragma once

// Lets a test see a permission check fail as a user would, also when the tests run as root (as
// in CI), where read-only folders do not stop anything. Header-only, shared by every suite.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace testsupport {

// Runs `body` in a forked child. When this process is root the child first becomes the
// unprivileged user nobody (65534), so file permissions apply to it. Returns the child's exit
// status (the body's result, 0 to 255), or -1 when the child could not be run or changed user.
inline int RunWithoutRootPrivileges(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(255);
        }
        ::_exit(body() & 0xff);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    const int code = WEXITSTATUS(status);
    return code == 255 ? -1 : code;
}

// Makes a folder readable and searchable but not writable by anyone but root.
inline void MakeReadOnlyForEveryone(const std::filesystem::path& folder)
{
    using std::filesystem::perms;
    std::filesystem::permissions(folder,
        perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec
            | perms::others_read | perms::others_exec);
}

inline void MakeWritableAgain(const std::filesystem::path& folder)
{
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

} // namespace testsupport
