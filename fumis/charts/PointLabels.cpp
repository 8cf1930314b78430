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

void PointLabels::Avoid(const QPointF& value, QAbstractSeries* series)
{
    obstacles_.push_back({ value, series });
    Place();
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
    const auto keepClear = [&](const QPointF& value, QAbstractSeries* series) {
        const QPointF point = chart_.mapToPosition(value, series);
        placed.emplace_back(point - QPointF(kMarkerRadius, kMarkerRadius),
            QSizeF(2 * kMarkerRadius, 2 * kMarkerRadius));
    };
    for (const Label& label : labels_) {
        if (label.marked) {
            keepClear(label.value, label.series);
        }
    }
    for (const Obstacle& obstacle : obstacles_) {
        keepClear(obstacle.value, obstacle.series);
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
        const qreal centredTop = std::clamp(point.y() - box.height() / 2, plot.top(),
            std::max(plot.top(), plot.bottom() - box.height()));
        const QRectF right(QPointF(point.x() + kGapFromPoint, centredTop), box.size());
        const QRectF left(QPointF(point.x() - kGapFromPoint - box.width(), centredTop), box.size());
        const auto clear = [&](const QRectF& candidate) {
            return std::none_of(placed.begin(), placed.end(),
                [&](const QRectF& other) { return other.intersects(candidate); });
        };
        QRectF chosen = left;
        if (!label.marked) {
            // The name of an area stays at its height, inside its area: it moves left.
            for (int attempt = 1; attempt < 40 && !clear(chosen); ++attempt) {
                chosen.moveLeft(left.left() - attempt * (box.width() / 4));
            }
        } else {
            // Beside the point, right first (left when the right runs past the plot, where the
            // legend may be); else the nearest free line: up one, down one, up two, ...
            std::vector<QRectF> sides;
            if (right.right() <= plot.right()) {
                sides.push_back(right);
            }
            if (left.left() >= plot.left()) {
                sides.push_back(left);
            }
            if (sides.empty()) {
                sides.push_back(right);
            }
            chosen = sides.front();
            const qreal step = box.height() + 1;
            bool found = false;
            for (int attempt = 0; attempt < 40 && !found; ++attempt) {
                const int lines = (attempt + 1) / 2;
                const qreal shift = (attempt % 2 == 1 ? -1 : 1) * lines * step;
                for (const QRectF& side : sides) {
                    const QRectF candidate = side.translated(0, shift);
                    if (clear(candidate)) {
                        chosen = candidate;
                        found = true;
                        break;
                    }
                }
            }
        }
        label.item->setPos(chosen.topLeft());
        placed.push_back(chosen);
    }
}

} // namespace fumis::charts
