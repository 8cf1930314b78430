#include "scenario/FuelModelTable.h"

#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"

#include <string_view>
#include <vector>

namespace fumis {
namespace {

// The models of FMKey.mls in file order, seven lines each.
constexpr std::string_view kModelLetters = "ABCDEFGHIJKLNOPQRSTU";
constexpr std::size_t kLinesPerModel = 7;
constexpr std::size_t kTableLines = kLinesPerModel * kFuelModelCount;
// Line 2: seven share fields of five columns from column 2 on.
constexpr std::size_t kShareFieldStart = 1;
constexpr std::size_t kShareFieldWidth = 5;

// The text after the model name on line 1: past the first apostrophe at or after column 4
// (the name's closing one) and the one character after it; without an apostrophe, the line
// from its second character.
std::string_view LoadingText(std::string_view line)
{
    const std::size_t apostrophe = line.size() > 3 ? line.find('\'', 3) : std::string_view::npos;
    if (apostrophe == std::string_view::npos) {
        return line.size() > 1 ? line.substr(1) : std::string_view {};
    }
    const std::size_t start = apostrophe + 2;
    return start < line.size() ? line.substr(start) : std::string_view {};
}

std::string_view ShareField(std::string_view line, std::size_t column)
{
    const std::size_t start = kShareFieldStart + column * kShareFieldWidth;
    return start < line.size() ? line.substr(start, kShareFieldWidth) : std::string_view {};
}

// Reads the 20 models' class loadings; false when the lines are not as laid out (a line not
// beginning with its model's letter, a loading or share that is no number).
bool ReadModels(const std::vector<std::string>& lines,
    OneBasedArray<OneBasedArray<double, kFuelClassCount>, kFuelModelCount>& table)
{
    for (std::size_t model = 0; model < static_cast<std::size_t>(kFuelModelCount); ++model) {
        const std::size_t first = model * kLinesPerModel;
        for (std::size_t k = 0; k < kLinesPerModel; ++k) {
            const std::string& line = lines[first + k];
            if (line.empty() || line.front() != kModelLetters[model]) {
                return false;
            }
        }
        const std::string_view loadingText = LoadingText(lines[first]);
        if (!HasLeadingNumber(loadingText)) {
            return false;
        }
        const double totalLoading = LeadingNumber(loadingText); // metric tons per hectare
        const std::string_view shares = lines[first + 1];
        for (std::size_t column = 0; column < static_cast<std::size_t>(kFuelClassCount); ++column) {
            const std::string_view field = ShareField(shares, column);
            if (!HasLeadingNumber(field)) {
                return false;
            }
            table[model + 1][column + 1] = LeadingNumber(field) * totalLoading;
        }
    }
    return true;
}

} // namespace

FuelModelTableLoad LoadFuelModelTable(
    ScenarioRecord& record, const std::filesystem::path& programFolder)
{
    const std::filesystem::path expected = programFolder / workfiles::kFuelModelKey;
    const std::filesystem::path path
        = FindFileIgnoringCase(programFolder, workfiles::kFuelModelKey);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        record.HelpContextId = help::kMissingFile;
        return { FuelModelTableStatus::Missing,
            "The file " + expected.string() + " is missing, please reinstall." };
    }

    const TextFileContent file = ReadTextFile(path);
    const std::vector<std::string> lines
        = file.status ? SplitLines(file.text) : std::vector<std::string> {};
    // Lines after the table are not read.
    OneBasedArray<OneBasedArray<double, kFuelClassCount>, kFuelModelCount> table;
    if (!file.status || lines.size() < kTableLines || !ReadModels(lines, table)) {
        record.HelpContextId = help::kMissingFile;
        return { FuelModelTableStatus::Damaged,
            "The file " + path.string() + " is damaged, please reinstall." };
    }
    record.FuelModelTable = table;
    return { FuelModelTableStatus::Loaded, {} };
}

} // namespace fumis
