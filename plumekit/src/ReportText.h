#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plumekit {

// Report files are fixed-pitch single-byte text, at most 78 columns, lines ended by CR LF.
inline constexpr size_t kReportWidth = 78;

// Every number text below is locale-free (a point whatever the host's locale) and bounded:
// at most 10 characters for FormatFixed, 13 for the table forms.

// A number with about `significant` (1 to 6) significant digits in plain decimal form ("12.3",
// "0.00456", "1234"), scientific below 1e-4 and from 1e7 on ("1.23e-05", "4.56e+08"), "-" for
// a value that is not finite; right-aligned in `width` columns.
std::string FormatFixed(double value, int significant, int width = 0);
// A number with 6 significant digits for the tables ("%.6g" form).
std::string FormatTableNumber(double value);
// A plain decimal number for the tables that are read as plain decimals: at least 6
// significant digits and never an exponent below 1e15.
std::string FormatPlainDecimal(double value);
// The shortest plain form of an entered value ("1", "0.5", "12.25"; 7 significant digits).
std::string FormatEntered(double value);

// Text cut to `width` characters and padded with blanks on the right (left-aligned) or left.
std::string Left(const std::string& text, size_t width);
std::string Right(const std::string& text, size_t width);

// Splits text into lines of at most `width` characters at blanks.
std::vector<std::string> WrapWords(const std::string& text, size_t width = kReportWidth);

// One field of a comma-separated table, quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

// Writes the lines, each followed by CR LF, to a new file beside `path` and renames it over
// `path`, so a reader never meets a half-written file and an older file stays whole when the
// disk is full. Returns false (leaving no temporary file) when any step fails.
bool WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace plumekit
