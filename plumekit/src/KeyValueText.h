#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plumekit {

// One "key = value" line of a work file, key and value trimmed of blanks.
struct KeyValueLine {
    std::string key;
    std::string value;
    int lineNumber = 0;
};

// Reads every non-blank line of a work file as "key = value". Accepts both summary line forms
// (the engines' " BTFC =  4315.27246" and the program's "BTFC = 4315.27246") and CR LF or LF
// line ends. Throws InputError naming the file when it is missing, unreadable or holds a line
// without "=" or without a key.
std::vector<KeyValueLine> ReadKeyValueLines(
    const std::filesystem::path& path, const std::string& description);

// The lines of a file whose keys each occur once, looked up by key.
class KeyValueRecord {
public:
    // Throws InputError when a key occurs twice.
    KeyValueRecord(const std::vector<KeyValueLine>& lines, std::string description);

    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    // The value as a finite number; throws InputError when the key is missing or its value is
    // not a number. `meaning` names the value for the user ("minimum wind speed").
    double Number(const std::string& key, const std::string& meaning) const;
    std::optional<double> OptionalNumber(const std::string& key, const std::string& meaning) const;
    // A whole number (within 1e-6); throws as Number does, and when the value has a fraction.
    int WholeNumber(const std::string& key, const std::string& meaning) const;
    // A text value as typed: enclosing apostrophes removed, doubled ones made single.
    std::string Text(const std::string& key, const std::string& meaning) const;

private:
    const KeyValueLine& Line(const std::string& key, const std::string& meaning) const;

    std::map<std::string, KeyValueLine> values_;
    std::string description_;
};

// Parses the whole of `text` (blanks around it ignored) as a finite decimal number.
std::optional<double> ParseNumber(const std::string& text);

// The text without leading and trailing blanks (spaces, tabs, CR, LF).
std::string Trim(const std::string& text);
// Removes one pair of enclosing apostrophes, if present, and undoes the doubling of the
// apostrophes between them ("'Bear''s'" -> "Bear's").
std::string Unquote(const std::string& text);

} // namespace plumekit
