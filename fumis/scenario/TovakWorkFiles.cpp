#include "scenario/TovakWorkFiles.h"

#include "scenario/EngineUnits.h"
#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"
#include "scenario/units/UnitLists.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace fumis {

namespace {

constexpr int kTimeStepMinutes = 2;

// A code the engine reads as the last characters of columns 1 to 10: blanks before it, the
// code ending in column 10, one blank after it.
std::string RightAlignedCode(std::string_view code)
{
    constexpr std::size_t kEngineColumns = 10;
    std::string line(code.size() < kEngineColumns ? kEngineColumns - code.size() : 0, ' ');
    line += code;
    line += ' ';
    return line;
}

std::string FirstLetterCode(std::string_view text)
{
    return RightAlignedCode(text.empty() ? std::string_view(" ") : text.substr(0, 1));
}

std::string RegionCode(std::string_view region)
{
    if (region == "Western Washington") {
        return "WW";
    }
    if (region == "Eastern Washington") {
        return "EW";
    }
    if (region == "Western Oregon") {
        return "WO";
    }
    if (region == "Eastern Oregon" || region == "Other") {
        return "EO";
    }
    return "  "; // the engine refuses a blank region code
}

// A value in the given mask ("0.00", "00", ...) followed by the one blank every number line
// ends with.
std::string MaskedNumber(double value, std::string_view mask)
{
    return FormatMask(value, mask) + " ";
}

// A scenario text that must be a whole number to be written into a fixed column.
std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// A two-character text, zero-filled on the left when shorter (the ignition hour "9" as "09").
std::string TwoCharacterText(std::string_view text)
{
    std::string filled(text.size() < 2 ? 2 - text.size() : 0, '0');
    filled += text;
    return filled;
}

std::optional<double> MeanWindSpeedMilesPerHour(const ScenarioRecord& r)
{
    const std::optional<double> sumMilesPerHour
        = ConvertWindSpeed(r.WindSpeed[1] + r.WindSpeed[2], r.WindSpeedUnits, "mi/hr");
    if (!sumMilesPerHour) {
        return std::nullopt;
    }
    return *sumMilesPerHour / 2.0;
}

// The burn area in acres; the production model takes any unit other than hectares as acres.
double BurnAreaAcres(const ScenarioRecord& r)
{
    return AreaAcres(r.BurnArea, r.AreaUnits).value_or(r.BurnArea);
}

void AddLoadingLine(std::vector<std::string>& lines, double loading, std::string_view units)
{
    if (const auto tonsPerAcre = LoadingTonsPerAcre(loading, units)) {
        lines.push_back(MaskedNumber(*tonsPerAcre, "0.00"));
    }
}

std::vector<std::string> SiteLines(const ScenarioRecord& r)
{
    std::vector<std::string> lines;
    lines.push_back(RightAlignedCode(RegionCode(r.Region)));
    lines.push_back(FirstLetterCode(r.Ownership));
    lines.push_back(MaskedNumber(r.Latitude, "0.00"));
    lines.push_back(MaskedNumber(r.Longitude, "0.00"));
    lines.push_back(MaskedNumber(BurnAreaAcres(r), "0.0"));
    const int harvestYearOfCentury = ((r.HarvestYear % 100) + 100) % 100;
    lines.push_back(RightAlignedCode(
        FormatMask(harvestYearOfCentury, "00") + FormatMask(r.HarvestMonth, "00")));
    lines.push_back(RightAlignedCode(FormatMask(r.SnowOffMonth, "00")));
    lines.push_back(FirstLetterCode(r.Species));
    AddLoadingLine(lines, r.FineLoading, r.FineLoadingUnits);
    AddLoadingLine(lines, r.SmallLoading, r.SmallLoadingUnits);
    AddLoadingLine(lines, r.LargeLoading, r.LargeLoadingUnits);
    AddLoadingLine(lines, r.VeryLargeLoading, r.VeryLargeLoadingUnits);
    AddLoadingLine(lines, r.ExtraLargeLoading, r.ExtraLargeLoadingUnits);
    AddLoadingLine(lines, r.StumpLoading, r.StumpLoadingUnits);
    if (const auto inches = DuffDepthInches(r.DuffDepth, r.DuffDepthUnits)) {
        lines.push_back(MaskedNumber(*inches, "0.00"));
    }
    lines.push_back(FormatMask(r.Slope, "00") + std::string(9, ' '));
    return lines;
}

std::vector<std::string> RunLines(const ScenarioRecord& r, int year, int month, int day)
{
    std::vector<std::string> lines;
    lines.push_back(
        "  " + FormatMask(year, "0000") + FormatMask(month, "00") + FormatMask(day, "00") + " ");
    lines.push_back(std::string(6, ' ') + TwoCharacterText(r.IgnitionHour)
        + TwoCharacterText(r.IgnitionMinute) + " ");
    lines.push_back(FormatMask(r.IgnitionPeriodCount, "00") + std::string(9, ' '));
    const double areaAcres = BurnAreaAcres(r);
    for (int period = 1; period <= r.IgnitionPeriodCount; ++period) {
        lines.push_back(MaskedNumber(areaAcres * r.IgnitionPercent[period] / 100.0, "0000"));
        lines.push_back(MaskedNumber(r.IgnitionDuration[period], "000"));
        lines.push_back(MaskedNumber(r.IgnitionWait[period], "000"));
    }
    lines.push_back(MaskedNumber(r.Moisture1000, "00"));
    lines.push_back(FirstLetterCode(r.MoistureMethod));
    lines.push_back(MaskedNumber(r.Moisture10, "00"));
    lines.push_back(MaskedNumber(r.DaysSinceRain, "00"));
    if (const auto wind = MeanWindSpeedMilesPerHour(r)) {
        lines.push_back(MaskedNumber(*wind, "00"));
    }
    lines.push_back(MaskedNumber(kTimeStepMinutes, "00"));
    const double hours = DurationHours(r.Duration, r.DurationUnits).value_or(r.Duration);
    lines.push_back(MaskedNumber(hours * 60.0, "00"));
    return lines;
}

} // namespace

TovakWorkFileLines TovakWorkFileContents(const ScenarioRecord& r)
{
    TovakWorkFileLines contents;
    const auto year = WholeNumber(r.BurnYear);
    const auto month = WholeNumber(r.BurnMonth);
    const auto day = WholeNumber(r.BurnDay);
    if (!year || !month || !day) {
        contents.error
            = "The burn date \"" + r.BurnDate + "\" is not a date the production model can read.";
        return contents;
    }
    if (r.IgnitionPeriodCount < 0 || r.IgnitionPeriodCount > kMaxIgnitionPeriods) {
        contents.error = "The number of ignition periods must be from 0 to "
            + std::to_string(kMaxIgnitionPeriods) + ".";
        return contents;
    }
    contents.site = SiteLines(r);
    contents.run = RunLines(r, *year, *month, *day);
    return contents;
}

FileStatus WriteTovakWorkFiles(
    const ScenarioRecord& record, const std::filesystem::path& workFolder)
{
    const TovakWorkFileLines contents = TovakWorkFileContents(record);
    if (!contents.error.empty()) {
        return FileStatus::Failure(contents.error);
    }
    FileStatus site = WriteTextLines(workFolder / workfiles::kProductionSettings, contents.site);
    if (!site) {
        return site;
    }
    return WriteTextLines(workFolder / workfiles::kProductionRun, contents.run);
}

} // namespace fumis
