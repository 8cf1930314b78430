#include "ReportSections.h"

#include "ReportText.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumekit {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr size_t kReceptorsPerHourBlock = 5;

bool AnyRow(
    const std::vector<Receptor>& receptors, const ScreeningResult& result, const auto& predicate)
{
    for (size_t r = 0; r < receptors.size(); ++r) {
        if (predicate(receptors[r], result.receptors[r]))
            return true;
    }
    return false;
}

std::vector<std::string> Wrapped(const std::string& text)
{
    return WrapWords(text, kReportWidth);
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// A footnote: its mark, two blanks, and the text wrapped with a hanging indent.
std::vector<std::string> Footnote(char mark, const std::string& text)
{
    std::vector<std::string> lines = WrapWords(text, kReportWidth - 3);
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = (i == 0 ? std::string(1, mark) + "  " : "   ") + lines[i];
    return lines;
}

std::string MixingHeightLine(const MetRange& met, const ScreeningResult& result)
{
    if (!result.lid_m) {
        return met.mixingHeight_m ? "Mixing height 0 m (not given): no lid applied."
                                  : "Mixing height not given: no lid applied.";
    }
    return "Mixing height " + FormatEntered(*result.lid_m)
        + " m: a lid for classes A to D; E and F rise freely.";
}

} // namespace

std::string ClockTime(int minuteOfDay)
{
    const int minute = ((minuteOfDay % 1440) + 1440) % 1440;
    return fmt::format("{:02d}:{:02d}", minute / 60, minute % 60);
}

std::string DistanceText(double distance_mi)
{
    return distance_mi < 1000 ? fmt::format("{:6.2f}", distance_mi)
                              : Right(FormatFixed(distance_mi, 3), 6);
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
    if (result.hourly)
        persistence += " (not used)";
    else if (source.persistenceFactorMissing)
        persistence += " (not in the summary: 1/3 assumed)";
    lines.push_back("Smoke rising " + FormatFixed(100 * source.risingFraction, 3)
        + " %, near the ground " + FormatFixed(100 * (1 - source.risingFraction), 3) + " %   "
        + persistence);
    lines.push_back(MixingHeightLine(met, result));
    if (result.mixingHeightRaised)
        lines.push_back("Mixing height " + FormatEntered(*met.mixingHeight_m) + " m is below "
            + FormatFixed(kLowestMixingHeight_m, 2) + " m; computed at "
            + FormatFixed(kLowestMixingHeight_m, 2) + " m.");
    const std::vector<StabilityStep> steps = StabilitySteps(met);
    Append(lines,
        Wrapped("Met range: wind " + FormatEntered(met.minWindSpeed) + " to "
            + FormatEntered(met.maxWindSpeed) + " " + met.speedUnits + " by "
            + FormatEntered(met.windSpeedIncrement) + ", from "
            + CompassPointName(met.firstWindDirection) + " clockwise to "
            + CompassPointName(met.lastWindDirection) + ", " + steps.front().name + " to "
            + steps.back().name));
    lines.push_back("Combinations used " + std::to_string(result.combinationsUsed) + " of "
        + std::to_string(result.combinationsTotal)
        + (met.onlyValidCombinations ? " (Only Valid Combinations)" : " (Use All Prescribed Met)"));
    if (result.speedsThinned)
        lines.push_back("More than 100 wind speeds: 100 evenly spaced speeds were used.");
    if (result.combinationsUsed == 0)
        lines.push_back("No combination of the range can occur, so nothing was computed.");
    if (result.overall) {
        std::string rise = "Final plume rise " + FormatFixed(result.overallFinalRise.rise_m, 3)
            + " m for the worst combination (" + CombinationText(result.overall->combination, met)
            + ")";
        if (result.overallFinalRise.capped)
            rise += ", capped at the mixing height " + FormatEntered(*result.lid_m) + " m";
        Append(lines, Wrapped(rise + "."));
    }
    if (result.hourly) {
        const std::string from = ClockTime(source.hours.front().startMinuteOfDay);
        Append(lines,
            Wrapped("Production curve: " + std::to_string(source.hours.size()) + " hours from "
                + from
                + (source.clockTimeKnown ? "" : " (clock time unknown: hours since ignition)")
                + "; each hour's own emission and heat; the 24-hour average is the sum of the "
                  "hours over 24."));
    }
    return lines;
}

std::string ReceptorNote(
    const Receptor& receptor, const WorstCase& worst, const EmissionSource& source)
{
    std::string note;
    note += InsideOrAtEdgeOfBurn(receptor, source) ? 'B' : ' ';
    note += worst.found && worst.arrivesAfterBurn ? 'T' : ' ';
    return note;
}

std::string UncomputedReceptorRow(const Receptor& receptor)
{
    const std::string why = BeyondModelRange(receptor) ? "(beyond the model's 100 mi: not computed)"
                                                       : "(no combination used)";
    return Left(receptor.name, 10) + " " + DistanceText(receptor.distance_mi) + " "
        + Left(CompassPointName(receptor.fireDirection), 4) + " " + why;
}

std::vector<std::string> NoteLines(const std::vector<Receptor>& receptors,
    const ScreeningResult& result, const EmissionSource& source)
{
    std::vector<std::string> lines;
    if (AnyRow(receptors, result, [&](const Receptor& receptor, const WorstCase&) {
            return InsideOrAtEdgeOfBurn(receptor, source);
        }))
        Append(lines,
            Footnote('B',
                "The receptor lies inside the burned area or at its edge (within half "
                "the fireline): the plume formulas describe smoke downwind of a fire, so "
                "expect heavier smoke there than shown."));
    if (AnyRow(receptors, result,
            [](const Receptor&, const WorstCase& worst) { return worst.arrivesAfterBurn; }))
        Append(lines,
            Footnote('T',
                "At the worst combination's wind speed the smoke takes longer to arrive "
                "(distance / wind speed) than the burn lasts plus 6 hours; a wind that "
                "steady is unlikely, so the value overstates what is likely there."));
    if (AnyRow(receptors, result,
            [](const Receptor& receptor, const WorstCase&) { return BeyondModelRange(receptor); }))
        Append(lines,
            Wrapped("Receptors beyond 100 mi lie outside the range of the dispersion curves: "
                    "nothing is computed for them."));
    return lines;
}

std::vector<std::string> ReceptorDetailLines(
    const std::vector<Receptor>& receptors, const ScreeningResult& result, const AqiTable* aqi)
{
    std::vector<std::string> lines;
    lines.push_back("At each receptor, for its worst combination:");
    lines.push_back(std::string("Receptor   Plume rise (m)            Travel")
        + (aqi ? "  24-hour air quality index" : ""));
    lines.push_back("                                             (h)");
    lines.push_back(std::string("---------- ------------------------- -------")
        + (aqi ? " ------------------------------" : ""));
    for (size_t r = 0; r < receptors.size(); ++r) {
        const WorstCase& worst = result.receptors[r];
        if (!worst.found)
            continue;
        std::string rise = FormatFixed(worst.height.rise_m, 3);
        if (worst.height.capped)
            rise += ", capped at " + FormatEntered(worst.height.height_m);
        std::string row = Left(receptors[r].name, 10) + " " + Left(rise, 25) + " "
            + Right(FormatFixed(worst.travelTime_s / kSecondsPerHour, 3), 7);
        if (aqi)
            row += " " + aqi->CategoryOf(worst.value).substr(0, 30);
        lines.push_back(row);
    }
    return lines;
}

std::vector<std::string> HourTableLines(const std::vector<Receptor>& receptors,
    const ScreeningResult& result, const EmissionSource& source)
{
    std::vector<std::string> lines;
    std::vector<size_t> shown;
    for (size_t r = 0; r < receptors.size(); ++r) {
        if (result.receptors[r].found)
            shown.push_back(r);
    }
    if (!result.hourly || shown.empty())
        return lines;
    lines.push_back("Hour by hour: 1-hour concentration (ug/m3) at each receptor for its worst");
    lines.push_back("combination.");
    for (size_t first = 0; first < shown.size(); first += kReceptorsPerHourBlock) {
        const size_t last = std::min(first + kReceptorsPerHourBlock, shown.size());
        std::string names = "Start  Emission";
        std::string units = "HH:MM     (g/s)";
        std::string rule = "----- ---------";
        for (size_t i = first; i < last; ++i) {
            names += " " + Right(receptors[shown[i]].name.substr(0, 10), 10);
            units += std::string(11, ' ');
            rule += " ----------";
        }
        lines.emplace_back();
        lines.push_back(names);
        lines.push_back(units.substr(0, units.find_last_not_of(' ') + 1));
        lines.push_back(rule);
        for (size_t h = 0; h < source.hours.size(); ++h) {
            std::string row = ClockTime(source.hours[h].startMinuteOfDay) + " "
                + FormatFixed(source.hours[h].emission_g_s, 4, 9);
            for (size_t i = first; i < last; ++i)
                row += " " + FormatFixed(result.receptors[shown[i]].hourly_ug_m3[h], 3, 10);
            lines.push_back(row);
        }
    }
    return lines;
}

std::vector<std::string> HourlyTableLines(const std::vector<Receptor>& receptors,
    const ScreeningResult& result, const EmissionSource& source)
{
    std::vector<std::string> lines { kHourlyTableHeader };
    for (size_t r = 0; r < receptors.size(); ++r) {
        const WorstCase& worst = result.receptors[r];
        if (!worst.found || worst.hourly_ug_m3.size() != source.hours.size())
            continue;
        for (size_t h = 0; h < source.hours.size(); ++h) {
            const SourceHour& hour = source.hours[h];
            lines.push_back(CsvField(receptors[r].name) + "," + ClockTime(hour.startMinuteOfDay)
                + "," + FormatPlainDecimal(hour.emission_g_s) + ","
                + FormatPlainDecimal(hour.heatRelease_cal_s) + ","
                + FormatPlainDecimal(worst.hourlyHeight[h].rise_m) + ","
                + FormatPlainDecimal(worst.hourly_ug_m3[h]));
        }
    }
    return lines;
}

} // namespace plumekit
