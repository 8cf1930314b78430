// Smoke against distance from the fire, both axes logarithmic: the worst 24-hour concentration
// along the plume axis with the standard and the air quality index bands behind it, and the
// lowest visual range along the plume axis and at the receptors beside the clear-air range. Each
// receptor is a labelled point at its own distance.

#include "charts/ChartBuilder.h"
#include "charts/ChartStyle.h"
#include "charts/PointLabels.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace fumis::charts {

namespace {

// The dispersion model places a receptor closer than 100 m at 100 m.
constexpr double kNearestDistance_mi = 0.0621371;
constexpr double kKilometresPerMile = 1.609344;
// A quarter mile: below it roads may need warnings, as the visibility report says.
constexpr double kRoadWarningRange_km = 0.25 * kKilometresPerMile;

// The index's own colours (green, yellow, orange, red, purple, maroon), faint behind the lines.
const std::array<QColor, 6> kAqiColours { {
    QColor(0, 228, 0, 48),
    QColor(255, 255, 0, 64),
    QColor(255, 126, 0, 52),
    QColor(255, 0, 0, 40),
    QColor(143, 63, 151, 44),
    QColor(126, 0, 35, 44),
} };

double PowerOfTenBelow(double value)
{
    return std::pow(10.0, std::floor(std::log10(value)));
}

double PowerOfTenAbove(double value)
{
    return std::pow(10.0, std::ceil(std::log10(value)));
}

struct Range {
    double low = std::numeric_limits<double>::max();
    double high = 0.0;
    void Take(double value)
    {
        if (value > 0) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    bool Empty() const { return high <= 0; }
};

// The distances a profile's points stand at (plume axis, then receptors), with their values
// taken into `values`; a receptor without a value counts as none.
template <class Profile> std::vector<double> ProfileDistances(const Profile& profile, Range& values)
{
    std::vector<double> distances;
    for (const AxisPoint& point : profile.plumeAxis) {
        distances.push_back(point.distance_mi);
        values.Take(point.value);
    }
    for (const ReceptorValue& receptor : profile.receptors) {
        distances.push_back(receptor.distance_mi);
        values.Take(receptor.value.value_or(0.0));
    }
    return distances;
}

QLogValueAxis* LogAxis(const QString& title, double low, double high)
{
    auto* axis = new QLogValueAxis;
    StyleAxis(*axis, title);
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%g"));
    // A hair wider than the powers of ten, so the end labels are not lost to rounding.
    axis->setRange(low * (1 - 1e-9), high * (1 + 1e-9));
    axis->setMinorTickCount(-1);
    return axis;
}

double PlottedDistance(double distance_mi)
{
    return std::max(distance_mi, kNearestDistance_mi);
}

QLogValueAxis* DistanceAxis(const std::vector<double>& distances)
{
    Range range;
    for (const double distance : distances) {
        range.Take(PlottedDistance(distance));
    }
    // At least 0.1 to 100 miles, so every chart of distance has the same scale.
    const double low = range.Empty() ? 0.1 : std::min(0.1, PowerOfTenBelow(range.low * 0.9));
    const double high = range.Empty() ? 100.0 : std::max(100.0, PowerOfTenAbove(range.high * 1.1));
    return LogAxis(QStringLiteral("Distance from the fire (mi, logarithmic)"), low, high);
}

void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y)
{
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QLineSeries* HorizontalLine(
    const QString& name, double value, double left, double right, const QPen& pen)
{
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPen(pen);
    line->append(left, value);
    line->append(right, value);
    return line;
}

// The worst case at each distance of the plume-axis table, as a line with its points marked;
// values below the axis floor are drawn on it.
QLineSeries* PlumeAxisLine(const QString& name, const std::vector<AxisPoint>& points, double floor)
{
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPen(SeriesPen(0));
    line->setPointsVisible(true);
    for (const AxisPoint& point : points) {
        line->append(PlottedDistance(point.distance_mi), std::max(point.value, floor));
    }
    return line;
}

// Receptor labels keep clear of the line's marked points.
void AvoidPoints(PointLabels& labels, QLineSeries& line)
{
    for (const QPointF& point : line.points()) {
        labels.Avoid(point, &line);
    }
}

// One marker series per receptor, carrying its label; the legend shows one entry per kind of
// marker through an empty series instead.
struct ReceptorMarker {
    QScatterSeries::MarkerShape shape;
    QColor colour;
    QString legend;
};

QScatterSeries* MarkerSeries(const ReceptorMarker& marker)
{
    auto* series = new QScatterSeries;
    series->setMarkerShape(marker.shape);
    series->setMarkerSize(12);
    series->setColor(marker.colour);
    series->setBorderColor(Qt::white);
    series->setName(marker.legend);
    return series;
}

void AddReceptorPoint(QChart& chart, PointLabels& labels, const ReceptorMarker& marker,
    const QString& label, double x, double y, QAbstractAxis* xAxis, QAbstractAxis* yAxis)
{
    QScatterSeries* series = MarkerSeries(marker);
    series->append(x, y);
    Attach(chart, series, xAxis, yAxis);
    HideFromLegend(chart, series);
    labels.Add(QPointF(x, y), series, label);
}

QString ReceptorName(const ReceptorValue& receptor)
{
    QString name = QString::fromStdString(receptor.name).trimmed();
    if (receptor.distance_mi < kNearestDistance_mi) {
        name += QStringLiteral(" (at the fire)");
    }
    return name;
}

// Each band is named inside the plot at its right edge rather than in the legend, so the
// legend keeps to the lines.
void AddAqiBands(QChart& chart, PointLabels& labels, const std::vector<AqiCategory>& categories,
    QLogValueAxis* x, QLogValueAxis* y)
{
    double lower = y->min();
    for (std::size_t i = 0; i < categories.size() && lower < y->max(); ++i) {
        const double upper = std::min(categories[i].upperBound_ug_m3.value_or(y->max()), y->max());
        if (upper > lower) {
            auto* top = new QLineSeries;
            top->append(x->min(), upper);
            top->append(x->max(), upper);
            auto* bottom = new QLineSeries;
            bottom->append(x->min(), lower);
            bottom->append(x->max(), lower);
            auto* band = new QAreaSeries(top, bottom);
            band->setName(QStringLiteral("AQI %1").arg(QString::fromStdString(categories[i].name)));
            band->setBrush(kAqiColours[i % kAqiColours.size()]);
            band->setPen(Qt::NoPen);
            Attach(chart, band, x, y);
            HideFromLegend(chart, band);
            labels.AddLeftOf(QPointF(x->max(), std::sqrt(lower * upper)), band,
                QStringLiteral("AQI %1").arg(QString::fromStdString(categories[i].name)));
        }
        lower = std::max(lower, upper);
    }
}

} // namespace

std::unique_ptr<QChart> BuildConcentrationChart(
    const ChartSet& charts, const ConcentrationProfile& profile)
{
    const QString pollutant = QString::fromStdString(PollutantName(profile.pollutant));
    auto chart = std::make_unique<QChart>();
    QString subtitle = StandardText(profile);
    if (const QString date = BurnDateText(charts); !date.isEmpty()) {
        subtitle += QStringLiteral(" · ") + date;
    }
    StyleChart(*chart,
        QStringLiteral("%1: worst 24-hour %2 against distance").arg(BurnTitle(charts), pollutant),
        subtitle);
    chart->legend()->setAlignment(Qt::AlignRight);

    Range values;
    values.Take(profile.standard_ug_m3);
    const std::vector<double> distances = ProfileDistances(profile, values);
    QLogValueAxis* x = DistanceAxis(distances);
    const double low = std::min(1.0, values.Empty() ? 1.0 : PowerOfTenBelow(values.low));
    const double high = values.Empty() ? 100.0 : PowerOfTenAbove(values.high * 1.5);
    QLogValueAxis* y = LogAxis(
        QStringLiteral("Worst 24-hour average %1 (µg/m³, logarithmic)").arg(pollutant), low, high);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* labels = new PointLabels(*chart);
    if (profile.pollutant == Pollutant::PM25) {
        AddAqiBands(*chart, *labels, charts.aqiCategories, x, y);
    }
    if (!profile.plumeAxis.empty()) {
        QLineSeries* line = PlumeAxisLine(
            QStringLiteral("Worst case directly downwind (plume axis)"), profile.plumeAxis, low);
        Attach(*chart, line, x, y);
        AvoidPoints(*labels, *line);
    }
    QPen standardPen = SeriesPen(1);
    standardPen.setStyle(Qt::DashLine);
    Attach(*chart,
        HorizontalLine(QStringLiteral("%1 standard %2 µg/m³")
                           .arg(pollutant, NumberText(profile.standard_ug_m3, 4)),
            profile.standard_ug_m3, x->min(), x->max(), standardPen),
        x, y);

    const ReceptorMarker below { QScatterSeries::MarkerShapeCircle, QColor(0, 0, 0),
        QStringLiteral("Receptor, at or below the standard") };
    const ReceptorMarker above { QScatterSeries::MarkerShapeRectangle, kStandardColour,
        QStringLiteral("Receptor, above the standard") };
    bool anyBelow = false;
    bool anyAbove = false;
    for (const ReceptorValue& receptor : profile.receptors) {
        const QString name = ReceptorName(receptor);
        if (!receptor.value) {
            continue; // no weather combination of the range reached it
        }
        // Zero: the wind of the range never blows from the fire towards it.
        QString label = *receptor.value > 0
            ? QStringLiteral("%1 %2 µg/m³").arg(name, NumberText(*receptor.value))
            : QStringLiteral("%1: no smoke").arg(name);
        if (!receptor.aqiCategory.empty() && *receptor.value > 0) {
            label += QStringLiteral(" (%1)").arg(QString::fromStdString(receptor.aqiCategory));
        }
        AddReceptorPoint(*chart, *labels, receptor.exceeds ? above : below, label,
            PlottedDistance(receptor.distance_mi), std::max(*receptor.value, low), x, y);
        (receptor.exceeds ? anyAbove : anyBelow) = true;
    }
    for (const auto& [used, marker] :
        { std::pair { anyBelow, below }, std::pair { anyAbove, above } }) {
        if (used) {
            Attach(*chart, MarkerSeries(marker), x, y);
        }
    }
    return chart;
}

std::unique_ptr<QChart> BuildVisibilityChart(const ChartSet& charts)
{
    const VisibilityProfile& profile = *charts.visibility;
    auto chart = std::make_unique<QChart>();
    QString subtitle = profile.plumeAxis.empty()
        ? QStringLiteral("Lowest momentary visual range at each receptor over the weather range")
        : QStringLiteral("Lowest momentary visual range over the weather range, directly "
                         "downwind and at each receptor");
    if (const QString date = BurnDateText(charts); !date.isEmpty()) {
        subtitle += QStringLiteral(" · ") + date;
    }
    StyleChart(*chart,
        QStringLiteral("%1: visual range in smoke (PM-2.5) against distance")
            .arg(BurnTitle(charts)),
        subtitle);
    chart->legend()->setAlignment(Qt::AlignRight);

    Range ranges;
    ranges.Take(profile.clearAirRange_km);
    ranges.Take(kRoadWarningRange_km);
    const std::vector<double> distances = ProfileDistances(profile, ranges);
    QLogValueAxis* x = DistanceAxis(distances);
    QLogValueAxis* y = LogAxis(QStringLiteral("Lowest visual range (km, logarithmic)"),
        PowerOfTenBelow(ranges.low * 0.9), PowerOfTenAbove(ranges.high * 1.1));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* labels = new PointLabels(*chart);
    if (!profile.plumeAxis.empty()) {
        QLineSeries* line = PlumeAxisLine(
            QStringLiteral("Lowest directly downwind (plume axis)"), profile.plumeAxis, y->min());
        Attach(*chart, line, x, y);
        AvoidPoints(*labels, *line);
    }
    QPen clearPen = SeriesPen(2);
    clearPen.setStyle(Qt::DashLine);
    Attach(*chart,
        HorizontalLine(
            QStringLiteral("Clear air, no smoke: %1 km").arg(NumberText(profile.clearAirRange_km)),
            profile.clearAirRange_km, x->min(), x->max(), clearPen),
        x, y);
    QPen warningPen = SeriesPen(1);
    warningPen.setStyle(Qt::DotLine);
    Attach(*chart,
        HorizontalLine(QStringLiteral("1/4 mi (0.4 km): roads may need warnings"),
            kRoadWarningRange_km, x->min(), x->max(), warningPen),
        x, y);

    const ReceptorMarker marker { QScatterSeries::MarkerShapeCircle, QColor(0, 0, 0),
        QStringLiteral("Receptor, lowest visual range") };
    for (const ReceptorValue& receptor : profile.receptors) {
        if (!receptor.value) {
            continue;
        }
        const QString label = QStringLiteral("%1 %2 km (%3 mi)")
                                  .arg(ReceptorName(receptor), NumberText(*receptor.value),
                                      NumberText(*receptor.value / kKilometresPerMile));
        AddReceptorPoint(*chart, *labels, marker, label, PlottedDistance(receptor.distance_mi),
            std::max(*receptor.value, y->min()), x, y);
    }
    Attach(*chart, MarkerSeries(marker), x, y);
    return chart;
}

} // namespace fumis::charts
