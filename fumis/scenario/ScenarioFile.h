#pragma once

// The scenario file (".fu4"): one "KY = value" line per input field of the scenario record, in
// four sections (general, method, weather, receptors) whose lines depend on values written
// before them. Writing and reading share one description of the layout, so a file written is
// always read back in the same order.

#include "scenario/ScenarioRecord.h"
#include "scenario/TextFiles.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fumis {

struct ScenarioFileText {
    FileStatus status;
    std::string text; // CR LF lines; empty when status failed
};

// The scenario file's text for the record. Fails (with a message) for a record no file could
// hold faithfully: a text value with a line break, a number that is not finite, a count of
// ignition periods or receptors outside 0 to 10, or a list position outside its list.
ScenarioFileText FormatScenarioFile(const ScenarioRecord& record);

// Writes the scenario file to `path`, replacing any file of that name only once the new text
// is complete.
FileStatus WriteScenarioFile(const ScenarioRecord& record, const std::filesystem::path& path);

// Writes the scenario file to record.InputFileName (File/Save/Input); fails when it is empty.
FileStatus WriteScenarioFile(const ScenarioRecord& record);

// Section readers. Each reads the next lines of its section from `in` into the record, in the
// file's order and with its conditions (the values just read decide which lines follow). The
// first line that is missing, carries another key or holds a value that does not read as the
// field's type stops the reader: the result carries that key's message ("Error reading file at
// Fuel Type"), record.LoadFailed becomes true, and the fields read before keep their new values.
FileStatus ReadGeneralSection(TextLineReader& in, ScenarioRecord& record);
FileStatus ReadClassicSection(TextLineReader& in, ScenarioRecord& record);
// For CalcType "Tovak" it reads the loading lines whatever the burn type and no NP line.
FileStatus ReadNewSection(TextLineReader& in, ScenarioRecord& record);
FileStatus ReadTovakSection(TextLineReader& in, ScenarioRecord& record);
FileStatus ReadIgnitionSection(TextLineReader& in, ScenarioRecord& record);
FileStatus ReadMetSection(TextLineReader& in, ScenarioRecord& record);
FileStatus ReadReceptorSection(TextLineReader& in, ScenarioRecord& record);

// The method section(s) of record.CalcType: classic; new; or new, Tovak and ignition. Another
// calculation type has an empty method section.
FileStatus ReadMethodSections(TextLineReader& in, ScenarioRecord& record);

// Reads a whole scenario text: general, method, weather and receptor sections. Sets
// record.LoadFailed false first. The record is not reset: fields the file does not hold keep
// their values. Lines after the receptor section are ignored.
FileStatus ReadScenarioText(std::string_view text, ScenarioRecord& record);

// Reads a scenario file (CR LF or LF lines). A file that cannot be opened is reported with the
// system's description and nothing is read. record.InputFileName is left to the caller.
FileStatus ReadScenarioFile(const std::filesystem::path& path, ScenarioRecord& record);

} // namespace fumis
