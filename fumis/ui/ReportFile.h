#pragma once

// Writing the report to a text file: single-byte text, the report followed by one CR LF.

#include <QString>

#include <optional>

namespace fumis::ui {

// Replaces the file with the report text and one CR LF. Returns the message to show when the
// file cannot be written; the old file is then left as it was.
std::optional<QString> WriteReportText(const QString& path, const QString& reportText);

// Reads a text file of the program folder line by line, each line followed by CR LF, as the
// view window shows it; nothing when the file cannot be read.
std::optional<QString> ReadFileLines(const QString& path);

// The file of that name in the folder, matched without regard to case (the dispersion reports
// are named in capitals); the exact name when none matches.
QString FindFileIgnoringCase(const QString& folder, const QString& fileName);

} // namespace fumis::ui
