#include "scenario/DispersionWorkFiles.h"

#include "scenario/QuotedText.h"
#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"
#include "scenario/units/ConversionFactors.h"

#include <string_view>

namespace fumis {

namespace {

std::string Line(std::string_view key, std::string_view value)
{
    return std::string(key) + " = " + std::string(value);
}

std::string NumberLine(std::string_view key, double value)
{
    return Line(key, FormatGeneral(value));
}

std::string IntegerLine(std::string_view key, int value)
{
    return Line(key, std::to_string(value));
}

} // namespace

std::vector<std::string> MetWorkFileLines(const ScenarioRecord& r)
{
    std::vector<std::string> lines {
        NumberLine("SN", r.WindSpeed[1]),
        NumberLine("SX", r.WindSpeed[2]),
        NumberLine("SI", r.WindSpeed[3]),
        Line("SU", QuotedText(r.WindSpeedUnits)),
        IntegerLine("DN", r.WindDirection[1]),
        IntegerLine("DX", r.WindDirection[2]),
        Line("TT", QuotedText(r.StabilityType)),
        IntegerLine("TN", r.Stability[1]),
        IntegerLine("TX", r.Stability[2]),
    };
    if (r.MixingHeightUnits == "m") {
        lines.push_back(NumberLine("MH", r.MixingHeight));
    } else if (r.MixingHeightUnits == "ft") {
        lines.push_back(NumberLine("MH", r.MixingHeight / kFeetPerMetre));
    }
    lines.push_back(Line("MU", r.MixingHeightUnits));
    lines.push_back(IntegerLine("ML", r.MetLimitation));
    return lines;
}

std::vector<std::string> ReceptorWorkFileLines(const ScenarioRecord& r)
{
    if (r.ReceptorCount < 0 || r.ReceptorCount > kMaxReceptors) {
        return {};
    }
    std::vector<std::string> lines { IntegerLine("NR", r.ReceptorCount) };
    for (int receptor = 1; receptor <= r.ReceptorCount; ++receptor) {
        lines.push_back(Line("RN", QuotedText(r.ReceptorName[receptor])));
        const double distance = r.ReceptorDistance[receptor];
        const std::string& units = r.ReceptorDistanceUnits[receptor];
        if (units == "mi") {
            lines.push_back(NumberLine("RD", distance));
        } else if (units == "km") {
            lines.push_back(NumberLine("RD", distance / kKilometresPerMile));
        }
        lines.push_back(Line("RU", units));
        lines.push_back(IntegerLine("RR", r.ReceptorDirection[receptor]));
    }
    return lines;
}

FileStatus WriteMetWorkFile(const ScenarioRecord& record, const std::filesystem::path& workFolder)
{
    return WriteTextLines(workFolder / workfiles::kMetInput, MetWorkFileLines(record));
}

FileStatus WriteReceptorWorkFile(
    const ScenarioRecord& record, const std::filesystem::path& workFolder)
{
    if (record.ReceptorCount < 0 || record.ReceptorCount > kMaxReceptors) {
        return FileStatus::Failure(
            "The number of receptors must be from 0 to " + std::to_string(kMaxReceptors) + ".");
    }
    return WriteTextLines(workFolder / workfiles::kReceptorInput, ReceptorWorkFileLines(record));
}

} // namespace fumis
