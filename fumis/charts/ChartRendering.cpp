#include "charts/ChartRendering.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

namespace fumis::charts {

namespace {

bool Commit(QSaveFile& file, QString& error)
{
    if (!file.commit()) {
        error = QStringLiteral("%1 could not be written: %2")
                    .arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

} // namespace

void PaintChart(
    std::unique_ptr<QChart> chart, QPainter& painter, const QRectF& target, QSize layoutSize)
{
    QGraphicsScene scene;
    QChart* laidOut = chart.release();
    scene.addItem(laidOut); // the scene owns the chart from here
    const QRectF area(QPointF(0, 0), QSizeF(layoutSize));
    scene.setSceneRect(area);
    laidOut->setGeometry(area);
    // The chart lays itself out when its posted layout request is handled.
    QCoreApplication::sendPostedEvents();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, target, area, Qt::IgnoreAspectRatio);
    painter.restore();
}

QImage RenderChartImage(std::unique_ptr<QChart> chart, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(std::move(chart), painter, QRectF(QPointF(0, 0), QSizeF(size)), size);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

bool SaveChartPng(std::unique_ptr<QChart> chart, const QString& path, QString& error)
{
    const QImage image = RenderChartImage(std::move(chart));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG")) {
        error = QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return Commit(file, error);
}

bool SaveChartSvg(std::unique_ptr<QChart> chart, const QString& path, QString& error)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(kSavedChartSize);
        generator.setViewBox(QRect(QPoint(0, 0), kSavedChartSize));
        generator.setTitle(chart->title().remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
        QPainter painter(&generator);
        painter.fillRect(QRect(QPoint(0, 0), kSavedChartSize), Qt::white);
        PaintChart(std::move(chart), painter, QRectF(QPointF(0, 0), QSizeF(kSavedChartSize)),
            kSavedChartSize);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size()) {
        error = QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return Commit(file, error);
}

} // namespace fumis::charts
