// The production curve: the whole burn's PM-2.5, PM-10 and TSP emission rates (left axis) and
// heat release (right axis) against clock time, the ignition periods shaded behind them.

#include "charts/ChartBuilder.h"
#include "charts/ChartStyle.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace fumis::charts {

namespace {

QLineSeries* RateSeries(const ProductionCurve& curve, double clockStart, const QString& name,
    double ProductionPoint::*rate, int style)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(SeriesPen(style));
    for (const ProductionPoint& point : curve.points) {
        series->append(clockStart + point.minutesSinceIgnition, point.*rate);
    }
    return series;
}

QString ClockText(double minutesAfterMidnight)
{
    const int whole = static_cast<int>(minutesAfterMidnight) % (24 * 60);
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

std::unique_ptr<QChart> BuildProductionChart(const ChartSet& charts, HeatUnit heatUnit)
{
    const ProductionCurve& curve = *charts.production;
    const double clockStart = curve.firstIgnitionClockMinute;
    auto chart = std::make_unique<QChart>();
    QString subtitle
        = QStringLiteral("Whole burn, first ignition at %1").arg(ClockText(clockStart));
    if (const QString date = BurnDateText(charts); !date.isEmpty()) {
        subtitle += QStringLiteral(" · ") + date;
    }
    if (curve.rowsTooWide > 0) {
        subtitle
            += QStringLiteral(" · %1 rows too large for the table left out").arg(curve.rowsTooWide);
    }
    StyleChart(*chart,
        QStringLiteral("%1: smoke production (PM-2.5, PM-10, TSP) and heat release")
            .arg(BurnTitle(charts)),
        subtitle);

    auto* time = new QCategoryAxis;
    StyleAxis(*time, QStringLiteral("Clock time"));
    auto* rates = new QValueAxis;
    StyleAxis(*rates, QStringLiteral("Emission rate (g/s)"));
    rates->setLabelFormat(QStringLiteral("%.0f"));
    auto* heat = new QValueAxis;
    StyleAxis(*heat, QStringLiteral("Heat release (%1)").arg(HeatUnitText(heatUnit)));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(rates, Qt::AlignLeft);
    chart->addAxis(heat, Qt::AlignRight);

    double topRate = 0.0;
    double topHeat = 0.0;
    double lastMinute = 0.0;
    for (const ProductionPoint& point : curve.points) {
        topRate = std::max({ topRate, point.pm25_g_s, point.pm10_g_s, point.tsp_g_s });
        topHeat = std::max(topHeat, HeatRelease(point.heatRelease_btu_s, heatUnit));
        lastMinute = std::max(lastMinute, point.minutesSinceIgnition);
    }
    for (const IgnitionSpan& span : curve.ignitionPeriods) {
        lastMinute = std::max(lastMinute, span.endMinute);
    }
    rates->setRange(0.0, topRate > 0 ? topRate * 1.08 : 1.0);
    rates->applyNiceNumbers();
    heat->setRange(0.0, topHeat > 0 ? topHeat * 1.08 : 1.0);
    heat->applyNiceNumbers();
    // Both value axes get the same number of grid lines so the heat release labels sit on the
    // emission rate grid.
    heat->setTickCount(rates->tickCount());
    heat->setLabelFormat(heat->max() >= 100 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    SetClockAxis(*time, clockStart, clockStart + lastMinute);

    // All periods in one area series (its top steps down to 0 between them), so that the
    // legend has a single entry for them and no hidden ones that take its room.
    if (!curve.ignitionPeriods.empty()) {
        auto* top = new QLineSeries;
        for (const IgnitionSpan& span : curve.ignitionPeriods) {
            const double start = clockStart + span.startMinute;
            const double end = clockStart + span.endMinute;
            top->append(start, 0.0);
            top->append(start, rates->max());
            top->append(end, rates->max());
            top->append(end, 0.0);
        }
        auto* shade = new QAreaSeries(top);
        shade->setName(QStringLiteral("Ignition periods"));
        shade->setBrush(kIgnitionShade);
        shade->setPen(Qt::NoPen);
        chart->addSeries(shade);
        shade->attachAxis(time);
        shade->attachAxis(rates);
        for (QLegendMarker* marker : chart->legend()->markers(shade)) {
            marker->setShape(QLegend::MarkerShapeRectangle);
        }
    }

    const struct {
        const char* name;
        double ProductionPoint::*rate;
    } pollutants[] = {
        { "PM-2.5 (g/s)", &ProductionPoint::pm25_g_s },
        { "PM-10 (g/s)", &ProductionPoint::pm10_g_s },
        { "TSP (g/s)", &ProductionPoint::tsp_g_s },
    };
    int style = 0;
    for (const auto& pollutant : pollutants) {
        QLineSeries* series = RateSeries(
            curve, clockStart, QString::fromLatin1(pollutant.name), pollutant.rate, style++);
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(rates);
    }
    auto* heatSeries = new QLineSeries;
    heatSeries->setName(
        QStringLiteral("Heat release (%1, right axis)").arg(HeatUnitText(heatUnit)));
    heatSeries->setPen(SeriesPen(3));
    for (const ProductionPoint& point : curve.points) {
        heatSeries->append(clockStart + point.minutesSinceIgnition,
            HeatRelease(point.heatRelease_btu_s, heatUnit));
    }
    chart->addSeries(heatSeries);
    heatSeries->attachAxis(time);
    heatSeries->attachAxis(heat);
    return chart;
}

} // namespace fumis::charts
