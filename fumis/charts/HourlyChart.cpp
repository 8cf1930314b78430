// The hourly concentrations at the receptors: each receptor's worst 1-hour average in every
// clock hour of the burn, drawn as steps because each value holds for its whole hour.

#include "charts/ChartBuilder.h"
#include "charts/ChartStyle.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace fumis::charts {

namespace {

constexpr double kMinutesPerHour = 60.0;

} // namespace

std::unique_ptr<QChart> BuildHourlyChart(const ChartSet& charts)
{
    const HourlyConcentrations& hourly = *charts.hourly;
    auto chart = std::make_unique<QChart>();
    QString subtitle
        = QStringLiteral("Worst 1-hour average in each clock hour, over the weather range");
    if (const QString date = BurnDateText(charts); !date.isEmpty()) {
        subtitle += QStringLiteral(" · ") + date;
    }
    StyleChart(*chart, QStringLiteral("%1: hourly PM-2.5 at the receptors").arg(BurnTitle(charts)),
        subtitle);

    auto* time = new QCategoryAxis;
    StyleAxis(*time, QStringLiteral("Clock time (start of each hour)"));
    auto* concentration = new QValueAxis;
    StyleAxis(*concentration, QStringLiteral("1-hour average PM-2.5 (µg/m³)"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(concentration, Qt::AlignLeft);

    double first = std::numeric_limits<double>::max();
    double last = 0.0;
    double top = 0.0;
    int style = 0;
    for (const HourlySeries& receptor : hourly.receptors) {
        auto* series = new QLineSeries;
        series->setName(QString::fromStdString(receptor.receptor).trimmed());
        series->setPen(SeriesPen(style++));
        for (std::size_t i = 0; i < receptor.hourStartMinutes.size(); ++i) {
            const double start = receptor.hourStartMinutes[i];
            const double value = receptor.concentration_ug_m3[i];
            series->append(start, value);
            series->append(start + kMinutesPerHour, value);
            first = std::min(first, start);
            last = std::max(last, start + kMinutesPerHour);
            top = std::max(top, value);
        }
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(concentration);
    }
    if (top <= 0) {
        // Say it in words: a flat line at zero is easily taken for a missing chart.
        chart->setTitle(chart->title().replace(QStringLiteral("</span>"),
            QStringLiteral("<br>No smoke reaches any receptor in any hour</span>")));
    }
    concentration->setRange(0.0, top > 0 ? top * 1.1 : 1.0);
    concentration->applyNiceNumbers();
    concentration->setLabelFormat(top >= 10 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    SetClockAxis(*time, first, last);
    return chart;
}

} // namespace fumis::charts
