#include "TovakRun.h"

#include "Consumption.h"
#include "Dates.h"
#include "EmissionRates.h"
#include "EmissionSummary.h"
#include "PollutantFields.h"
#include "ProductionTable.h"
#include "Records.h"
#include "WorkFiles.h"
#include "tovaklib.h"

#include "enginecommon/EntryGuard.h"

#include <cstdio>
#include <vector>

namespace tovaklib {

namespace {

constexpr float kLowestHeatReleaseBtuPerSecond = 1.0f;

struct PeriodResults {
    std::array<FlamingRecord, kMaxPeriods> flaming {};
    std::array<PhaseTimes, kMaxPeriods> times {};
    BurnTotals totals; // summed over every period
    float consumedTons = 0; // summed over every period
};

// Adds the heat and the six pollutants of `part` into `sum` (totals or rates).
template <class Amounts> void AddInto(Amounts& sum, const Amounts& part, float Amounts::*heat)
{
    sum.*heat += part.*heat;
    for (const auto& [pollutant, field] : kPollutantFields<Amounts>) {
        sum.*field += part.*field;
    }
}

PeriodResults ComputePeriods(const RunInput& input)
{
    PeriodResults results;
    ConsumptionRecord consumption;
    for (int32_t index = 0; index < input.periodCount; ++index) {
        const PeriodRecord& period = input.periods[index];
        const int32_t snowFreeDays = snowless(period.harvestYear + period.harvestMonth,
            period.snowOffMonth, period.year, period.day, period.month);
        auto moisture1000 = static_cast<float>(period.moisture1000);
        calculat(period.area, period.duffDepth, snowFreeDays, period.daysSinceRain,
            period.moistureMethod, period.loading, period.ownership, moisture1000, period.region,
            period.slope, period.moisture10, period.duration, period.windSpeed, consumption);
        flamcalc(period, consumption, results.flaming[index]);
        emitparm(consumption, results.flaming[index], results.times[index]);
        AddInto(results.totals, emitotl(period, results.flaming[index]), &BurnTotals::heat);
        results.consumedTons += consumption.total;
    }
    return results;
}

// Writes the rows of the production table and returns its end time: the time at which
// the loop's test first failed.
int64_t WriteRows(std::FILE* table, const RunInput& input, const PeriodResults& results)
{
    const int64_t lastStart = input.start[input.periodCount - 1];
    float previousHeatRelease = kLowestHeatReleaseBtuPerSecond;
    int64_t minutes = input.timeStepMinutes;
    RateVector rates;
    while (minutes <= input.endMinutes
        && (minutes <= lastStart || previousHeatRelease >= kLowestHeatReleaseBtuPerSecond)) {
        RateVector sums;
        for (int32_t index = 0; index < input.periodCount; ++index) {
            emitrate(input.periods[index], minutes - input.start[index], results.flaming[index],
                results.times[index], rates);
            AddInto(sums, rates, &RateVector::heatRelease);
        }
        line(table, minutes, sums);
        previousHeatRelease = sums.heatRelease;
        minutes += input.timeStepMinutes;
    }
    return minutes;
}

void RemoveResults(const std::string& folder)
{
    std::remove((folder + "/" + kTableFileName).c_str());
    std::remove((folder + "/" + kSummaryFileName).c_str());
}

int32_t Run(const std::string& folder)
{
    // Results of an earlier call must never be taken for this call's.
    RemoveResults(folder);
    RunInput input;
    const int32_t stopCode = getrec(folder, input);
    if (stopCode != TOVAK_OK) {
        return stopCode;
    }
    const PeriodResults results = ComputePeriods(input);

    std::FILE* table = std::fopen((folder + "/" + kTableFileName).c_str(), "wb");
    if (table == nullptr) {
        return TOVAK_STOP_RESULT_WRITE;
    }
    std::vector<char> buffer(1 << 16);
    std::setvbuf(table, buffer.data(), _IOFBF, buffer.size());
    header(table);
    const int64_t endMinutes = WriteRows(table, input, results);
    const bool tableWritten = std::ferror(table) == 0;
    if (std::fclose(table) != 0 || !tableWritten) {
        return TOVAK_STOP_RESULT_WRITE;
    }
    if (!wriems(folder + "/" + kSummaryFileName, results.totals, results.consumedTons,
            input.totalAreaAcres, endMinutes)) {
        return TOVAK_STOP_RESULT_WRITE;
    }
    return TOVAK_OK;
}

} // namespace

int32_t RunProduction(const std::string& folder)
{
    int32_t code = TOVAK_STOP_RESULT_WRITE;
    try {
        code = Run(folder);
    } catch (...) {
        code = TOVAK_STOP_RESULT_WRITE;
    }
    if (code != TOVAK_OK) {
        RemoveResults(folder);
    }
    return code;
}

} // namespace tovaklib

extern "C" int32_t tovakrun(const char* appPath, int32_t appPathLength)
{
    return enginecommon::ReturnCodeCatchingAll<int32_t>(TOVAK_STOP_RESULT_WRITE, [&] {
        std::string folder;
        if (appPath != nullptr && appPathLength > 0) {
            folder.assign(appPath, static_cast<std::size_t>(appPathLength));
        }
        while (!folder.empty() && folder.back() == ' ') {
            folder.pop_back();
        }
        return tovaklib::RunProduction(folder);
    });
}
