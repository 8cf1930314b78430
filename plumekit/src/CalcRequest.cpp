#include "CalcRequest.h"

#include "InputError.h"
#include "MetWorkFile.h"
#include "ReceptorWorkFile.h"
#include "ReportText.h"
#include "ScreeningModel.h"
#include "StandardReport.h"
#include "VisibilityReport.h"
#include "plumekit.h"

#include <cmath>
#include <exception>
#include <system_error>

namespace plumekit {

namespace {

std::string ReportTitle(const CalcRequest& request)
{
    if (request.visibility)
        return "VISIBILITY AT RECEPTORS";
    return PollutantName(request.pollutant) + " 24-HOUR CONCENTRATION AT RECEPTORS";
}

void WriteFailureReport(
    const std::filesystem::path& folder, const CalcRequest& request, const std::string& reason)
{
    std::vector<std::string> lines { ReportTitle(request),
        "No dispersion estimate could be made:" };
    for (const std::string& line : WrapWords(reason))
        lines.push_back(line);
    WriteTextFile(folder / request.reportFileName, lines);
    std::error_code ignored;
    std::filesystem::remove(folder / request.tableFileName, ignored);
}

void ComputeAndWrite(
    const std::filesystem::path& folder, const CalcRequest& request, const std::string& calcType)
{
    if (!request.argumentError.empty())
        throw InputError(request.argumentError);
    const std::optional<bool> tovakRun = IsTovakCalculation(calcType);
    if (!tovakRun)
        throw InputError(
            "The calculation type \"" + calcType + "\" is none of ClassicFumis, NewFumis, Tovak.");
    const MetRange met = ReadMetWorkFile(folder);
    const std::vector<Receptor> receptors = ReadReceptorWorkFile(folder);
    const EmissionSource source = ReadEmissionSource(folder, request.pollutant, *tovakRun);

    std::vector<std::string> report;
    std::vector<std::string> table;
    if (request.visibility) {
        const ScreeningResult result = ScreenVisibility(met, receptors, source);
        report = VisibilityReportLines(source, met, receptors, result);
        table = VisibilityTableLines(receptors, result);
    } else {
        const StandardCall call { request.pollutant, request.standard_ug_m3,
            request.localStandard };
        const ScreeningResult result = ScreenAgainstStandard(met, receptors, source);
        report = StandardReportLines(call, source, met, receptors, result);
        table = StandardTableLines(call, receptors, result);
    }
    if (!WriteTextFile(folder / request.reportFileName, report))
        return; // the folder cannot be written: there is nowhere to say so
    if (!WriteTextFile(folder / request.tableFileName, table))
        WriteFailureReport(folder, request,
            "The table " + request.tableFileName + " cannot be written in the program folder.");
}

} // namespace

CalcRequest InterpretArguments(const int32_t* pollutant, const float* standard, const int32_t* kind)
{
    CalcRequest request;
    const int32_t selector = pollutant ? *pollutant : -1;
    const int32_t standardKind = kind ? *kind : -1;
    if (selector == kSelectorVisibility) {
        request.visibility = true;
        request.pollutant = Pollutant::Pm25;
        request.reportFileName = kReportVisibility;
        request.tableFileName = kTableVisibility;
        return request;
    }
    const bool knownPollutant = selector >= kSelectorTsp && selector <= kSelectorPm25;
    if (knownPollutant)
        request.pollutant = static_cast<Pollutant>(selector - kSelectorTsp);
    if (knownPollutant && standardKind == kStandardKindFixed) {
        static constexpr const char* reports[] = { kReportTsp, kReportPm10, kReportPm25 };
        static constexpr const char* tables[] = { kTableTsp, kTablePm10, kTablePm25 };
        request.reportFileName = reports[selector - kSelectorTsp];
        request.tableFileName = tables[selector - kSelectorTsp];
    } else {
        request.localStandard = true;
        request.reportFileName = kReportLocalStandard;
        request.tableFileName = kTableLocalStandard;
    }
    if (!knownPollutant)
        request.argumentError = "The pollutant selector " + std::to_string(selector)
            + " is none of 0 (visibility), 1 (TSP), 2 (PM-10), 3 (PM-2.5).";
    else if (standardKind != kStandardKindFixed && standardKind != kStandardKindLocal)
        request.argumentError = "The standard kind " + std::to_string(standardKind)
            + " is neither 0 (fixed) nor 1 (local).";
    else if (!standard || !std::isfinite(*standard) || *standard <= 0)
        request.argumentError = "The standard to compare with must be a positive number of "
                                "micrograms per cubic metre.";
    else
        request.standard_ug_m3 = *standard;
    return request;
}

std::string ArgumentText(const char* text, int32_t length)
{
    if (!text || length < 1)
        return {};
    size_t size = 0;
    while (size < static_cast<size_t>(length) && text[size] != '\0')
        ++size;
    return std::string(text, size);
}

std::optional<bool> IsTovakCalculation(const std::string& calcType)
{
    if (calcType.starts_with("Tovak"))
        return true;
    if (calcType.starts_with("Cla") || calcType.starts_with("New"))
        return false;
    return std::nullopt;
}

void RunCalc(
    const std::filesystem::path& folder, const CalcRequest& request, const std::string& calcType)
{
    try {
        ComputeAndWrite(folder, request, calcType);
    } catch (const InputError& error) {
        WriteFailureReport(folder, request, error.what());
    } catch (const std::exception& error) {
        WriteFailureReport(folder, request,
            std::string("The dispersion step failed unexpectedly: ") + error.what());
    }
}

} // namespace plumekit
