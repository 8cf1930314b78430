#pragma once

// Drawing a chart off the screen: into a picture of a given size, a PNG or SVG file, the
// clipboard, or a rectangle of a printed page. Each takes the chart and draws it alone, at the
// size asked for, whatever window it may also be shown in.

#include "charts/ChartsApi.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

#include <QChart>
class QPainter;
class QRectF;

namespace fumis::charts {

// Saved charts: wide enough for every label; 96 dots to the inch, so 10 points are 13 pixels.
inline constexpr QSize kSavedChartSize { 1200, 720 };

FUMIS_CHARTS_API QImage RenderChartImage(
    std::unique_ptr<QChart> chart, QSize size = kSavedChartSize);

// Draws the chart laid out at `layoutSize` into `target` of the painter (a page, an SVG).
FUMIS_CHARTS_API void PaintChart(
    std::unique_ptr<QChart> chart, QPainter& painter, const QRectF& target, QSize layoutSize);

// Writes the file whole or not at all; false with the reason in `error` when it cannot.
FUMIS_CHARTS_API bool SaveChartPng(
    std::unique_ptr<QChart> chart, const QString& path, QString& error);
FUMIS_CHARTS_API bool SaveChartSvg(
    std::unique_ptr<QChart> chart, const QString& path, QString& error);

} // namespace fumis::charts
