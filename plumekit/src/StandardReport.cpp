#include "StandardReport.h"

#include "ReportSections.h"
#include "ReportText.h"

#include <fmt/format.h>

namespace plumekit {

namespace {

constexpr double kMetresPerSecondPerMph = 0.44704;

std::string PadRight(const std::string& left, const std::string& right)
{
    if (left.size() + right.size() + 1 > kReportWidth)
        return left + " " + right;
    return left + std::string(kReportWidth - left.size() - right.size(), ' ') + right;
}

bool Exceeds(const WorstCase& worst, double standard_ug_m3)
{
    return worst.found && worst.value > standard_ug_m3;
}

std::string Percent(double value_ug_m3, double standard_ug_m3)
{
    return FormatFixed(100 * value_ug_m3 / standard_ug_m3, 3);
}

std::vector<std::string> AxisLines(const StandardCall& call, const ScreeningResult& result)
{
    std::vector<std::string> lines;
    lines.push_back("Worst 24-hour average on the plume axis, over the combinations used:");
    lines.push_back(
        std::string(" Distance  Worst 24-h   % of  Result") + (call.aqi ? "  24-hour AQI" : ""));
    lines.push_back("     (mi)     (ug/m3)    std");
    std::optional<size_t> lastExceeding;
    for (size_t d = 0; d < result.axis.size(); ++d) {
        const WorstCase& worst = result.axis[d];
        if (!worst.found)
            continue;
        const bool exceeds = Exceeds(worst, call.standard_ug_m3);
        if (exceeds)
            lastExceeding = d;
        std::string row = fmt::format("{:9.2f}  {:>10} {:>6}  {:<7}", kAxisDistances_mi[d],
            FormatFixed(worst.value, 3), Percent(worst.value, call.standard_ug_m3),
            exceeds ? "EXCEEDS" : "below");
        if (call.aqi)
            row += " " + Left(call.aqi->CategoryOf(worst.value), 30);
        lines.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    }
    if (result.combinationsUsed == 0)
        return lines;
    if (!lastExceeding)
        lines.push_back("On the plume axis the standard is not exceeded at any listed distance.");
    else if (*lastExceeding + 1 == kAxisDistances_mi.size())
        lines.push_back(
            fmt::format("On the plume axis the standard is still exceeded at {:.0f} mi.",
                kAxisDistances_mi.back()));
    else
        lines.push_back(
            fmt::format("On the plume axis the worst case stays below the standard from {:.2f} mi "
                        "on.",
                kAxisDistances_mi[*lastExceeding + 1]));
    return lines;
}

std::string ReceptorRow(const Receptor& receptor, const WorstCase& worst, const StandardCall& call,
    const EmissionSource& source)
{
    return Left(receptor.name, 10) + " " + DistanceText(receptor.distance_mi) + " "
        + Left(CompassPointName(receptor.fireDirection), 4) + " "
        + Right(FormatFixed(worst.value, 3), 10) + " "
        + Right(Percent(worst.value, call.standard_ug_m3), 7) + " "
        + Left(Exceeds(worst, call.standard_ug_m3) ? "EXCEEDS" : "below", 7) + " "
        + Right(FormatFixed(worst.combination.enteredSpeed, 3), 6) + " "
        + Left(CompassPointName(worst.combination.windDirection), 4) + " "
        + Left(worst.combination.stability.name, 9) + " " + ReceptorNote(receptor, worst, source);
}

} // namespace

double SpeedMilesPerHour(const MetCombination& combination)
{
    return combination.speed_m_s / kMetresPerSecondPerMph;
}

std::vector<std::string> StandardReportLines(const StandardCall& call, const EmissionSource& source,
    const MetRange& met, const std::vector<Receptor>& receptors, const ScreeningResult& result)
{
    std::vector<std::string> lines;
    const std::string kind = call.localStandard ? "local" : "fixed national";
    lines.push_back(PadRight(PollutantName(call.pollutant) + " 24-HOUR CONCENTRATION AT RECEPTORS",
        "Standard " + FormatEntered(call.standard_ug_m3) + " ug/m3 (" + kind + ")"));
    for (const std::string& line : SourceAndMetLines(source, met, result))
        lines.push_back(line);
    if (!call.aqiProblem.empty())
        for (const std::string& line : WrapWords(call.aqiProblem))
            lines.push_back(line);
    lines.emplace_back();

    size_t exceeding = 0;
    if (receptors.empty()) {
        lines.push_back("No receptors were given.");
    } else {
        lines.push_back(
            "Receptor     Dist Fire  Worst 24-h    % of Result    Wind Wind Stability Note");
        lines.push_back("             (mi) from     (ug/m3)     std        "
            + Right(met.speedUnits, 6) + " from");
        lines.push_back(
            "---------- ------ ---- ---------- ------- ------- ------ ---- --------- ----");
        for (size_t r = 0; r < receptors.size(); ++r) {
            const WorstCase& worst = result.receptors[r];
            if (!worst.found) {
                lines.push_back(UncomputedReceptorRow(receptors[r]));
                continue;
            }
            exceeding += Exceeds(worst, call.standard_ug_m3) ? 1 : 0;
            const std::string row = ReceptorRow(receptors[r], worst, call, source);
            lines.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
        }
        for (const std::string& line : NoteLines(receptors, result, source))
            lines.push_back(line);
        lines.emplace_back();
        for (const std::string& line : ReceptorDetailLines(receptors, result, call.aqi))
            lines.push_back(line);
    }
    lines.emplace_back();
    for (const std::string& line : AxisLines(call, result))
        lines.push_back(line);
    const std::vector<std::string> hours = HourTableLines(receptors, result, source);
    if (!hours.empty()) {
        lines.emplace_back();
        lines.insert(lines.end(), hours.begin(), hours.end());
    }
    lines.emplace_back();
    if (receptors.empty())
        lines.push_back("RESULT: no receptors to compare with the standard.");
    else if (exceeding == 0)
        lines.push_back("RESULT: no receptor exceeds the standard.");
    else
        lines.push_back("RESULT: " + std::to_string(exceeding) + " of "
            + std::to_string(receptors.size()) + " receptors exceed the standard.");
    return lines;
}

std::vector<std::string> StandardTableLines(
    const StandardCall& call, const std::vector<Receptor>& receptors, const ScreeningResult& result)
{
    const bool categories = call.pollutant == Pollutant::Pm25;
    std::vector<std::string> lines { std::string(kStandardTableHeader)
        + (categories ? ",aqi_category" : "") };
    for (size_t r = 0; r < receptors.size(); ++r) {
        const Receptor& receptor = receptors[r];
        const WorstCase& worst = result.receptors[r];
        std::string row = CsvField(receptor.name) + "," + FormatTableNumber(receptor.distance_mi)
            + "," + CompassPointName(receptor.fireDirection) + ",";
        if (worst.found)
            row += FormatTableNumber(worst.value) + ","
                + FormatTableNumber(SpeedMilesPerHour(worst.combination)) + ","
                + CompassPointName(worst.combination.windDirection) + ","
                + worst.combination.stability.name + ",";
        else
            row += ",,,,";
        row += FormatTableNumber(call.standard_ug_m3) + ","
            + (Exceeds(worst, call.standard_ug_m3) ? "true" : "false");
        if (categories)
            row += ","
                + (worst.found && call.aqi ? CsvField(call.aqi->CategoryOf(worst.value)) : "");
        lines.push_back(row);
    }
    return lines;
}

} // namespace plumekit
