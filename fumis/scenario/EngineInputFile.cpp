#include "scenario/EngineInputFile.h"

#include "scenario/EngineUnits.h"
#include "scenario/QuotedText.h"
#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"

#include <optional>
#include <string_view>

namespace fumis {

namespace {

constexpr double kBtuPerFootSecondPerKilowattPerMetre = 3.462205;

std::string TextLine(std::string_view key, std::string_view value)
{
    return std::string(key) + " = " + QuotedText(value) + ",";
}

std::string NumberLine(std::string_view key, double value, std::string_view end = ",")
{
    return std::string(key) + " = " + FormatGeneral(value) + std::string(end);
}

void AddOptionalNumberLine(
    std::vector<std::string>& lines, std::string_view key, std::optional<double> value)
{
    if (value) {
        lines.push_back(NumberLine(key, *value));
    }
}

// The lines every group starts with after its name.
void AddBurnLines(std::vector<std::string>& lines, const ScenarioRecord& r)
{
    lines.push_back(TextLine("CT", r.CalcType));
    lines.push_back(TextLine("FIRNAM", r.BurnName));
    lines.push_back(TextLine("DATE", r.BurnDate));
    lines.push_back(TextLine("BRNTYP", r.BurnType));
}

// Duration in hours, then the burned area in acres (broadcast; its line is the last value of
// the group and has no comma) or the pile volume in cubic feet and the number of piles.
void AddDurationAndSizeLines(std::vector<std::string>& lines, const ScenarioRecord& r)
{
    AddOptionalNumberLine(lines, "FDUR", DurationHours(r.Duration, r.DurationUnits));
    if (r.BurnType == "BROADCAST") {
        if (const auto acres = AreaAcres(r.BurnArea, r.AreaUnits)) {
            lines.push_back(NumberLine("FAREA", *acres, ""));
        }
    } else if (r.BurnType == "PILED") {
        AddOptionalNumberLine(lines, "FAREA", PileVolumeCubicFeet(r.BurnArea, r.AreaUnits));
        lines.push_back("NUMPIL = " + std::to_string(r.NumPiles));
    }
}

std::optional<double> IntensityBtuPerFootSecond(double intensity, std::string_view units)
{
    if (units == "Btu/ft/s") {
        return intensity;
    }
    if (units == "kW/m") {
        return intensity / kBtuPerFootSecondPerKilowattPerMetre;
    }
    return std::nullopt;
}

FileStatus WriteEngineInput(
    const std::vector<std::string>& lines, const std::filesystem::path& workFolder)
{
    return WriteTextLines(workFolder / workfiles::kEngineInput, lines);
}

} // namespace

std::vector<std::string> ClassicEngineInputLines(const ScenarioRecord& r)
{
    std::vector<std::string> lines { "&Classic" };
    AddBurnLines(lines, r);
    lines.push_back(TextLine("FIRTYP", r.FuelType));
    if (r.BurnType == "BROADCAST") {
        AddOptionalNumberLine(lines, "FLOAD", LoadingTonsPerAcre(r.Loading, r.LoadingUnits));
    }
    AddOptionalNumberLine(lines, "FLINT", IntensityBtuPerFootSecond(r.Intensity, r.IntensityUnits));
    AddDurationAndSizeLines(lines, r);
    lines.emplace_back("/");
    return lines;
}

std::vector<std::string> NewEngineInputLines(const ScenarioRecord& r)
{
    std::vector<std::string> lines { "&New" };
    AddBurnLines(lines, r);
    lines.push_back(TextLine("FIRMOD", r.FuelModel));
    if (r.BurnType == "BROADCAST") {
        AddOptionalNumberLine(
            lines, "FFLOAD", LoadingTonsPerAcre(r.FineLoading, r.FineLoadingUnits));
        AddOptionalNumberLine(
            lines, "SFLOAD", LoadingTonsPerAcre(r.SmallLoading, r.SmallLoadingUnits));
        AddOptionalNumberLine(
            lines, "LFLOAD", LoadingTonsPerAcre(r.LargeLoading, r.LargeLoadingUnits));
        AddOptionalNumberLine(
            lines, "VFLOAD", LoadingTonsPerAcre(r.VeryLargeLoading, r.VeryLargeLoadingUnits));
        AddOptionalNumberLine(
            lines, "XFLOAD", LoadingTonsPerAcre(r.ExtraLargeLoading, r.ExtraLargeLoadingUnits));
        AddOptionalNumberLine(
            lines, "TFLOAD", LoadingTonsPerAcre(r.StumpLoading, r.StumpLoadingUnits));
        AddOptionalNumberLine(lines, "DFLOAD", DuffDepthInches(r.DuffDepth, r.DuffDepthUnits));
    }
    AddDurationAndSizeLines(lines, r);
    lines.emplace_back("/");
    return lines;
}

FileStatus WriteClassicEngineInput(
    const ScenarioRecord& record, const std::filesystem::path& workFolder)
{
    return WriteEngineInput(ClassicEngineInputLines(record), workFolder);
}

FileStatus WriteNewEngineInput(
    const ScenarioRecord& record, const std::filesystem::path& workFolder)
{
    return WriteEngineInput(NewEngineInputLines(record), workFolder);
}

} // namespace fumis
