#include "VisibilityReport.h"

#include "ReportSections.h"
#include "ReportText.h"
#include "StandardReport.h"
#include "Visibility.h"

namespace plumekit {

std::vector<std::string> VisibilityReportLines(const EmissionSource& pm25Source,
    const MetRange& met, const std::vector<Receptor>& receptors, const ScreeningResult& result)
{
    std::vector<std::string> lines;
    lines.push_back("VISIBILITY AT RECEPTORS (lowest momentary visual range under smoke)");
    for (const std::string& line : SourceAndMetLines(pm25Source, met, result))
        lines.push_back(line);
    const double clear_km = ClearAirVisualRange_km();
    const double coarseShare = pm25Source.emission_g_s > 0
        ? 100 * pm25Source.coarseEmission_g_s / pm25Source.emission_g_s
        : 0;
    lines.push_back("Clear-air visual range " + FormatFixed(clear_km, 3) + " km ("
        + FormatFixed(clear_km / kKilometresPerMile, 3) + " mi); PM-2.5 at 1-hour level, "
        + FormatFixed(coarseShare, 3) + " % coarse");
    lines.emplace_back();
    if (receptors.empty()) {
        lines.push_back("No receptors were given.");
        return lines;
    }
    lines.push_back("Receptor     Dist Fire PM-2.5 1-h  Visual range   Wind Wind Stability Note");
    lines.push_back(
        "             (mi) from   (ug/m3)     km     mi " + Right(met.speedUnits, 6) + " from");
    lines.push_back("---------- ------ ---- --------- ------ ------ ------ ---- --------- ----");
    for (size_t r = 0; r < receptors.size(); ++r) {
        const Receptor& receptor = receptors[r];
        const WorstCase& worst = result.receptors[r];
        if (!worst.found) {
            lines.push_back(UncomputedReceptorRow(receptor));
            continue;
        }
        const std::string row = Left(receptor.name, 10) + " " + DistanceText(receptor.distance_mi)
            + " " + Left(CompassPointName(receptor.fireDirection), 4) + " "
            + Right(FormatFixed(worst.oneHour_ug_m3, 3), 9) + " "
            + Right(FormatFixed(worst.value, 3), 6) + " "
            + Right(FormatFixed(worst.value / kKilometresPerMile, 3), 6) + " "
            + Right(FormatFixed(worst.combination.enteredSpeed, 3), 6) + " "
            + Left(CompassPointName(worst.combination.windDirection), 4) + " "
            + Left(worst.combination.stability.name, 9) + " "
            + ReceptorNote(receptor, worst, pm25Source);
        lines.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    }
    for (const std::string& line : NoteLines(receptors, result, pm25Source))
        lines.push_back(line);
    lines.emplace_back();
    for (const std::string& line : ReceptorDetailLines(receptors, result, nullptr))
        lines.push_back(line);
    lines.emplace_back();
    lines.push_back("Visual range from Koschmieder's 3.912 / b_ext with fresh-smoke extinction");
    lines.push_back("(4 m2/g, the low end for smoke); a screening estimate for dry air: humid air");
    lines.push_back("sees less. Roads may need warnings below about 1/4 mi.");
    return lines;
}

std::vector<std::string> VisibilityTableLines(
    const std::vector<Receptor>& receptors, const ScreeningResult& result)
{
    std::vector<std::string> lines { kVisibilityTableHeader };
    const std::string clearRange = FormatTableNumber(ClearAirVisualRange_km());
    // From visual_range_km to stability; the wind direction only for a receptor.
    auto worstFields = [&](const WorstCase& worst, bool withDirection) {
        if (!worst.found) {
            // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105651)
            // on a literal + std::string + literal chain here.
            std::string fields(",");
            fields += clearRange;
            fields += ",,,";
            return fields;
        }
        return FormatTableNumber(worst.value) + "," + clearRange + ","
            + FormatTableNumber(SpeedMilesPerHour(worst.combination)) + ","
            + (withDirection ? CompassPointName(worst.combination.windDirection) : "") + ","
            + worst.combination.stability.name;
    };
    for (size_t r = 0; r < receptors.size(); ++r) {
        const Receptor& receptor = receptors[r];
        lines.push_back(CsvField(receptor.name) + "," + FormatTableNumber(receptor.distance_mi)
            + "," + CompassPointName(receptor.fireDirection) + ","
            + worstFields(result.receptors[r], true) + ",");
    }
    for (size_t d = 0; d < result.axis.size() && d < kAxisDistances_mi.size(); ++d) {
        std::string row(",,,");
        row += worstFields(result.axis[d], false);
        row += ',';
        row += FormatTableNumber(kAxisDistances_mi[d]);
        lines.push_back(row);
    }
    return lines;
}

} // namespace plumekit
