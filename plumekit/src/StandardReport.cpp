#include "StandardReport.h"

#include "ReportText.h"

#include <cstdio>

namespace plumekit {

namespace {

constexpr double kMetresPerSecondPerMph = 0.44704;

std::string Row(const char* format, auto... values)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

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

std::vector<std::string> AxisLines(const StandardCall& call, const ScreeningResult& result)
{
    std::vector<std::string> lines;
    lines.push_back("Worst 24-hour average on the plume axis, over the combinations used:");
    lines.push_back(" Distance  Worst 24-h   % of  Result");
    lines.push_back("     (mi)     (ug/m3)    std");
    std::optional<size_t> lastExceeding;
    for (size_t d = 0; d < result.axis.size(); ++d) {
        const WorstCase& worst = result.axis[d];
        if (!worst.found)
            continue;
        const double percent = 100 * worst.value / call.standard_ug_m3;
        const bool exceeds = Exceeds(worst, call.standard_ug_m3);
        if (exceeds)
            lastExceeding = d;
        lines.push_back(
            Row("%9.2f  %10s %6s  %s", kAxisDistances_mi[d], FormatFixed(worst.value, 3).c_str(),
                FormatFixed(percent, 3).c_str(), exceeds ? "EXCEEDS" : "below"));
    }
    if (result.combinationsUsed == 0)
        return lines;
    if (!lastExceeding)
        lines.push_back("On the plume axis the standard is not exceeded at any listed distance.");
    else if (*lastExceeding + 1 == kAxisDistances_mi.size())
        lines.push_back(Row("On the plume axis the standard is still exceeded at %.0f mi.",
            kAxisDistances_mi.back()));
    else
        lines.push_back(
            Row("On the plume axis the worst case stays below the standard from %.2f mi "
                "on.",
                kAxisDistances_mi[*lastExceeding + 1]));
    return lines;
}

} // namespace

double SpeedMilesPerHour(const MetCombination& combination)
{
    return combination.speed_m_s / kMetresPerSecondPerMph;
}

std::string CombinationText(const MetCombination& combination, const MetRange& met)
{
    return FormatEntered(combination.enteredSpeed) + " " + met.speedUnits + " from "
        + CompassPointName(combination.windDirection) + ", " + combination.stability.name;
}

std::vector<std::string> SourceAndMetLines(
    const EmissionSource& source, const MetRange& met, const ScreeningResult& result)
{
    std::vector<std::string> lines;
    const std::string burn = source.broadcastBurn
        ? "over " + FormatFixed(source.lineLength_m, 4) + " m of fireline"
        : "from " + FormatFixed(source.plumeCount, 4) + " piles";
    lines.push_back("Emission " + FormatFixed(source.emission_g_s, 4) + " g/s " + burn + "   Heat "
        + FormatFixed(source.heatReleasePerPlume_cal_s, 4) + " cal/s per plume");
    std::string persistence = "Pfac " + FormatFixed(source.persistenceFactor, 3);
    if (source.persistenceFactorMissing)
        persistence += " (not in the summary: 1/3 assumed)";
    lines.push_back(
        "Rising " + FormatFixed(100 * source.risingFraction, 3) + " %   " + persistence);
    std::string lid = "Mixing height ";
    if (met.mixingHeight_m && *met.mixingHeight_m > 0)
        lid += FormatFixed(*met.mixingHeight_m, 4) + " m";
    else if (met.mixingHeight_m)
        lid += "0 m: no lid applied";
    else
        lid += "not given: no lid applied";
    lines.push_back(lid);
    std::vector<StabilityStep> steps = StabilitySteps(met);
    lines.push_back("Met range: wind " + FormatEntered(met.minWindSpeed) + " to "
        + FormatEntered(met.maxWindSpeed) + " " + met.speedUnits + " by "
        + FormatEntered(met.windSpeedIncrement) + ", from "
        + CompassPointName(met.firstWindDirection) + " clockwise to "
        + CompassPointName(met.lastWindDirection) + ", " + steps.front().name + " to "
        + steps.back().name);
    lines.push_back("Combinations used " + std::to_string(result.combinationsUsed) + " of "
        + std::to_string(result.combinationsTotal)
        + (met.onlyValidCombinations ? " (Only Valid Combinations)" : " (Use All Prescribed Met)"));
    if (result.speedsThinned)
        lines.push_back("More than 100 wind speeds: 100 evenly spaced speeds were used.");
    if (result.combinationsUsed == 0)
        lines.push_back("No combination of the range can occur, so nothing was computed.");
    return lines;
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
    lines.emplace_back();

    size_t exceeding = 0;
    if (receptors.empty()) {
        lines.push_back("No receptors were given.");
    } else {
        lines.push_back("Receptor     Dist Fire  Worst 24-h    % of Result    Wind Wind Stability");
        lines.push_back(Row(
            "             (mi) from     (ug/m3)     std        %6s from", met.speedUnits.c_str()));
        lines.push_back("---------- ------ ---- ---------- ------- ------- ------ ---- ---------");
        for (size_t r = 0; r < receptors.size(); ++r) {
            const Receptor& receptor = receptors[r];
            const WorstCase& worst = result.receptors[r];
            if (!worst.found) {
                lines.push_back(
                    Row("%-10.10s %6.2f %-4s  (no combination used)", receptor.name.c_str(),
                        receptor.distance_mi, CompassPointName(receptor.fireDirection).c_str()));
                continue;
            }
            const bool exceeds = Exceeds(worst, call.standard_ug_m3);
            exceeding += exceeds ? 1 : 0;
            lines.push_back(
                Row("%-10.10s %6.2f %-4s %10s %7s %-7s %6s %-4s %s", receptor.name.c_str(),
                    receptor.distance_mi, CompassPointName(receptor.fireDirection).c_str(),
                    FormatFixed(worst.value, 3).c_str(),
                    FormatFixed(100 * worst.value / call.standard_ug_m3, 3).c_str(),
                    exceeds ? "EXCEEDS" : "below",
                    FormatFixed(worst.combination.enteredSpeed, 3).c_str(),
                    CompassPointName(worst.combination.windDirection).c_str(),
                    worst.combination.stability.name.c_str()));
        }
    }
    lines.emplace_back();
    for (const std::string& line : AxisLines(call, result))
        lines.push_back(line);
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
    std::vector<std::string> lines { kStandardTableHeader };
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
        lines.push_back(row);
    }
    return lines;
}

} // namespace plumekit
