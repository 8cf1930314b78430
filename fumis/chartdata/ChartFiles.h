#pragma once

// Readers of each file the charts draw on, from the file's text: the production table, the plume
// axis table of a standard report, the standards, visibility and hourly ".csv" tables, and the
// air quality index breakpoints. Each takes what it can use and says what it could not.

#include "chartdata/ChartData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fumis::charts {

// A reader's result: the value, or none and the reason (a sentence for the user).
template <typename T> struct Parsed {
    std::optional<T> value;
    std::string problem;
};

// The rows of the production table (header lines and anything else that is not a row of eight
// numbers are passed over); a row whose numbers overflowed their columns is counted, not kept.
ProductionCurve ParseProductionTable(std::string_view text);

// The rows of the worst-case table along the plume axis in a standard report: distance (mi)
// and worst 24-hour average (ug/m3); empty when the report has no such table.
std::vector<AxisPoint> ParsePlumeAxisTable(std::string_view reportText);

// A standard report's ".csv" table: one receptor per row. The standard compared with is taken
// from the rows when they have it.
struct StandardTable {
    std::vector<ReceptorValue> receptors;
    std::optional<double> standard_ug_m3;
};
Parsed<StandardTable> ParseStandardTable(std::string_view csvText);

// The visibility ".csv" table: a row with a distance_mi is a receptor; a row without one but with
// a plume_axis_distance_mi is a point of the plume axis (left out when it has no visual range).
Parsed<VisibilityProfile> ParseVisibilityTable(std::string_view csvText);

// The hourly table: receptor, hour_start (HH:MM), ..., max_1h_ug_m3; hours in file order, a
// clock time not later than the one before it being on the next day.
Parsed<HourlyConcentrations> ParseHourlyTable(std::string_view csvText);

// The breakpoints file: "<category> = <upper bound>" lines in increasing order, the last one
// "above"; "#" comment lines and blank lines ignored. Any fault in the file gives no categories.
Parsed<std::vector<AqiCategory>> ParseAqiCategories(std::string_view text);

// The category of a 24-hour PM-2.5 average, rounded to one decimal as the index does; empty
// when there are no categories.
std::string AqiCategoryOf(const std::vector<AqiCategory>& categories, double value_ug_m3);

} // namespace fumis::charts
