#include "scenario/Standards.h"

#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace fumis {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameKey(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x))
            == std::toupper(static_cast<unsigned char>(y));
    });
}

float* StandardOfKey(FixedStandards& standards, std::string_view key)
{
    if (SameKey(key, "TSP")) {
        return &standards.tspMicrogramsPerCubicMetre;
    }
    if (SameKey(key, "PM-10")) {
        return &standards.pm10MicrogramsPerCubicMetre;
    }
    if (SameKey(key, "PM-2.5")) {
        return &standards.pm25MicrogramsPerCubicMetre;
    }
    return nullptr;
}

std::optional<float> PositiveLevel(std::string_view text)
{
    float value = 0.0f;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)
        || value <= 0.0f) {
        return std::nullopt;
    }
    return value;
}

} // namespace

StandardsReading ParseFixedStandards(
    const std::vector<std::string>& lines, std::string_view fileName)
{
    StandardsReading reading;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = Trimmed(lines[index]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string where
            = "Line " + std::to_string(index + 1) + " of " + std::string(fileName);
        const auto equals = line.find('=');
        float* standard = equals == std::string_view::npos
            ? nullptr
            : StandardOfKey(reading.standards, Trimmed(line.substr(0, equals)));
        if (standard == nullptr) {
            reading.problems.push_back(where + " is not a standard (\"" + std::string(line)
                + "\"); the lines read \"TSP = 150\", \"PM-10 = 150\" or \"PM-2.5 = 35\".");
            continue;
        }
        const auto level = PositiveLevel(Trimmed(line.substr(equals + 1)));
        if (!level) {
            reading.problems.push_back(where + " does not give a positive number (\""
                + std::string(line) + "\"); the standard stays at " + FormatGeneralSingle(*standard)
                + ".");
            continue;
        }
        *standard = *level;
    }
    return reading;
}

StandardsReading ReadFixedStandards(const std::filesystem::path& programFolder)
{
    const std::filesystem::path path = FindFileIgnoringCase(programFolder, workfiles::kStandards);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    const TextFileContent content = ReadTextFile(path);
    if (!content.status) {
        StandardsReading reading;
        reading.problems.push_back(
            content.status.message + " The national standards in force are used.");
        return reading;
    }
    return ParseFixedStandards(SplitLines(content.text), path.string());
}

} // namespace fumis
