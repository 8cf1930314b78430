#include "chartdata/CsvTable.h"

#include "scenario/TextFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fumis::charts {

std::vector<std::string> SplitCsvLine(std::string_view line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::optional<double> ParseNumber(std::string_view field)
{
    const auto first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    field = field.substr(first, field.find_last_not_of(" \t") - first + 1);
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

CsvTable::CsvTable(std::string_view text)
{
    TextLineReader reader(text);
    std::string_view line;
    bool headerRead = false;
    while (reader.Next(line)) {
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        if (!headerRead) {
            header_ = SplitCsvLine(line);
            headerRead = true;
        } else {
            rows_.push_back(SplitCsvLine(line));
        }
    }
}

std::optional<std::size_t> CsvTable::Column(std::string_view name) const
{
    const auto found = std::find(header_.begin(), header_.end(), name);
    if (found == header_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - header_.begin());
}

bool CsvTable::HasColumns(const std::vector<std::string_view>& names) const
{
    return std::all_of(names.begin(), names.end(),
        [this](std::string_view name) { return Column(name).has_value(); });
}

std::string_view CsvTable::Field(const std::vector<std::string>& row, std::size_t column)
{
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

} // namespace fumis::charts
