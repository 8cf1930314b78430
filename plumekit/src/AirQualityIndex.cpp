#include "AirQualityIndex.h"

#include "InputError.h"
#include "KeyValueText.h"

#include <cmath>
#include <fstream>

#include <dlfcn.h>

namespace plumekit {

namespace {

[[noreturn]] void Damaged(int lineNumber, const std::string& why)
{
    throw InputError("Line " + std::to_string(lineNumber)
        + " of the air quality index table aqi.mls is damaged: " + why);
}

// The folder of the shared library (or program) this code was loaded from.
std::optional<std::filesystem::path> ComponentFolder()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&FindAqiTable), &info) == 0 || !info.dli_fname)
        return std::nullopt;
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
    if (error)
        return std::nullopt;
    return file.parent_path();
}

} // namespace

const std::string& AqiTable::CategoryOf(double concentration_ug_m3) const
{
    const double rounded = std::floor(concentration_ug_m3 * 10 + 0.5) / 10;
    for (const AqiCategory& category : categories) {
        if (!category.upperBound_ug_m3 || rounded <= *category.upperBound_ug_m3 + 1e-9)
            return category.name;
    }
    return categories.back().name;
}

AqiTable ReadAqiTable(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw InputError("The air quality index table aqi.mls cannot be opened.");
    AqiTable table;
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            Damaged(lineNumber, "it is not of the form name = upper bound.");
        AqiCategory category { Trim(line.substr(0, equals)), std::nullopt };
        const std::string bound = Trim(line.substr(equals + 1));
        if (category.name.empty())
            Damaged(lineNumber, "it has no category name.");
        if (!table.categories.empty() && !table.categories.back().upperBound_ug_m3)
            Damaged(lineNumber, "a category follows the open-ended one.");
        if (bound != "above") {
            const std::optional<double> value = ParseNumber(bound);
            if (!value || *value < 0)
                Damaged(lineNumber, "\"" + bound + "\" is neither a concentration nor above.");
            if (!table.categories.empty() && *value <= *table.categories.back().upperBound_ug_m3)
                Damaged(lineNumber, "the bounds must increase.");
            category.upperBound_ug_m3 = value;
        }
        table.categories.push_back(category);
    }
    if (table.categories.empty() || table.categories.back().upperBound_ug_m3)
        throw InputError("The air quality index table aqi.mls must end with an open-ended "
                         "category (\"= above\").");
    return table;
}

std::optional<AqiTable> FindAqiTable(const std::filesystem::path& workFolder)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(workFolder / kAqiFileName, error))
        return ReadAqiTable(workFolder / kAqiFileName);
    const std::optional<std::filesystem::path> home = ComponentFolder();
    if (home && std::filesystem::is_regular_file(*home / kAqiFileName, error))
        return ReadAqiTable(*home / kAqiFileName);
    return std::nullopt;
}

} // namespace plumekit
