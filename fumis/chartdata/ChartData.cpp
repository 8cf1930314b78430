#include "chartdata/ChartData.h"

namespace fumis::charts {

std::vector<ChartKind> AvailableCharts(const ChartSet& charts)
{
    std::vector<ChartKind> kinds;
    if (charts.production && !charts.production->points.empty()) {
        kinds.push_back(ChartKind::Production);
    }
    if (PreferredConcentration(charts) != nullptr) {
        kinds.push_back(ChartKind::Concentration);
    }
    if (charts.visibility && !charts.visibility->receptors.empty()) {
        kinds.push_back(ChartKind::Visibility);
    }
    if (charts.hourly && !charts.hourly->receptors.empty()) {
        kinds.push_back(ChartKind::Hourly);
    }
    return kinds;
}

std::string ChartFileSuffix(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Production:
        return "production";
    case ChartKind::Concentration:
        return "concentration";
    case ChartKind::Visibility:
        return "visibility";
    case ChartKind::Hourly:
        return "hourly";
    }
    return "chart";
}

std::string PollutantName(Pollutant pollutant)
{
    switch (pollutant) {
    case Pollutant::TSP:
        return "TSP";
    case Pollutant::PM10:
        return "PM-10";
    case Pollutant::PM25:
        return "PM-2.5";
    }
    return {};
}

const ConcentrationProfile* PreferredConcentration(const ChartSet& charts)
{
    const ConcentrationProfile* best = nullptr;
    int bestRank = 0;
    for (const ConcentrationProfile& profile : charts.concentrations) {
        // Fine particles against the national level say most about health; a local standard
        // was chosen on purpose; the coarser measures follow.
        int rank = 1;
        if (profile.pollutant == Pollutant::PM25 && !profile.localStandard) {
            rank = 4;
        } else if (profile.localStandard) {
            rank = 3;
        } else if (profile.pollutant == Pollutant::PM10) {
            rank = 2;
        }
        if (rank > bestRank) {
            best = &profile;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace fumis::charts
