#pragma once

// Labels beside chart points (the receptors) that move out of each other's way: each label sits
// to the right of its point (to its left at the plot's right edge), and one that would cover a
// point or a label already placed is moved up or down, a line at a time, until it is clear.
// Placed again whenever the plot area changes.

#include <QObject>
#include <QPointF>
#include <QString>

#include <vector>

class QAbstractSeries;
class QChart;
class QGraphicsSimpleTextItem;

namespace fumis::charts {

class PointLabels : public QObject {
    Q_OBJECT
public:
    // Belongs to the chart and places labels on it.
    explicit PointLabels(QChart& chart);

    // A label to the right of a marked point (kept clear of every marked point).
    void Add(const QPointF& value, QAbstractSeries* series, const QString& text);
    // A label ending just left of an unmarked point, in plain weight: names of areas.
    void AddLeftOf(const QPointF& value, QAbstractSeries* series, const QString& text);
    // A marked point without a label of its own (a point of a line) that labels keep clear of.
    void Avoid(const QPointF& value, QAbstractSeries* series);

private:
    void Place();

    struct Label {
        QPointF value;
        QAbstractSeries* series;
        QGraphicsSimpleTextItem* item;
        bool marked; // a point with a marker, placed to its right
    };
    void AddLabel(const QPointF& value, QAbstractSeries* series, const QString& text, bool marked);
    struct Obstacle {
        QPointF value;
        QAbstractSeries* series;
    };
    QChart& chart_;
    std::vector<Label> labels_;
    std::vector<Obstacle> obstacles_;
};

} // namespace fumis::charts
