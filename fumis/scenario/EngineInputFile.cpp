#include "scenario/EngineInputFile.h"

#include "scenario/EngineUnits.h"
#include "scenario/QuotedText.h"
#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"
#include "scenario/units/ConversionFactors.h"

#include <optional>
#include <string_view>

namespace fumis {

namespace {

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
        return intensity / kKilowattsPerMetrePerBtuPerFootSecond;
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
        const struct {
            std::string_view key;
            const double& loading;
            const std::string& units;
        } loadings[] = {
            { "FFLOAD", r.FineLoading, r.FineLoadingUnits },
            { "SFLOAD", r.SmallLoading, r.SmallLoadingUnits },
            { "LFLOAD", r.LargeLoading, r.LargeLoadingUnits },
            { "VFLOAD", r.VeryLargeLoading, r.VeryLargeLoadingUnits },
            { "XFLOAD", r.ExtraLargeLoading, r.ExtraLargeLoadingUnits },
            { "TFLOAD", r.StumpLoading, r.StumpLoadingUnits },
        };
        for (const auto& line : loadings) {
            AddOptionalNumberLine(lines, line.key, LoadingTonsPerAcre(line.loading, line.units));
        }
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
