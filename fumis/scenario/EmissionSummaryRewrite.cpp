#include "scenario/EmissionSummaryRewrite.h"

#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"

#include <string_view>

namespace fumis {

namespace {

std::string SummaryLine(std::string_view key, double value)
{
    return std::string(key) + " = " + FormatGeneral(value);
}

} // namespace

std::vector<std::string> EmissionSummaryRewriteLines(const ScenarioRecord& r)
{
    std::vector<std::string> lines {
        SummaryLine("BTFC", r.BTFC),
        SummaryLine("EFTP", r.EFTP),
        SummaryLine("EF10", r.EF10),
        SummaryLine("EF25", r.EF25),
        SummaryLine("ERTP", r.ERTP),
        SummaryLine("ER10", r.ER10),
        SummaryLine("ER25", r.ER25),
        SummaryLine("TETP", r.TETP),
        SummaryLine("TE10", r.TE10),
        SummaryLine("TE25", r.TE25),
        SummaryLine("flen", r.flen),
    };
    if (r.BurnType == "BROADCAST") {
        lines.push_back(SummaryLine("rate", r.rate));
    }
    lines.push_back(SummaryLine("Hrel", r.Hrel));
    lines.push_back(SummaryLine("Pfac", r.Pfac));
    lines.push_back(SummaryLine("rise", r.rise));
    return lines;
}

FileStatus RewriteEmissionSummary(
    const ScenarioRecord& record, const std::filesystem::path& workFolder)
{
    return WriteTextLines(
        workFolder / workfiles::kEmissionSummary, EmissionSummaryRewriteLines(record));
}

} // namespace fumis
