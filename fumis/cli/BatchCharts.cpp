#include "cli/BatchCharts.h"

#include "chartdata/ChartLibrary.h"
#include "chartdata/ChartSetReader.h"

#include <sstream>

namespace fumis::cli {

ChartsWritten WriteScenarioCharts(const ScenarioRecord& record,
    const std::filesystem::path& engineFolder, const std::filesystem::path& dataFolder,
    const std::filesystem::path& workFolder, const std::filesystem::path& chartFolder,
    const std::string& baseName)
{
    ChartsWritten result;
    const charts::ChartSet chartSet = charts::ReadChartSet(record, workFolder, dataFolder);
    for (const std::string& problem : chartSet.problems) {
        result.messages.push_back("chart data: " + problem);
    }
    if (charts::AvailableCharts(chartSet).empty()) {
        return result;
    }
    const charts::ChartFilesOutcome outcome
        = charts::WriteChartFiles(engineFolder, chartSet, chartFolder, baseName);
    if (!outcome.message.empty()) {
        result.ok = false;
        std::istringstream lines(outcome.message);
        for (std::string line; std::getline(lines, line);) {
            result.messages.push_back(line);
        }
    }
    return result;
}

} // namespace fumis::cli
