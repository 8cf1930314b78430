#pragma once

// Builds each chart of a run from its data: the production curve, the worst 24-hour
// concentration and the lowest visual range against distance, and the hourly concentrations at
// the receptors. The charts only draw what the run's files hold.

#include "chartdata/ChartData.h"
#include "charts/ChartsApi.h"

#include <QString>

#include <memory>

#include <QChart>

namespace fumis::charts {

enum class HeatUnit { MBtuPerHour, Kilowatts };

struct ChartOptions {
    HeatUnit heatUnit = HeatUnit::MBtuPerHour;
    // Which of the set's concentration profiles the concentration chart shows; none: the
    // preferred one (PreferredConcentration).
    const ConcentrationProfile* concentration = nullptr;
};

// Heat release in the chosen unit from BTU per second.
FUMIS_CHARTS_API double HeatRelease(double btuPerSecond, HeatUnit unit);
FUMIS_CHARTS_API QString HeatUnitText(HeatUnit unit);

// The chart, or null when the set has no data for it.
FUMIS_CHARTS_API std::unique_ptr<QChart> BuildChart(
    const ChartSet& charts, ChartKind kind, const ChartOptions& options = {});

// The tab title of a chart: "Production curve", "Concentration", "Visibility", "Hourly".
FUMIS_CHARTS_API QString ChartCaption(ChartKind kind);

std::unique_ptr<QChart> BuildProductionChart(const ChartSet& charts, HeatUnit heatUnit);
std::unique_ptr<QChart> BuildConcentrationChart(
    const ChartSet& charts, const ConcentrationProfile& profile);
std::unique_ptr<QChart> BuildVisibilityChart(const ChartSet& charts);
std::unique_ptr<QChart> BuildHourlyChart(const ChartSet& charts);

} // namespace fumis::charts
