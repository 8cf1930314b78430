#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plumekit {

inline constexpr const char* kAqiFileName = "aqi.mls";

// One category of the 24-hour PM-2.5 air quality index: its name and upper breakpoint in
// ug/m3 (none for the last, open-ended category).
struct AqiCategory {
    std::string name;
    std::optional<double> upperBound_ug_m3;
};

// The categories in increasing order.
struct AqiTable {
    std::vector<AqiCategory> categories;

    // The category of a 24-hour concentration: the first whose upper bound is at least the
    // concentration rounded to one decimal, as the index rounds it.
    const std::string& CategoryOf(double concentration_ug_m3) const;
};

// Reads aqi.mls: "#" lines and blank lines ignored, one "<name> = <upper bound>" line per
// category in increasing order, the last one "<name> = above". Throws InputError naming the
// line when the file is damaged.
AqiTable ReadAqiTable(const std::filesystem::path& path);

// aqi.mls from the work folder or, when it has none, from the folder this component was loaded
// from (the program folder); nothing when neither has one.
std::optional<AqiTable> FindAqiTable(const std::filesystem::path& workFolder);

} // namespace plumekit
