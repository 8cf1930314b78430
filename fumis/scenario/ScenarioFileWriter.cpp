#include "scenario/ScenarioFile.h"

#include "scenario/ScenarioFileLayout.h"
#include "scenario/TextFormat.h"

#include <cmath>
#include <string>

namespace fumis {
namespace {

// Formats each field as its "KY = value" line; stops at a value no file could hold.
class ScenarioLineWriter {
public:
    bool Text(std::string_view key, std::string_view, const std::string& value)
    {
        if (value.find_first_of("\r\n") != std::string::npos) {
            return Fail(key, "holds a line break");
        }
        return Line(key, value);
    }

    bool Flag(std::string_view key, std::string_view, Flag value)
    {
        return Line(key, FormatFlag(value));
    }

    bool Double(std::string_view key, std::string_view, double value)
    {
        if (!std::isfinite(value)) {
            return Fail(key, "is not a finite number");
        }
        return Line(key, FormatGeneral(value));
    }

    bool Single(std::string_view key, std::string_view, float value)
    {
        if (!std::isfinite(value)) {
            return Fail(key, "is not a finite number");
        }
        return Line(key, FormatGeneralSingle(value));
    }

    template <class Integer>
    bool Int(std::string_view key, std::string_view, const Integer& value, long least, long most)
    {
        if (value < least || value > most) {
            return Fail(key,
                std::to_string(value) + " is outside " + std::to_string(least) + " to "
                    + std::to_string(most));
        }
        return Line(key, std::to_string(value));
    }

    bool BurnDate(std::string_view key, std::string_view message, const ScenarioRecord& r)
    {
        return Text(key, message, r.BurnDate);
    }

    std::string text;
    std::string failure;

private:
    bool Line(std::string_view key, std::string_view value)
    {
        text += key;
        text += " = ";
        text += value;
        text += kLineEnd;
        return true;
    }

    bool Fail(std::string_view key, const std::string& problem)
    {
        failure
            = "The scenario cannot be saved: its " + std::string(key) + " value " + problem + ".";
        return false;
    }
};

} // namespace

ScenarioFileText FormatScenarioFile(const ScenarioRecord& record)
{
    ScenarioLineWriter writer;
    if (!scenariofile::AllSections(writer, record)) {
        return { FileStatus::Failure(writer.failure), {} };
    }
    return { FileStatus::Success(), std::move(writer.text) };
}

FileStatus WriteScenarioFile(const ScenarioRecord& record, const std::filesystem::path& path)
{
    const ScenarioFileText file = FormatScenarioFile(record);
    if (!file.status) {
        return file.status;
    }
    return WriteTextFile(path, file.text);
}

FileStatus WriteScenarioFile(const ScenarioRecord& record)
{
    if (record.InputFileName.empty()) {
        return FileStatus::Failure("The scenario has no file name to be saved under.");
    }
    return WriteScenarioFile(record, record.InputFileName);
}

} // namespace fumis
