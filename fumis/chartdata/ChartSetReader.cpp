#include "chartdata/ChartSetReader.h"
#include "scenario/CalcType.h"
#include "scenario/PollutantCodes.h"

#include "chartdata/ChartFiles.h"
#include "chartdata/CsvTable.h"
#include "scenario/Standards.h"
#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"

#include <array>

namespace fumis::charts {

namespace {

namespace fs = std::filesystem;

constexpr int kMinutesPerHour = 60;

// The whole minutes the production work file gives the engine for a period's time.
double WholeMinutes(double minutes)
{
    return ParseNumber(FormatMask(minutes, "0")).value_or(0.0);
}

int ClockMinuteOfFirstIgnition(const ScenarioRecord& record)
{
    const double hour = ParseNumber(record.IgnitionHour).value_or(0.0);
    const double minute = ParseNumber(record.IgnitionMinute).value_or(0.0);
    return static_cast<int>(hour) * kMinutesPerHour + static_cast<int>(minute);
}

Pollutant PollutantOfSelector(std::int32_t selector)
{
    switch (selector) {
    case kPollutantTsp:
        return Pollutant::TSP;
    case kPollutantPm10:
        return Pollutant::PM10;
    default:
        return Pollutant::PM25;
    }
}

struct StandardReport {
    bool chosen;
    std::string_view reportFile;
    Pollutant pollutant;
    double standard_ug_m3;
    bool local;
};

class Reader {
public:
    Reader(const fs::path& workFolder, ChartSet& charts)
        : workFolder_(workFolder)
        , charts_(charts)
    {
    }

    // The file's text, or none with a problem noted when it should be there.
    std::optional<std::string> Read(std::string_view fileName, bool expected)
    {
        const fs::path path = FindFileIgnoringCase(workFolder_, fileName);
        std::error_code error;
        if (!expected && !fs::exists(path, error)) {
            return std::nullopt;
        }
        TextFileContent content = ReadTextFile(path);
        if (!content.status) {
            charts_.problems.push_back(content.status.message);
            return std::nullopt;
        }
        return std::move(content.text);
    }

    void Note(std::string_view fileName, const std::string& problem)
    {
        charts_.problems.push_back(std::string(fileName) + ": " + problem);
    }

private:
    const fs::path& workFolder_;
    ChartSet& charts_;
};

void ReadProduction(const ScenarioRecord& record, Reader& reader, ChartSet& charts)
{
    if (CalcTypeOf(record.CalcType) != CalcType::Tovak) {
        return;
    }
    const std::optional<std::string> table = reader.Read(workfiles::kProductionTable, true);
    if (!table) {
        return;
    }
    ProductionCurve curve = ParseProductionTable(*table);
    curve.ignitionPeriods = IgnitionSpans(record);
    curve.firstIgnitionClockMinute = ClockMinuteOfFirstIgnition(record);
    charts.production = std::move(curve);
}

void ReadConcentrations(
    const ScenarioRecord& record, const fs::path& workFolder, Reader& reader, ChartSet& charts)
{
    const FixedStandards fixed = ReadFixedStandards(workFolder).standards;
    const std::array<StandardReport, 4> reports { {
        { IsSet(record.CompareToTSP), workfiles::kReportTSP, Pollutant::TSP,
            fixed.tspMicrogramsPerCubicMetre, false },
        { IsSet(record.CompareToPM10), workfiles::kReportPM10, Pollutant::PM10,
            fixed.pm10MicrogramsPerCubicMetre, false },
        { IsSet(record.CompareToPM25), workfiles::kReportPM25, Pollutant::PM25,
            fixed.pm25MicrogramsPerCubicMetre, false },
        { IsSet(record.CompareToLocal), workfiles::kReportLocalStandard,
            PollutantOfSelector(record.LocalStdPollutant), record.LocalStdValue, true },
    } };
    for (const StandardReport& report : reports) {
        if (!report.chosen) {
            continue;
        }
        ConcentrationProfile profile;
        profile.pollutant = report.pollutant;
        profile.standard_ug_m3 = report.standard_ug_m3;
        profile.localStandard = report.local;
        if (const std::optional<std::string> text = reader.Read(report.reportFile, true)) {
            profile.plumeAxis = ParsePlumeAxisTable(*text);
        }
        const std::string twin = CsvTwinName(report.reportFile);
        if (const std::optional<std::string> csv = reader.Read(twin, true)) {
            Parsed<StandardTable> table = ParseStandardTable(*csv);
            if (table.value) {
                profile.receptors = std::move(table.value->receptors);
                profile.standard_ug_m3
                    = table.value->standard_ug_m3.value_or(profile.standard_ug_m3);
            } else {
                reader.Note(twin, table.problem);
            }
        }
        if (!profile.plumeAxis.empty() || !profile.receptors.empty()) {
            charts.concentrations.push_back(std::move(profile));
        }
    }
}

void ReadVisibility(const ScenarioRecord& record, Reader& reader, ChartSet& charts)
{
    if (record.ReceptorCount <= 0) {
        return;
    }
    const std::string twin = CsvTwinName(workfiles::kReportVisibility);
    const std::optional<std::string> csv = reader.Read(twin, true);
    if (!csv) {
        return;
    }
    Parsed<VisibilityProfile> visibility = ParseVisibilityTable(*csv);
    if (!visibility.value) {
        reader.Note(twin, visibility.problem);
    } else if (!visibility.value->receptors.empty() || !visibility.value->plumeAxis.empty()) {
        charts.visibility = std::move(visibility.value);
    }
}

void ReadHourly(const ScenarioRecord& record, Reader& reader, ChartSet& charts)
{
    if (CalcTypeOf(record.CalcType) != CalcType::Tovak || record.ReceptorCount <= 0) {
        return;
    }
    // Written only by a dispersion component that follows the production curve hour by hour.
    const std::optional<std::string> csv = reader.Read(kHourlyTableFile, false);
    if (!csv) {
        return;
    }
    Parsed<HourlyConcentrations> hourly = ParseHourlyTable(*csv);
    if (!hourly.value) {
        reader.Note(kHourlyTableFile, hourly.problem);
    } else if (!hourly.value->receptors.empty()) {
        charts.hourly = std::move(hourly.value);
    }
}

void ReadAqiCategories(const fs::path& programFolder, ChartSet& charts)
{
    const fs::path path = FindFileIgnoringCase(programFolder, kAqiCategoriesFile);
    std::error_code error;
    if (!fs::exists(path, error)) {
        return;
    }
    const TextFileContent content = ReadTextFile(path);
    if (!content.status) {
        charts.problems.push_back(content.status.message);
        return;
    }
    Parsed<std::vector<AqiCategory>> categories = ParseAqiCategories(content.text);
    if (categories.value) {
        charts.aqiCategories = std::move(*categories.value);
    } else {
        charts.problems.push_back(std::string(kAqiCategoriesFile) + ", " + categories.problem);
    }
}

} // namespace

std::vector<IgnitionSpan> IgnitionSpans(const ScenarioRecord& record)
{
    std::vector<IgnitionSpan> spans;
    double start = 0.0;
    for (int period = 1; period <= record.IgnitionPeriodCount && period <= kMaxIgnitionPeriods;
         ++period) {
        const double duration = WholeMinutes(record.IgnitionDuration[period]);
        spans.push_back({ start, start + duration });
        start += duration + WholeMinutes(record.IgnitionWait[period]);
    }
    return spans;
}

ChartSet ReadChartSet(
    const ScenarioRecord& record, const fs::path& workFolder, const fs::path& programFolder)
{
    ChartSet charts;
    charts.burnName = record.BurnName;
    charts.burnDate = record.BurnDate;
    Reader reader(workFolder, charts);
    ReadProduction(record, reader, charts);
    ReadConcentrations(record, workFolder, reader, charts);
    ReadVisibility(record, reader, charts);
    ReadHourly(record, reader, charts);
    ReadAqiCategories(programFolder, charts);
    return charts;
}

} // namespace fumis::charts
