#include "charts/ChartBuilder.h"

#include <QChart>

namespace fumis::charts {

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kKilowattsPerBtuPerSecond = 1.05505585;

} // namespace

double HeatRelease(double btuPerSecond, HeatUnit unit)
{
    if (unit == HeatUnit::Kilowatts) {
        return btuPerSecond * kKilowattsPerBtuPerSecond;
    }
    return btuPerSecond * kSecondsPerHour / 1.0e6;
}

QString HeatUnitText(HeatUnit unit)
{
    return unit == HeatUnit::Kilowatts ? QStringLiteral("kW") : QStringLiteral("MBtu/h");
}

std::unique_ptr<QChart> BuildChart(
    const ChartSet& charts, ChartKind kind, const ChartOptions& options)
{
    switch (kind) {
    case ChartKind::Production:
        if (!charts.production || charts.production->points.empty()) {
            return nullptr;
        }
        return BuildProductionChart(charts, options.heatUnit);
    case ChartKind::Concentration: {
        const ConcentrationProfile* profile = options.concentration != nullptr
            ? options.concentration
            : PreferredConcentration(charts);
        if (profile == nullptr) {
            return nullptr;
        }
        return BuildConcentrationChart(charts, *profile);
    }
    case ChartKind::Visibility:
        if (!charts.visibility || charts.visibility->receptors.empty()) {
            return nullptr;
        }
        return BuildVisibilityChart(charts);
    case ChartKind::Hourly:
        if (!charts.hourly || charts.hourly->receptors.empty()) {
            return nullptr;
        }
        return BuildHourlyChart(charts);
    }
    return nullptr;
}

QString ChartCaption(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Production:
        return QStringLiteral("Production curve");
    case ChartKind::Concentration:
        return QStringLiteral("Concentration");
    case ChartKind::Visibility:
        return QStringLiteral("Visibility");
    case ChartKind::Hourly:
        return QStringLiteral("Hourly at receptors");
    }
    return {};
}

} // namespace fumis::charts
