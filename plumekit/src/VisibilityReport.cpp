#include "VisibilityReport.h"

#include "ReportText.h"
#include "StandardReport.h"
#include "Visibility.h"

#include <cstdio>

namespace plumekit {

namespace {

std::string Row(const char* format, auto... values)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

} // namespace

std::vector<std::string> VisibilityReportLines(const EmissionSource& pm25Source,
    const MetRange& met, const std::vector<Receptor>& receptors, const ScreeningResult& result)
{
    std::vector<std::string> lines;
    lines.push_back("VISIBILITY AT RECEPTORS (lowest momentary visual range under smoke)");
    for (const std::string& line : SourceAndMetLines(pm25Source, met, result))
        lines.push_back(line);
    const double clear_km = ClearAirVisualRange_km();
    lines.push_back("Clear-air visual range " + FormatFixed(clear_km, 3) + " km ("
        + FormatFixed(clear_km / kKilometresPerMile, 3) + " mi); PM-2.5 at 1-hour level, "
        + FormatFixed(
            100 * pm25Source.coarseEmission_g_s / std::max(pm25Source.emission_g_s, 1e-30), 3)
        + " % coarse");
    lines.emplace_back();
    if (receptors.empty()) {
        lines.push_back("No receptors were given.");
        return lines;
    }
    lines.push_back(
        "Receptor     Dist Fire PM-2.5 1-h  Visual range   Clear   Wind Wind Stability");
    lines.push_back(Row(
        "             (mi) from   (ug/m3)     km     mi     km  %6s from", met.speedUnits.c_str()));
    lines.push_back("---------- ------ ---- --------- ------ ------ ------- ------ ---- ---------");
    for (size_t r = 0; r < receptors.size(); ++r) {
        const Receptor& receptor = receptors[r];
        const WorstCase& worst = result.receptors[r];
        if (!worst.found) {
            lines.push_back(Row("%-10.10s %6.2f %-4s  (no combination used)", receptor.name.c_str(),
                receptor.distance_mi, CompassPointName(receptor.fireDirection).c_str()));
            continue;
        }
        lines.push_back(
            Row("%-10.10s %6.2f %-4s %9s %6s %6s %7s %6s %-4s %s", receptor.name.c_str(),
                receptor.distance_mi, CompassPointName(receptor.fireDirection).c_str(),
                FormatFixed(worst.oneHour_ug_m3, 3).c_str(), FormatFixed(worst.value, 3).c_str(),
                FormatFixed(worst.value / kKilometresPerMile, 3).c_str(),
                FormatFixed(clear_km, 3).c_str(),
                FormatFixed(worst.combination.enteredSpeed, 3).c_str(),
                CompassPointName(worst.combination.windDirection).c_str(),
                worst.combination.stability.name.c_str()));
    }
    lines.emplace_back();
    lines.push_back("Visual range from Koschmieder's 3.912 / b_ext with fresh-smoke extinction; a");
    lines.push_back("screening estimate for dry air. Roads may need warnings below about 1/4 mi.");
    return lines;
}

std::vector<std::string> VisibilityTableLines(
    const std::vector<Receptor>& receptors, const ScreeningResult& result)
{
    std::vector<std::string> lines { kVisibilityTableHeader };
    const double clear_km = ClearAirVisualRange_km();
    for (size_t r = 0; r < receptors.size(); ++r) {
        const Receptor& receptor = receptors[r];
        const WorstCase& worst = result.receptors[r];
        std::string row = CsvField(receptor.name) + "," + FormatTableNumber(receptor.distance_mi)
            + "," + CompassPointName(receptor.fireDirection) + ",";
        if (worst.found)
            row += FormatTableNumber(worst.value) + "," + FormatTableNumber(clear_km) + ","
                + FormatTableNumber(SpeedMilesPerHour(worst.combination)) + ","
                + CompassPointName(worst.combination.windDirection) + ","
                + worst.combination.stability.name;
        else
            row += "," + FormatTableNumber(clear_km) + ",,,";
        lines.push_back(row);
    }
    return lines;
}

} // namespace plumekit
