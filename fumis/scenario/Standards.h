#pragma once

// The fixed air-quality standards the dispersion reports compare against, read from
// standards.mls in the program folder so they can be brought up to date without a new build.
// The file holds one "key = value" line per pollutant (keys "TSP", "PM-10", "PM-2.5"), each
// with its source in a "#" comment line above it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fumis {

// 24-hour levels in micrograms per cubic metre. The defaults are the national levels in force
// (PM-2.5: 35 since 2006), used for a pollutant the file does not give or when it is absent.
struct FixedStandards {
    float tspMicrogramsPerCubicMetre = 150.0f;
    float pm10MicrogramsPerCubicMetre = 150.0f;
    float pm25MicrogramsPerCubicMetre = 35.0f;

    bool operator==(const FixedStandards&) const = default;
};

struct StandardsReading {
    FixedStandards standards;
    std::vector<std::string> problems; // one message per line that could not be used
};

// Reads programFolder/standards.mls; an absent file gives the defaults and no problem.
StandardsReading ReadFixedStandards(const std::filesystem::path& programFolder);

// The same from the file's lines; fileName names the file in the messages.
StandardsReading ParseFixedStandards(
    const std::vector<std::string>& lines, std::string_view fileName);

} // namespace fumis
