#pragma once

// The dispersion component's ".csv" tables: a header line of column names, then one row per
// line; a field holding a comma or a double quote is in double quotes, with each double quote
// inside doubled. Columns are found by name, so a column added at the end changes nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fumis::charts {

// The fields of one line; a quoted field loses its quotes. An unclosed quote runs to the end of
// the line.
std::vector<std::string> SplitCsvLine(std::string_view line);

// A number written with a point, as the whole field (blanks around it allowed); none for an
// empty field, text, or a value that is not finite.
std::optional<double> ParseNumber(std::string_view field);

class CsvTable {
public:
    // Reads the text (LF or CR LF line ends); blank lines are skipped.
    explicit CsvTable(std::string_view text);

    // The index of the named column, none when the header lacks it.
    std::optional<std::size_t> Column(std::string_view name) const;
    // True when the header has every one of the names.
    bool HasColumns(const std::vector<std::string_view>& names) const;

    const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
    // The row's field in the column, or an empty text when the row is shorter.
    static std::string_view Field(const std::vector<std::string>& row, std::size_t column);

private:
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace fumis::charts
