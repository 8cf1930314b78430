#include "charts/ChartStyle.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace fumis::charts {

namespace {

// Okabe and Ito's colour-blind-safe set, darkest first so lines stay visible on white.
const std::array<QColor, 6> kPalette { {
    QColor(0x00, 0x72, 0xB2), // blue
    QColor(0xD5, 0x5E, 0x00), // vermillion
    QColor(0x00, 0x9E, 0x73), // bluish green
    QColor(0x00, 0x00, 0x00), // black
    QColor(0xCC, 0x79, 0xA7), // reddish purple
    QColor(0xE6, 0x9F, 0x00), // orange
} };

const std::array<Qt::PenStyle, 5> kDashes { { Qt::SolidLine, Qt::DashLine, Qt::DotLine,
    Qt::DashDotLine, Qt::DashDotDotLine } };

constexpr qreal kLineWidth = 2.5;
constexpr int kMinutesPerDay = 24 * 60;

} // namespace

QColor SeriesColour(int index)
{
    return kPalette[static_cast<std::size_t>(index) % kPalette.size()];
}

QPen SeriesPen(int index)
{
    QPen pen(SeriesColour(index));
    pen.setWidthF(kLineWidth);
    pen.setStyle(kDashes[static_cast<std::size_t>(index) % kDashes.size()]);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QFont ChartFont(int pointSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void StyleChart(QChart& chart, const QString& title, const QString& subtitle)
{
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundRoundness(0);
    chart.setMargins(QMargins(12, 8, 40, 8)); // room for the last clock label
    chart.setTitleFont(ChartFont(kTitlePointSize, true));
    chart.setTitle(QStringLiteral("<div align=\"center\"><b>%1</b><br>"
                                  "<span style=\"font-size:%2pt; font-weight:normal\">%3</span>"
                                  "</div>")
                       .arg(title.toHtmlEscaped())
                       .arg(kSubtitlePointSize)
                       .arg(subtitle.toHtmlEscaped()));
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setFont(ChartFont(kLabelPointSize));
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

void StyleAxis(QAbstractAxis& axis, const QString& title)
{
    axis.setTitleText(title);
    axis.setTitleFont(ChartFont(kAxisTitlePointSize, true));
    axis.setLabelsFont(ChartFont(kLabelPointSize));
    axis.setGridLineColor(QColor(0xD0, 0xD0, 0xD0));
    axis.setMinorGridLineColor(QColor(0xEC, 0xEC, 0xEC));
}

QString BurnDateText(const ChartSet& charts)
{
    if (charts.burnDate.empty()) {
        return {};
    }
    return QStringLiteral("Burn date %1").arg(QString::fromStdString(charts.burnDate));
}

QString BurnTitle(const ChartSet& charts)
{
    const QString name = QString::fromStdString(charts.burnName).trimmed();
    return name.isEmpty() ? QStringLiteral("Unnamed burn") : name;
}

QString StandardText(const ConcentrationProfile& profile)
{
    return QStringLiteral("%1 standard %2 µg/m³ (24-hour, %3)")
        .arg(QString::fromStdString(PollutantName(profile.pollutant)))
        .arg(NumberText(profile.standard_ug_m3, 4))
        .arg(profile.localStandard ? QStringLiteral("local") : QStringLiteral("national"));
}

QString StandardsText(const ChartSet& charts)
{
    QStringList parts;
    for (const ConcentrationProfile& profile : charts.concentrations) {
        parts << StandardText(profile);
    }
    return parts.join(QStringLiteral("; "));
}

void SetClockAxis(QCategoryAxis& axis, double firstMinute, double lastMinute)
{
    const double span = std::max(lastMinute - firstMinute, 1.0);
    double step = 30;
    for (const double candidate : { 60.0, 120.0, 180.0, 360.0 }) {
        if (span / step > 10) {
            step = candidate;
        }
    }
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis.setRange(firstMinute, lastMinute);
    axis.setStartValue(firstMinute);
    for (double minute = std::ceil(firstMinute / step) * step; minute <= lastMinute;
         minute += step) {
        const int whole = static_cast<int>(std::lround(minute));
        const int day = whole / kMinutesPerDay;
        const int ofDay = whole % kMinutesPerDay;
        QString label = QStringLiteral("%1:%2")
                            .arg(ofDay / 60, 2, 10, QLatin1Char('0'))
                            .arg(ofDay % 60, 2, 10, QLatin1Char('0'));
        if (day > 0) {
            label += QStringLiteral(" +%1d").arg(day);
        }
        axis.append(label, minute);
    }
}

QString NumberText(double value, int significant)
{
    // Whole numbers too long for the digits are written out rather than in exponent form.
    if (std::abs(value) >= std::pow(10.0, significant)) {
        return QString::number(std::round(value), 'f', 0);
    }
    return QString::number(value, 'g', significant);
}

void HideFromLegend(QChart& chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart.legend()->markers(series)) {
        marker->setVisible(false);
    }
}

} // namespace fumis::charts
