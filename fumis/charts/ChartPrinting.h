#pragma once

// Printing the charts of a run after the report: each chart on a page of its own, across the
// page's width.

#include "chartdata/ChartData.h"
#include "charts/ChartsApi.h"

class QPainter;
class QPrinter;

namespace fumis::charts {

// Starts a new page for each chart and draws it; `painter` is already painting on `printer`
// (after the report's last page). Returns the number of charts printed.
FUMIS_CHARTS_API int PrintCharts(const ChartSet& charts, QPrinter& printer, QPainter& painter);

} // namespace fumis::charts
