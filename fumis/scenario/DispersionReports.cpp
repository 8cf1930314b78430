#include "scenario/DispersionReports.h"

#include "scenario/PollutantCodes.h"
#include "scenario/TextFiles.h"
#include "scenario/WorkFiles.h"

#include "plumekit.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace fumis {

namespace {

// The record's pollutant codes go to the component as its selector unchanged.
static_assert(kPollutantVisibility == plumekit::kSelectorVisibility);
static_assert(kPollutantTsp == plumekit::kSelectorTsp);
static_assert(kPollutantPm10 == plumekit::kSelectorPm10);
static_assert(kPollutantPm25 == plumekit::kSelectorPm25);
// The reports are read under the names the component writes.
static_assert(workfiles::kReportTSP == std::string_view(plumekit::kReportTsp));
static_assert(workfiles::kReportPM10 == std::string_view(plumekit::kReportPm10));
static_assert(workfiles::kReportPM25 == std::string_view(plumekit::kReportPm25));
static_assert(workfiles::kReportLocalStandard == std::string_view(plumekit::kReportLocalStandard));
static_assert(workfiles::kReportVisibility == std::string_view(plumekit::kReportVisibility));

struct DispersionCall {
    std::int32_t pollutant;
    float standard;
    std::int32_t standardKind;
    std::string_view reportFileName;
};

std::vector<DispersionCall> CallsOfRecord(const ScenarioRecord& r, const FixedStandards& standards)
{
    std::vector<DispersionCall> calls;
    if (IsSet(r.CompareToTSP)) {
        calls.push_back({ kPollutantTsp, standards.tspMicrogramsPerCubicMetre,
            plumekit::kStandardKindFixed, workfiles::kReportTSP });
    }
    if (IsSet(r.CompareToPM10)) {
        calls.push_back({ kPollutantPm10, standards.pm10MicrogramsPerCubicMetre,
            plumekit::kStandardKindFixed, workfiles::kReportPM10 });
    }
    if (IsSet(r.CompareToPM25)) {
        calls.push_back({ kPollutantPm25, standards.pm25MicrogramsPerCubicMetre,
            plumekit::kStandardKindFixed, workfiles::kReportPM25 });
    }
    if (IsSet(r.CompareToLocal)) {
        calls.push_back({ r.LocalStdPollutant, r.LocalStdValue, plumekit::kStandardKindLocal,
            workfiles::kReportLocalStandard });
    }
    if (r.ReceptorCount > 0) {
        calls.push_back({ kPollutantVisibility, 0.0f, plumekit::kStandardKindLocal,
            workfiles::kReportVisibility });
    }
    return calls;
}

// Removes every file that differs from the report's name only in case, so that nothing an
// earlier run left can be read as this call's report. False when one cannot be removed.
bool RemoveEarlierReport(const std::filesystem::path& folder, std::string_view name)
{
    constexpr int kMostCaseVariants = 8;
    for (int variant = 0; variant < kMostCaseVariants; ++variant) {
        const std::filesystem::path earlier = FindFileIgnoringCase(folder, name);
        std::error_code error;
        if (!std::filesystem::remove(earlier, error)) {
            return !error;
        }
    }
    return false;
}

// The folder as the component takes it: without a trailing separator.
std::string FolderText(const std::filesystem::path& folder)
{
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

// A writable zero-terminated copy of a text, as the component's text arguments are passed.
std::vector<char> WritableText(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return buffer;
}

} // namespace

std::vector<std::string> AppendDispersionReports(ScenarioRecord& record,
    const std::filesystem::path& workFolder, const FixedStandards& standards,
    const DispersionCalc& calc, std::string& reportText)
{
    std::vector<std::string> messages;
    const std::vector<DispersionCall> calls = CallsOfRecord(record, standards);
    if (calls.empty()) {
        return messages;
    }
    if (!calc) {
        messages.emplace_back(
            "The dispersion component is not available; no concentration or visibility "
            "report was made.");
        return messages;
    }
    const std::string folder = FolderText(workFolder);
    for (const DispersionCall& call : calls) {
        const std::filesystem::path reportPath = workFolder / call.reportFileName;
        if (!RemoveEarlierReport(workFolder, call.reportFileName)) {
            messages.push_back("The dispersion report " + reportPath.string()
                + " of an earlier run could not be replaced; it is left out.");
            continue;
        }

        std::int32_t pollutant = call.pollutant;
        float standard = call.standard;
        std::int32_t standardKind = call.standardKind;
        std::vector<char> folderBuffer = WritableText(folder);
        std::vector<char> calcTypeBuffer = WritableText(record.CalcType);
        const auto calcTypeLength = static_cast<std::int32_t>(record.CalcType.size());
        const std::int32_t result = calc(&pollutant, &standard, &standardKind, folderBuffer.data(),
            calcTypeBuffer.data(), static_cast<std::int32_t>(folder.size()), calcTypeLength);
        const auto calcTypeEnd
            = std::find(calcTypeBuffer.begin(), calcTypeBuffer.begin() + calcTypeLength, '\0');
        record.CalcType.assign(calcTypeBuffer.begin(), calcTypeEnd);

        std::string section;
        if (!AppendFileText(FindFileIgnoringCase(workFolder, call.reportFileName), section)) {
            messages.push_back("The dispersion report " + reportPath.string()
                + " was not written; its section is left out of the report.");
            continue;
        }
        if (section.find_first_not_of("\r\n ") == std::string::npos) {
            messages.push_back("The dispersion report " + reportPath.string()
                + " is empty (is the disk full?); its section is left out of the report.");
            continue;
        }
        if (result != plumekit::kCalcWritten) {
            messages.push_back("The dispersion component could not write all of its files for "
                + reportPath.string() + " (is the disk full?); the report is incomplete.");
        }
        reportText += section;
    }
    return messages;
}

} // namespace fumis
