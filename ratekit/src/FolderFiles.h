#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ratekit {

inline constexpr std::string_view kInputFileName = "fumis4.mls";
inline constexpr std::string_view kFuelModelFileName = "FMKey.mls";
inline constexpr std::string_view kEmissionFactorFileName = "EFKey.mls";
inline constexpr std::string_view kSummaryFileName = "semis4.mls";

// The input file and the key tables are kilobytes; a file beyond this is not one of them.
inline constexpr std::size_t kFolderFileByteLimit = std::size_t { 16 } << 20;

// The whole text of a file of the folder, its name found without regard to letter case;
// nothing when no such file can be read or it is larger than kFolderFileByteLimit.
std::optional<std::string> readFolderFile(const std::string& folder, std::string_view name);

// Creates (or replaces) the file and writes the text; a file that cannot be written completely
// is removed and false returned.
bool writeFolderFile(const std::string& folder, std::string_view name, const std::string& text);

// Removes the file if it exists; false when it exists and cannot be removed.
bool removeFolderFile(const std::string& folder, std::string_view name);

} // namespace ratekit
