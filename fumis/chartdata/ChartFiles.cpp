#include "chartdata/ChartFiles.h"

#include "chartdata/CsvTable.h"
#include "scenario/TextFiles.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace fumis::charts {

namespace {

std::vector<std::string> Words(std::string_view line)
{
    std::istringstream stream { std::string(line) };
    std::vector<std::string> words;
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

bool IsAsterisks(std::string_view word)
{
    return !word.empty() && word.find_first_not_of('*') == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string MissingColumnsProblem(std::string_view table)
{
    return "The " + std::string(table) + " table does not have the expected columns.";
}

// Minutes after midnight of an "HH:MM" clock time.
std::optional<int> ClockMinutes(std::string_view text)
{
    text = Trimmed(text);
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<double> hours = ParseNumber(text.substr(0, colon));
    const std::optional<double> minutes = ParseNumber(text.substr(colon + 1));
    if (!hours || !minutes || *hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59
        || std::floor(*hours) != *hours || std::floor(*minutes) != *minutes) {
        return std::nullopt;
    }
    return static_cast<int>(*hours) * 60 + static_cast<int>(*minutes);
}

constexpr int kProductionTableColumns = 8; // time, heat, PM2.5, PM10, PM, CO, CO2, CH4
constexpr double kMinutesPerDay = 24 * 60;

} // namespace

ProductionCurve ParseProductionTable(std::string_view text)
{
    ProductionCurve curve;
    TextLineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        const std::vector<std::string> words = Words(line);
        if (words.size() != kProductionTableColumns) {
            continue;
        }
        const std::optional<double> minutes = ParseNumber(words[0]);
        if (!minutes) {
            continue;
        }
        std::vector<double> values;
        bool tooWide = false;
        for (std::size_t i = 1; i <= 4; ++i) {
            if (IsAsterisks(words[i])) {
                tooWide = true;
            } else if (const std::optional<double> value = ParseNumber(words[i])) {
                values.push_back(*value);
            }
        }
        if (tooWide) {
            ++curve.rowsTooWide;
            continue;
        }
        if (values.size() != 4) {
            continue;
        }
        curve.points.push_back({ *minutes, values[0], values[1], values[2], values[3] });
    }
    return curve;
}

std::vector<AxisPoint> ParsePlumeAxisTable(std::string_view reportText)
{
    std::vector<AxisPoint> points;
    TextLineReader reader(reportText);
    std::string_view line;
    bool inTable = false;
    while (reader.Next(line)) {
        if (!inTable) {
            inTable = line.find("on the plume axis") != std::string_view::npos
                && line.find("Worst") != std::string_view::npos;
            continue;
        }
        const std::vector<std::string> words = Words(line);
        const std::optional<double> distance
            = words.size() >= 2 ? ParseNumber(words[0]) : std::nullopt;
        const std::optional<double> value
            = words.size() >= 2 ? ParseNumber(words[1]) : std::nullopt;
        if (distance && value) {
            points.push_back({ *distance, *value });
        } else if (!points.empty()) {
            break; // the rows end at the first line that is not one
        }
    }
    return points;
}

Parsed<StandardTable> ParseStandardTable(std::string_view csvText)
{
    const CsvTable table(csvText);
    if (!table.HasColumns({ "receptor", "distance_mi", "fire_direction", "max_24h_ug_m3",
            "standard_ug_m3", "exceeds" })) {
        return { std::nullopt, MissingColumnsProblem("standard comparison") };
    }
    const std::size_t name = *table.Column("receptor");
    const std::size_t distance = *table.Column("distance_mi");
    const std::size_t direction = *table.Column("fire_direction");
    const std::size_t worst = *table.Column("max_24h_ug_m3");
    const std::size_t standard = *table.Column("standard_ug_m3");
    const std::size_t exceeds = *table.Column("exceeds");
    const std::optional<std::size_t> category = table.Column("aqi_category");

    StandardTable result;
    for (const std::vector<std::string>& row : table.Rows()) {
        const std::optional<double> rowDistance = ParseNumber(CsvTable::Field(row, distance));
        if (!rowDistance) {
            continue;
        }
        ReceptorValue receptor;
        receptor.name = std::string(CsvTable::Field(row, name));
        receptor.distance_mi = *rowDistance;
        receptor.fireDirection = std::string(CsvTable::Field(row, direction));
        receptor.value = ParseNumber(CsvTable::Field(row, worst));
        receptor.exceeds = Trimmed(CsvTable::Field(row, exceeds)) == "true";
        if (category) {
            receptor.aqiCategory = std::string(Trimmed(CsvTable::Field(row, *category)));
        }
        if (const std::optional<double> level = ParseNumber(CsvTable::Field(row, standard))) {
            result.standard_ug_m3 = *level;
        }
        result.receptors.push_back(std::move(receptor));
    }
    return { std::move(result), {} };
}

Parsed<VisibilityProfile> ParseVisibilityTable(std::string_view csvText)
{
    const CsvTable table(csvText);
    if (!table.HasColumns(
            { "receptor", "distance_mi", "fire_direction", "visual_range_km", "clear_range_km" })) {
        return { std::nullopt, MissingColumnsProblem("visibility") };
    }
    const std::size_t name = *table.Column("receptor");
    const std::size_t distance = *table.Column("distance_mi");
    const std::size_t direction = *table.Column("fire_direction");
    const std::size_t range = *table.Column("visual_range_km");
    const std::size_t clear = *table.Column("clear_range_km");

    // Rows of the plume axis have no receptor distance but one of their own.
    const std::optional<std::size_t> axisDistance = table.Column("plume_axis_distance_mi");

    VisibilityProfile profile;
    for (const std::vector<std::string>& row : table.Rows()) {
        const std::optional<double> rowDistance = ParseNumber(CsvTable::Field(row, distance));
        const std::optional<double> rowAxisDistance
            = axisDistance ? ParseNumber(CsvTable::Field(row, *axisDistance)) : std::nullopt;
        if (!rowDistance && !rowAxisDistance) {
            continue;
        }
        if (const std::optional<double> clearRange = ParseNumber(CsvTable::Field(row, clear))) {
            profile.clearAirRange_km = *clearRange;
        }
        if (!rowDistance) {
            if (const std::optional<double> value = ParseNumber(CsvTable::Field(row, range))) {
                profile.plumeAxis.push_back({ *rowAxisDistance, *value });
            }
            continue;
        }
        ReceptorValue receptor;
        receptor.name = std::string(CsvTable::Field(row, name));
        receptor.distance_mi = *rowDistance;
        receptor.fireDirection = std::string(CsvTable::Field(row, direction));
        receptor.value = ParseNumber(CsvTable::Field(row, range));
        profile.receptors.push_back(std::move(receptor));
    }
    return { std::move(profile), {} };
}

Parsed<HourlyConcentrations> ParseHourlyTable(std::string_view csvText)
{
    const CsvTable table(csvText);
    if (!table.HasColumns({ "receptor", "hour_start", "max_1h_ug_m3" })) {
        return { std::nullopt, MissingColumnsProblem("hourly") };
    }
    const std::size_t name = *table.Column("receptor");
    const std::size_t hour = *table.Column("hour_start");
    const std::size_t concentration = *table.Column("max_1h_ug_m3");

    HourlyConcentrations hourly;
    for (const std::vector<std::string>& row : table.Rows()) {
        const std::optional<int> clock = ClockMinutes(CsvTable::Field(row, hour));
        const std::optional<double> value = ParseNumber(CsvTable::Field(row, concentration));
        if (!clock || !value) {
            continue;
        }
        const std::string receptor(CsvTable::Field(row, name));
        auto series = std::find_if(hourly.receptors.begin(), hourly.receptors.end(),
            [&](const HourlySeries& s) { return s.receptor == receptor; });
        if (series == hourly.receptors.end()) {
            hourly.receptors.push_back({ receptor, {}, {} });
            series = hourly.receptors.end() - 1;
        }
        double minutes = *clock;
        if (!series->hourStartMinutes.empty() && minutes <= series->hourStartMinutes.back()) {
            // On the first later day; counted, not stepped, so a long table stays linear.
            minutes
                += (std::floor((series->hourStartMinutes.back() - minutes) / kMinutesPerDay) + 1)
                * kMinutesPerDay;
        }
        series->hourStartMinutes.push_back(minutes);
        series->concentration_ug_m3.push_back(*value);
    }
    return { std::move(hourly), {} };
}

Parsed<std::vector<AqiCategory>> ParseAqiCategories(std::string_view text)
{
    std::vector<AqiCategory> categories;
    TextLineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(reader.LineNumber()) + ": ";
        const auto equals = content.find('=');
        if (equals == std::string_view::npos) {
            return { std::nullopt, where + "no \"=\"" };
        }
        if (!categories.empty() && !categories.back().upperBound_ug_m3) {
            return { std::nullopt, where + "a category after the one marked \"above\"" };
        }
        AqiCategory category;
        category.name = std::string(Trimmed(content.substr(0, equals)));
        const std::string_view bound = Trimmed(content.substr(equals + 1));
        if (category.name.empty()) {
            return { std::nullopt, where + "no category name" };
        }
        if (bound != "above") {
            category.upperBound_ug_m3 = ParseNumber(bound);
            if (!category.upperBound_ug_m3) {
                return { std::nullopt, where + "the upper bound is not a number" };
            }
            if (!categories.empty()
                && *category.upperBound_ug_m3 <= *categories.back().upperBound_ug_m3) {
                return { std::nullopt, where + "the bounds are not increasing" };
            }
        }
        categories.push_back(std::move(category));
    }
    if (categories.empty() || categories.back().upperBound_ug_m3) {
        return { std::nullopt, "the last category is not marked \"above\"" };
    }
    return { std::move(categories), {} };
}

std::string AqiCategoryOf(const std::vector<AqiCategory>& categories, double value_ug_m3)
{
    const double rounded = std::round(value_ug_m3 * 10) / 10;
    for (const AqiCategory& category : categories) {
        if (!category.upperBound_ug_m3 || rounded <= *category.upperBound_ug_m3) {
            return category.name;
        }
    }
    return {};
}

} // namespace fumis::charts
