// The chart readers on the files a run leaves: the production table, the plume-axis table of a
// standard report, the standard and visibility ".csv" tables, the hourly table and the index
// breakpoints. The first byte chooses the reader ('0' to '5' in the seeds); the rest is the file.
// Every reader must give a result or a reason, and only finite numbers.
#include "FuzzFolder.h"
#include "chartdata/ChartFiles.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace fumis::charts;

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckFinite(double value)
{
    Check(std::isfinite(value));
}

template <typename T> void CheckOutcome(const Parsed<T>& parsed)
{
    Check(parsed.value.has_value() == parsed.problem.empty());
}

void CheckReceptors(const std::vector<ReceptorValue>& receptors)
{
    for (const ReceptorValue& receptor : receptors) {
        CheckFinite(receptor.distance_mi);
        if (receptor.value) {
            CheckFinite(*receptor.value);
        }
    }
}

void CheckAxis(const std::vector<AxisPoint>& points)
{
    for (const AxisPoint& point : points) {
        CheckFinite(point.distance_mi);
        CheckFinite(point.value);
    }
}

void ReadProduction(std::string_view text)
{
    const ProductionCurve curve = ParseProductionTable(text);
    Check(curve.rowsTooWide >= 0);
    for (const ProductionPoint& point : curve.points) {
        for (const double value : { point.minutesSinceIgnition, point.heatRelease_btu_s,
                 point.pm25_g_s, point.pm10_g_s, point.tsp_g_s }) {
            CheckFinite(value);
        }
    }
}

void ReadStandardTable(std::string_view text)
{
    const Parsed<StandardTable> table = ParseStandardTable(text);
    CheckOutcome(table);
    if (table.value) {
        CheckReceptors(table.value->receptors);
        if (table.value->standard_ug_m3) {
            CheckFinite(*table.value->standard_ug_m3);
        }
    }
}

void ReadVisibilityTable(std::string_view text)
{
    const Parsed<VisibilityProfile> profile = ParseVisibilityTable(text);
    CheckOutcome(profile);
    if (profile.value) {
        CheckFinite(profile.value->clearAirRange_km);
        CheckReceptors(profile.value->receptors);
        CheckAxis(profile.value->plumeAxis);
    }
}

void ReadHourlyTable(std::string_view text)
{
    const Parsed<HourlyConcentrations> hourly = ParseHourlyTable(text);
    CheckOutcome(hourly);
    if (!hourly.value) {
        return;
    }
    for (const HourlySeries& series : hourly.value->receptors) {
        Check(!series.hourStartMinutes.empty());
        Check(series.hourStartMinutes.size() == series.concentration_ug_m3.size());
        for (std::size_t i = 0; i < series.hourStartMinutes.size(); ++i) {
            CheckFinite(series.hourStartMinutes[i]);
            CheckFinite(series.concentration_ug_m3[i]);
            // Each hour after the one before it (a clock time not later is on the next day).
            Check(i == 0 || series.hourStartMinutes[i] > series.hourStartMinutes[i - 1]);
        }
    }
}

void ReadAqiCategories(std::string_view text)
{
    const Parsed<std::vector<AqiCategory>> categories = ParseAqiCategories(text);
    CheckOutcome(categories);
    if (!categories.value) {
        return;
    }
    // Increasing bounds, the last one open: every concentration has a category.
    const std::vector<AqiCategory>& list = *categories.value;
    Check(!list.empty() && !list.back().upperBound_ug_m3);
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        Check(!list[i].name.empty() && list[i].upperBound_ug_m3);
        CheckFinite(*list[i].upperBound_ug_m3);
        Check(i == 0 || *list[i].upperBound_ug_m3 > *list[i - 1].upperBound_ug_m3);
    }
    for (const double value : { 0.0, 9.04, 35.45, 1e6 }) {
        Check(!AqiCategoryOf(list, value).empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view text = fuzzing::AsText(data + 1, size - 1);
    switch (data[0] % 6) {
    case 0:
        ReadProduction(text);
        break;
    case 1:
        CheckAxis(ParsePlumeAxisTable(text));
        break;
    case 2:
        ReadStandardTable(text);
        break;
    case 3:
        ReadVisibilityTable(text);
        break;
    case 4:
        ReadHourlyTable(text);
        break;
    default:
        ReadAqiCategories(text);
        break;
    }
    return 0;
}
