#include "ProductionCurve.h"

#include "InputError.h"
#include "KeyValueText.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace plumekit {

namespace {

constexpr double kMinutesPerHour = 60;
constexpr double kSecondsPerMinute = 60;
constexpr double kLastHourShareOfPeak = 0.01;
// A production table lists a two-minute step over a few days at most.
constexpr size_t kMostRows = 100000;
constexpr size_t kFieldsUsed = 5; // time, heat, PM2.5, PM10, PM

bool IsRow(const std::string& line)
{
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] >= '0' && line[first] <= '9';
}

ProductionRow ParseRow(const std::string& line, int lineNumber)
{
    std::istringstream fields(line);
    std::vector<double> values;
    std::string field;
    while (values.size() < kFieldsUsed && fields >> field) {
        const std::optional<double> value = ParseNumber(field);
        if (!value || *value < 0)
            throw InputError("Line " + std::to_string(lineNumber)
                + " of the production table driftbox_tovak.mls is damaged: \"" + field
                + "\" is not a usable rate.");
        values.push_back(*value);
    }
    if (values.size() < kFieldsUsed)
        throw InputError("Line " + std::to_string(lineNumber)
            + " of the production table driftbox_tovak.mls is damaged: it has too few columns.");
    return { values[0], values[1], values[2], values[3], values[4] };
}

} // namespace

std::optional<std::vector<ProductionRow>> ReadProductionTable(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / kProductionTableFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw InputError("The production table driftbox_tovak.mls cannot be opened.");
    std::vector<ProductionRow> rows;
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (!IsRow(line))
            continue;
        if (rows.size() >= kMostRows)
            throw InputError("The production table driftbox_tovak.mls is longer than any "
                             "production curve.");
        ProductionRow row = ParseRow(line, lineNumber);
        if (!rows.empty() && row.minutes <= rows.back().minutes)
            throw InputError("Line " + std::to_string(lineNumber)
                + " of the production table driftbox_tovak.mls is damaged: its time does not "
                  "follow the row before.");
        rows.push_back(row);
    }
    return rows;
}

std::optional<int> ReadIgnitionMinuteOfDay(const std::filesystem::path& folder)
{
    std::ifstream file(folder / kProductionRunFileName, std::ios::binary);
    std::string line;
    if (!file || !std::getline(file, line) || !std::getline(file, line))
        return std::nullopt;
    std::istringstream words(line);
    std::string time;
    if (!(words >> time) || time.size() != 4
        || !std::all_of(time.begin(), time.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int hour = std::stoi(time.substr(0, 2));
    const int minute = std::stoi(time.substr(2, 2));
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

std::vector<ProductionHour> HourlyMeans(
    const std::vector<ProductionRow>& rows, int ignitionMinuteOfDay)
{
    std::vector<ProductionHour> hours;
    if (rows.empty())
        return hours;
    // Hour k covers [60 k - offset, 60 (k + 1) - offset) minutes after the ignition.
    const double offset = ignitionMinuteOfDay % 60;
    const auto hourCount
        = static_cast<size_t>(std::floor((rows.back().minutes + offset) / kMinutesPerHour)) + 1;
    hours.resize(hourCount);
    for (size_t k = 0; k < hourCount; ++k)
        hours[k].startMinuteOfDay = static_cast<int>(
            (ignitionMinuteOfDay - static_cast<int>(offset) + 60 * static_cast<long>(k))
            % kMinutesPerDay);
    double previous = 0;
    for (const ProductionRow& row : rows) {
        // Share the interval (previous, row.minutes] out over the hours it touches.
        double from = previous;
        while (from < row.minutes) {
            const auto k = static_cast<size_t>(std::floor((from + offset) / kMinutesPerHour));
            const double hourEnd = (static_cast<double>(k) + 1) * kMinutesPerHour - offset;
            const double to = std::min(row.minutes, hourEnd);
            const double share = (to - from) / kMinutesPerHour;
            ProductionHour& hour = hours[std::min(k, hourCount - 1)];
            hour.heat_btu_s += share * row.heat_btu_s;
            hour.pm25_g_s += share * row.pm25_g_s;
            hour.pm10_g_s += share * row.pm10_g_s;
            hour.pm_g_s += share * row.pm_g_s;
            from = to;
        }
        previous = row.minutes;
    }
    double peak = 0;
    for (const ProductionHour& hour : hours)
        peak = std::max(peak, hour.heat_btu_s);
    size_t last = 0;
    for (size_t k = 0; k < hours.size(); ++k) {
        if (hours[k].heat_btu_s >= kLastHourShareOfPeak * peak)
            last = k;
    }
    hours.resize(last + 1);
    return hours;
}

std::vector<SourceHour> SourceHours(const std::vector<ProductionHour>& hours,
    const std::vector<ProductionRow>& rows, Pollutant pollutant, double summaryHeatPerPlume_cal_s)
{
    double heatTimesMinutes = 0;
    double previous = 0;
    for (const ProductionRow& row : rows) {
        heatTimesMinutes += row.heat_btu_s * (row.minutes - previous);
        previous = row.minutes;
    }
    const double meanHeat_btu_s = previous > 0 ? heatTimesMinutes / previous : 0;
    std::vector<SourceHour> sourceHours;
    sourceHours.reserve(hours.size());
    for (const ProductionHour& hour : hours) {
        SourceHour source;
        source.startMinuteOfDay = hour.startMinuteOfDay;
        source.emission_g_s = pollutant == Pollutant::Pm25 ? hour.pm25_g_s
            : pollutant == Pollutant::Pm10                 ? hour.pm10_g_s
                                                           : hour.pm_g_s;
        source.coarseEmission_g_s = std::max(hour.pm10_g_s - hour.pm25_g_s, 0.0);
        source.heatRelease_cal_s = hour.heat_btu_s * kCaloriesPerBtu;
        source.heatReleasePerPlume_cal_s
            = meanHeat_btu_s > 0 ? summaryHeatPerPlume_cal_s * hour.heat_btu_s / meanHeat_btu_s : 0;
        sourceHours.push_back(source);
    }
    return sourceHours;
}

void AddProductionHours(
    const std::filesystem::path& folder, Pollutant pollutant, EmissionSource& source)
{
    const std::optional<std::vector<ProductionRow>> rows = ReadProductionTable(folder);
    if (!rows)
        return;
    const std::optional<int> ignition = ReadIgnitionMinuteOfDay(folder);
    source.clockTimeKnown = ignition.has_value();
    source.hours = SourceHours(HourlyMeans(*rows, ignition.value_or(0)), *rows, pollutant,
        source.heatReleasePerPlume_cal_s);
    if (!rows->empty())
        source.duration_s = rows->back().minutes * kSecondsPerMinute;
}

} // namespace plumekit
