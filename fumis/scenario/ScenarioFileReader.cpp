#include "scenario/ScenarioFile.h"

#include "scenario/ScenarioFileLayout.h"
#include "scenario/TextFormat.h"

#include <cmath>
#include <string>

namespace fumis {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        if (lower != word[i]) {
            return false;
        }
    }
    return true;
}

// Reads each field from its line; the first line that is missing, carries another key or a
// value of the wrong type stops the walk with that key's message. A field changes only when
// its line was read whole.
class ScenarioLineReader {
public:
    explicit ScenarioLineReader(TextLineReader& in)
        : in_(in)
    {
    }

    bool Text(std::string_view key, std::string_view message, std::string& field)
    {
        std::string_view value;
        if (!Value(key, message, value)) {
            return false;
        }
        field.assign(value);
        return true;
    }

    bool Flag(std::string_view key, std::string_view message, Flag& field)
    {
        std::string_view value;
        if (!Value(key, message, value)) {
            return false;
        }
        if (EqualsIgnoringCase(value, "true")) {
            field = kTrue;
        } else if (EqualsIgnoringCase(value, "false")) {
            field = kFalse;
        } else if (const auto number = ParseDecimal(value)) {
            field = ToFlag(*number != 0.0);
        } else {
            return Fail(message);
        }
        return true;
    }

    bool Double(std::string_view key, std::string_view message, double& field)
    {
        double number = 0.0;
        if (!Number(key, message, number)) {
            return false;
        }
        field = number;
        return true;
    }

    bool Single(std::string_view key, std::string_view message, float& field)
    {
        double number = 0.0;
        if (!Number(key, message, number)) {
            return false;
        }
        const auto single = static_cast<float>(number);
        if (!std::isfinite(single)) {
            return Fail(message);
        }
        field = single;
        return true;
    }

    // Integers are rounded to the nearest whole number (halves away from zero) and must lie
    // within the field's range.
    template <class Integer>
    bool Int(std::string_view key, std::string_view message, Integer& field, long least, long most)
    {
        double number = 0.0;
        if (!Number(key, message, number)) {
            return false;
        }
        const double whole = std::round(number);
        if (whole < static_cast<double>(least) || whole > static_cast<double>(most)) {
            return Fail(message);
        }
        field = static_cast<Integer>(whole);
        return true;
    }

    // The burn date and its three parts, split at the first two slashes.
    bool BurnDate(std::string_view key, std::string_view message, ScenarioRecord& r)
    {
        std::string_view value;
        if (!Value(key, message, value)) {
            return false;
        }
        const std::size_t first = value.find('/');
        const std::size_t second
            = first == std::string_view::npos ? first : value.find('/', first + 1);
        if (second == std::string_view::npos) {
            return Fail(message);
        }
        r.BurnDate.assign(value);
        r.BurnMonth.assign(value.substr(0, first));
        r.BurnDay.assign(value.substr(first + 1, second - first - 1));
        r.BurnYear.assign(value.substr(second + 1));
        return true;
    }

    const std::string& failure() const { return failure_; }

private:
    // The next line's value (from its sixth character) when its first two characters are
    // the key.
    bool Value(std::string_view key, std::string_view message, std::string_view& value)
    {
        std::string_view line;
        if (!in_.Next(line) || line.substr(0, 2) != key) {
            return Fail(message);
        }
        value = line.size() > 5 ? line.substr(5) : std::string_view {};
        return true;
    }

    bool Number(std::string_view key, std::string_view message, double& number)
    {
        std::string_view value;
        if (!Value(key, message, value)) {
            return false;
        }
        const auto parsed = ParseDecimal(value);
        if (!parsed || !std::isfinite(*parsed)) {
            return Fail(message);
        }
        number = *parsed;
        return true;
    }

    bool Fail(std::string_view message)
    {
        failure_.assign(message);
        return false;
    }

    TextLineReader& in_;
    std::string failure_;
};

template <class Section>
FileStatus ReadSection(TextLineReader& in, ScenarioRecord& record, Section section)
{
    ScenarioLineReader reader(in);
    if (!section(reader, record)) {
        record.LoadFailed = kTrue;
        return FileStatus::Failure(reader.failure());
    }
    return FileStatus::Success();
}

} // namespace

FileStatus ReadGeneralSection(TextLineReader& in, ScenarioRecord& record)
{
    return ReadSection(
        in, record, [](auto& v, auto& r) { return scenariofile::GeneralSection(v, r); });
}

FileStatus ReadClassicSection(TextLineReader& in, ScenarioRecord& record)
{
    return ReadSection(
        in, record, [](auto& v, auto& r) { return scenariofile::ClassicSection(v, r); });
}

FileStatus ReadNewSection(TextLineReader& in, ScenarioRecord& record)
{
    return ReadSection(in, record, [](auto& v, auto& r) { return scenariofile::NewSection(v, r); });
}

FileStatus ReadTovakSection(TextLineReader& in, ScenarioRecord& record)
{
    return ReadSection(
        in, record, [](auto& v, auto& r) { return scenariofile::TovakSection(v, r); });
}

FileStatus ReadIgnitionSection(TextLineReader& in, ScenarioRecord& record)
{
    return ReadSection(
        in, record, [](auto& v, auto& r) { return scenariofile::IgnitionSection(v, r); });
}

FileStatus ReadMetSection(TextLineReader& in, ScenarioRecord& record)
{
    return ReadSection(in, record, [](auto& v, auto& r) { return scenariofile::MetSection(v, r); });
}

FileStatus ReadReceptorSection(TextLineReader& in, ScenarioRecord& record)
{
    return ReadSection(
        in, record, [](auto& v, auto& r) { return scenariofile::ReceptorSection(v, r); });
}

FileStatus ReadMethodSections(TextLineReader& in, ScenarioRecord& record)
{
    return ReadSection(
        in, record, [](auto& v, auto& r) { return scenariofile::MethodSections(v, r); });
}

FileStatus ReadScenarioText(std::string_view text, ScenarioRecord& record)
{
    record.LoadFailed = kFalse;
    TextLineReader in(text);
    for (auto* section :
        { &ReadGeneralSection, &ReadMethodSections, &ReadMetSection, &ReadReceptorSection }) {
        if (FileStatus status = section(in, record); !status) {
            return status;
        }
    }
    return FileStatus::Success();
}

FileStatus ReadScenarioFile(const std::filesystem::path& path, ScenarioRecord& record)
{
    // A scenario file is a few kilobytes. Of a larger one only the whole lines of its start are
    // read, so a file of garbage fails at its first line without being read into memory, and a
    // scenario that does not end there fails at the line it lacks.
    constexpr std::size_t kScenarioByteLimit = std::size_t { 1 } << 20;
    TextFileContent file = ReadTextFileStart(path, kScenarioByteLimit);
    if (!file.status) {
        return file.status;
    }
    if (!file.complete) {
        const std::size_t lastLineEnd = file.text.rfind('\n');
        file.text.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
    }
    return ReadScenarioText(file.text, record);
}

} // namespace fumis
