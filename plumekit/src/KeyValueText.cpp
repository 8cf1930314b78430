#include "KeyValueText.h"

#include "InputError.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

namespace plumekit {

namespace {

// The last part of the path, for messages.
std::string FileName(const std::filesystem::path& path)
{
    const std::string text = path.string();
    return text.substr(text.find_last_of('/') + 1);
}

// A work-file line is a few dozen characters; a line beyond this (such as the endless text of a
// device the file links to) is refused before it fills memory.
constexpr size_t kLongestLine = 65536;

// std::getline with a bound: false at the end of the file, and when the line is longer than
// kLongestLine (then `tooLong` is set).
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    bool anyCharacter = false;
    char c = 0;
    while (in.get(c)) {
        anyCharacter = true;
        if (c == '\n')
            return true;
        if (line.size() >= kLongestLine) {
            tooLong = true;
            return false;
        }
        line.push_back(c);
    }
    return anyCharacter;
}

} // namespace

std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<double> ParseNumber(const std::string& text)
{
    const std::string trimmed = Trim(text);
    if (trimmed.empty())
        return std::nullopt;
    // A work-file number is plain decimal: no "inf", "nan" or hexadecimal forms.
    for (const char c : trimmed) {
        const bool allowed
            = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed)
            return std::nullopt;
    }
    // from_chars reads a point whatever the host's locale; it takes no leading plus sign.
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    if (*first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Unquote(const std::string& text)
{
    if (text.size() < 2 || text.front() != '\'' || text.back() != '\'')
        return text;
    // The program doubles each apostrophe inside the quotes ('Bear''s'); undo that.
    std::string inner;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        inner += text[i];
        if (text[i] == '\'' && text[i + 1] == '\'' && i + 2 < text.size())
            ++i;
    }
    return inner;
}

std::vector<KeyValueLine> ReadKeyValueLines(
    const std::filesystem::path& path, const std::string& description)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        throw InputError("The " + description + " " + FileName(path) + " is a folder, not a file.");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw InputError(
            "The " + description + " " + FileName(path) + " is missing or cannot be opened.");
    std::vector<KeyValueLine> lines;
    std::string text;
    int lineNumber = 0;
    bool tooLong = false;
    while (ReadBoundedLine(file, text, tooLong)) {
        ++lineNumber;
        if (Trim(text).empty())
            continue;
        const size_t equals = text.find('=');
        const std::string key = equals == std::string::npos ? "" : Trim(text.substr(0, equals));
        if (key.empty())
            throw InputError("Line " + std::to_string(lineNumber) + " of the " + description + " "
                + FileName(path) + " is damaged: it is not of the form key = value.");
        lines.push_back({ key, Trim(text.substr(equals + 1)), lineNumber });
    }
    if (tooLong)
        throw InputError("Line " + std::to_string(lineNumber + 1) + " of the " + description + " "
            + FileName(path) + " is damaged: it is longer than any line of a work file.");
    if (file.bad())
        throw InputError("The " + description + " " + FileName(path) + " cannot be read.");
    if (lines.empty())
        throw InputError("The " + description + " " + FileName(path) + " is empty.");
    return lines;
}

KeyValueRecord::KeyValueRecord(const std::vector<KeyValueLine>& lines, std::string description)
    : description_(std::move(description))
{
    for (const KeyValueLine& line : lines) {
        if (!values_.emplace(line.key, line).second)
            throw InputError("The " + description_ + " is damaged: the key " + line.key
                + " occurs more than once.");
    }
}

const KeyValueLine& KeyValueRecord::Line(const std::string& key, const std::string& meaning) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        throw InputError(
            "The " + description_ + " has no line for " + key + " (the " + meaning + ").");
    return found->second;
}

double KeyValueRecord::Number(const std::string& key, const std::string& meaning) const
{
    const KeyValueLine& line = Line(key, meaning);
    const std::optional<double> value = ParseNumber(line.value);
    if (!value)
        throw InputError("In the " + description_ + ", the " + meaning + " (" + key + ", line "
            + std::to_string(line.lineNumber) + ") is not a number: \"" + line.value + "\".");
    return *value;
}

std::optional<double> KeyValueRecord::OptionalNumber(
    const std::string& key, const std::string& meaning) const
{
    if (!Has(key))
        return std::nullopt;
    return Number(key, meaning);
}

int KeyValueRecord::WholeNumber(const std::string& key, const std::string& meaning) const
{
    const double value = Number(key, meaning);
    const double rounded = std::round(value);
    if (std::fabs(value - rounded) > 1e-6 || std::fabs(rounded) > 1e6)
        throw InputError("In the " + description_ + ", the " + meaning + " (" + key
            + ") must be a whole number, not " + Line(key, meaning).value + ".");
    return static_cast<int>(rounded);
}

std::string KeyValueRecord::Text(const std::string& key, const std::string& meaning) const
{
    return Unquote(Line(key, meaning).value);
}

} // namespace plumekit
