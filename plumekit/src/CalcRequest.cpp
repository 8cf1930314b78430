#include "CalcRequest.h"

#include "AirQualityIndex.h"
#include "InputError.h"
#include "MetWorkFile.h"
#include "ProductionCurve.h"
#include "ReceptorWorkFile.h"
#include "ReportSections.h"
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

bool WriteFailureReport(
    const std::filesystem::path& folder, const CalcRequest& request, const std::string& reason)
{
    std::vector<std::string> lines { ReportTitle(request),
        "No dispersion estimate could be made:" };
    for (const std::string& line : WrapWords(reason))
        lines.push_back(line);
    std::error_code ignored;
    std::filesystem::remove(folder / request.tableFileName, ignored);
    return WriteTextFile(folder / request.reportFileName, lines);
}

// The index categories for a PM-2.5 standard call, or why there are none.
std::optional<AqiTable> AqiTableFor(
    const std::filesystem::path& folder, const CalcRequest& request, StandardCall& call)
{
    if (request.pollutant != Pollutant::Pm25)
        return std::nullopt;
    try {
        std::optional<AqiTable> table = FindAqiTable(folder);
        if (!table)
            call.aqiProblem = "The air quality index table aqi.mls is missing: no index "
                              "categories are given.";
        return table;
    } catch (const InputError& error) {
        call.aqiProblem = std::string(error.what()) + " No index categories are given.";
        return std::nullopt;
    }
}

// Production-model runs with receptors: the visibility call (the last of a run) writes the
// PM-2.5 hour table. Any other run removes an older one, so no stale table stays.
bool WriteOrRemoveHourlyTable(const std::filesystem::path& folder, const CalcRequest& request,
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& pm25Source)
{
    if (pm25Source.hours.empty() || receptors.empty()) {
        std::error_code ignored;
        std::filesystem::remove(folder / kTableHourly, ignored);
        return true;
    }
    if (!request.visibility)
        return true;
    const ScreeningResult daily = ScreenAgainstStandard(met, receptors, pm25Source);
    return WriteTextFile(folder / kTableHourly, HourlyTableLines(receptors, daily, pm25Source));
}

bool ComputeAndWrite(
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
    EmissionSource source = ReadEmissionSource(folder, request.pollutant, *tovakRun);
    if (*tovakRun)
        AddProductionHours(folder, request.pollutant, source);

    std::vector<std::string> report;
    std::vector<std::string> table;
    if (request.visibility) {
        const ScreeningResult result = ScreenVisibility(met, receptors, source);
        report = VisibilityReportLines(source, met, receptors, result);
        table = VisibilityTableLines(receptors, result);
    } else {
        StandardCall call { request.pollutant, request.standard_ug_m3, request.localStandard,
            nullptr, {} };
        const std::optional<AqiTable> aqi = AqiTableFor(folder, request, call);
        call.aqi = aqi ? &*aqi : nullptr;
        const ScreeningResult result = ScreenAgainstStandard(met, receptors, source);
        report = StandardReportLines(call, source, met, receptors, result);
        table = StandardTableLines(call, receptors, result);
    }
    if (!WriteTextFile(folder / request.reportFileName, report)) {
        std::error_code ignored;
        std::filesystem::remove(folder / request.tableFileName, ignored);
        return false;
    }
    if (!WriteTextFile(folder / request.tableFileName, table)) {
        WriteFailureReport(folder, request,
            "The table " + request.tableFileName + " cannot be written in the program folder.");
        return false;
    }
    const EmissionSource pm25Source = request.pollutant == Pollutant::Pm25 ? source : [&] {
        EmissionSource fine = ReadEmissionSource(folder, Pollutant::Pm25, *tovakRun);
        if (*tovakRun)
            AddProductionHours(folder, Pollutant::Pm25, fine);
        return fine;
    }();
    if (!WriteOrRemoveHourlyTable(folder, request, met, receptors, pm25Source)) {
        WriteFailureReport(folder, request,
            "The hour table RPT_HOURLY.csv cannot be written in the program folder.");
        return false;
    }
    return true;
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

bool RunCalc(
    const std::filesystem::path& folder, const CalcRequest& request, const std::string& calcType)
{
    try {
        return ComputeAndWrite(folder, request, calcType);
    } catch (const InputError& error) {
        return WriteFailureReport(folder, request, error.what());
    } catch (const std::exception& error) {
        return WriteFailureReport(folder, request,
            std::string("The dispersion step failed unexpectedly: ") + error.what());
    }
}

} // namespace plumekit
