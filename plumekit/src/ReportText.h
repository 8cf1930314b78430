#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plumekit {

// Report files are fixed-pitch single-byte text, at most 78 columns, lines ended by CR LF.
inline constexpr size_t kReportWidth = 78;

// A number with about `significant` significant digits in plain decimal form ("12.3",
// "0.00456", "1234"), scientific below 1e-4 ("1.23e-05"); right-aligned in `width` columns.
std::string FormatFixed(double value, int significant, int width = 0);
// A number with at least 4 significant digits for the tables ("%.6g").
std::string FormatTableNumber(double value);
// The shortest plain form of an entered value ("1", "0.5", "12.25").
std::string FormatEntered(double value);

// Splits text into lines of at most `width` characters at blanks.
std::vector<std::string> WrapWords(const std::string& text, size_t width = kReportWidth);

// One field of a comma-separated table, quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

// Writes the lines, each followed by CR LF, replacing any file of that name; returns false
// when the file cannot be written.
bool WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace plumekit
