#pragma once

// Labels beside chart points (the receptors) that move out of each other's way: each label sits
// to the right of its point, and one that would cover a label already placed is moved up or
// down, a line at a time, until it is clear. Placed again whenever the plot area changes.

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

    void Add(const QPointF& value, QAbstractSeries* series, const QString& text);

private:
    void Place();

    struct Label {
        QPointF value;
        QAbstractSeries* series;
        QGraphicsSimpleTextItem* item;
    };
    QChart& chart_;
    std::vector<Label> labels_;
};

} // namespace fumis::charts
