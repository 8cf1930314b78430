#include "charts/ChartPrinting.h"

#include "charts/ChartBuilder.h"
#include "charts/ChartRendering.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace fumis::charts {

int PrintCharts(const ChartSet& charts, QPrinter& printer, QPainter& painter)
{
    int printed = 0;
    for (const ChartKind kind : AvailableCharts(charts)) {
        std::unique_ptr<QChart> chart = BuildChart(charts, kind);
        if (!chart) {
            continue;
        }
        printer.newPage();
        // The page in device pixels; the chart keeps the saved pictures' proportions.
        const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
        const qreal width = page.width();
        const qreal height
            = std::min(page.height(), width * kSavedChartSize.height() / kSavedChartSize.width());
        PaintChart(std::move(chart), painter, QRectF(0, 0, width, height), kSavedChartSize);
        ++printed;
    }
    return printed;
}

} // namespace fumis::charts
