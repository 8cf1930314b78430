#pragma once

// A program folder for a test: the key tables, standards, index bands and the three engines
// copied from the build's staged program folder, so that a test runs the real program parts in
// a folder of its own.

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

inline constexpr std::array<const char*, 7> kProgramFolderFiles = { "FMKey.mls", "EFKey.mls",
    "standards.mls", "aqi.mls", "libratekit.so", "libtovaklib.so", "libplumekit.so" };

// Copies the program folder's files from `staged` into `folder`; the names that could not be
// copied, one a line (empty when all were).
inline std::string StageProgramFolder(
    const std::filesystem::path& staged, const std::filesystem::path& folder)
{
    std::string failed;
    for (const char* name : kProgramFolderFiles) {
        std::error_code error;
        std::filesystem::copy_file(
            staged / name, folder / name, std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            failed += std::string(name) + ": " + error.message() + "\n";
        }
    }
    return failed;
}

} // namespace testsupport
