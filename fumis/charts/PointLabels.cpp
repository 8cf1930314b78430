#include "charts/PointLabels.h"

#include "charts/ChartStyle.h"

#include <QAbstractSeries>
#include <QBrush>
#include <QChart>
#include <QGraphicsSimpleTextItem>

#include <algorithm>

namespace fumis::charts {

namespace {

constexpr qreal kGapFromPoint = 9.0;
constexpr qreal kMarkerRadius = 7.0;

} // namespace

PointLabels::PointLabels(QChart& chart)
    : QObject(&chart)
    , chart_(chart)
{
    connect(&chart, &QChart::plotAreaChanged, this, &PointLabels::Place);
}

void PointLabels::Add(const QPointF& value, QAbstractSeries* series, const QString& text)
{
    AddLabel(value, series, text, true);
}

void PointLabels::AddLeftOf(const QPointF& value, QAbstractSeries* series, const QString& text)
{
    AddLabel(value, series, text, false);
}

void PointLabels::AddLabel(
    const QPointF& value, QAbstractSeries* series, const QString& text, bool marked)
{
    auto* item = new QGraphicsSimpleTextItem(text, &chart_);
    item->setFont(ChartFont(kLabelPointSize, marked));
    item->setBrush(marked ? QColor(Qt::black) : QColor(0x40, 0x40, 0x40));
    item->setZValue(100);
    labels_.push_back({ value, series, item, marked });
    Place();
}

void PointLabels::Place()
{
    const QRectF plot = chart_.plotArea();
    // The points themselves are kept clear too.
    std::vector<QRectF> placed;
    for (const Label& label : labels_) {
        if (!label.marked) {
            continue;
        }
        const QPointF point = chart_.mapToPosition(label.value, label.series);
        placed.emplace_back(point - QPointF(kMarkerRadius, kMarkerRadius),
            QSizeF(2 * kMarkerRadius, 2 * kMarkerRadius));
    }
    // The labels of points first: they must stay beside their points; names of areas give way.
    std::vector<const Label*> order;
    for (const bool marked : { true, false }) {
        for (const Label& label : labels_) {
            if (label.marked == marked) {
                order.push_back(&label);
            }
        }
    }
    for (const Label* next : order) {
        const Label& label = *next;
        const QPointF point = chart_.mapToPosition(label.value, label.series);
        const QRectF box = label.item->boundingRect();
        // Right of the point, centred on it; at the right edge, to its left instead.
        QPointF topLeft(point.x() + kGapFromPoint, point.y() - box.height() / 2);
        if (!label.marked || topLeft.x() + box.width() > chart_.rect().right()) {
            topLeft.setX(point.x() - kGapFromPoint - box.width());
        }
        topLeft.setY(std::clamp(
            topLeft.y(), plot.top(), std::max(plot.top(), plot.bottom() - box.height())));
        // Try the nearest free line: up one, down one, up two, ...
        const qreal step = box.height() + 1;
        QRectF candidate(topLeft, box.size());
        for (int attempt = 1; attempt < 40; ++attempt) {
            const bool clear = std::none_of(placed.begin(), placed.end(),
                [&](const QRectF& other) { return other.intersects(candidate); });
            if (clear) {
                break;
            }
            if (!label.marked) {
                // The name of an area stays at its height, inside its area: it moves left.
                candidate.moveLeft(topLeft.x() - attempt * (box.width() / 4));
                continue;
            }
            const int lines = (attempt + 1) / 2;
            const qreal shift = (attempt % 2 == 1 ? -1 : 1) * lines * step;
            candidate.moveTopLeft(QPointF(topLeft.x(), topLeft.y() + shift));
        }
        label.item->setPos(candidate.topLeft());
        placed.push_back(candidate);
    }
}

} // namespace fumis::charts
