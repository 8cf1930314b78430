#pragma once

// Writing a report where the user pointed: as careful command-line tools do.
// - A missing file is created by write-and-rename in its folder.
// - An existing regular file is replaced by write-and-rename; the new file takes the old one's
//   mode and, where this process may set it, its owner and group.
// - A regular file with other hard links is refused with a message: replacing it would part it
//   from its other names, writing into it could leave it half written.
// - A symbolic link is followed; its target is treated as above, in the target's own folder, and
//   the link stays.
// - Anything else that exists (a terminal or other character device, a FIFO, /dev/stdout) is
//   opened and written directly.

#include "scenario/TextFiles.h"

#include <filesystem>
#include <string_view>

namespace fumis::cli {

FileStatus WriteReportTarget(const std::filesystem::path& target, std::string_view content);

} // namespace fumis::cli
