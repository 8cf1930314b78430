#pragma once

// Printing the report: a top margin of 6 lines on each page, then up to 54 report lines, each
// indented by four blanks; lines are neither wrapped nor shortened. The layout is computed
// here and drawn by a sink, so the page layout can be checked without a printer.

#include <QString>
#include <QStringList>

class QFont;
class QPaintDevice;
class QPrinter;

namespace fumis::ui {

inline constexpr int kPrintedLinesPerPage = 60;
inline constexpr int kMarginLinesPerPage = 6;
inline constexpr int kReportLinesPerPage = kPrintedLinesPerPage - kMarginLinesPerPage;
inline constexpr int kTabWidthColumns = 8;

class PrintedLineSink {
public:
    virtual ~PrintedLineSink() = default;
    virtual void PrintLine(const QString& line) = 0;
    virtual void NewPage() = 0;
    virtual void EndDocument() = 0;
};

// The report's lines as printed: split at line breaks (a CR before the LF is no part of the
// line); a last line without a line break is printed too, so an edit at the end is not lost.
QStringList ReportLinesForPrinting(const QString& reportText);

// Tabs become blanks up to the next tab stop, as the fixed-pitch page shows them.
QString ExpandTabs(const QString& line);

void PrintReport(const QString& reportText, PrintedLineSink& sink);

inline constexpr double kPrintedPointSize = 12.0;

// The printed font's size: 12 points, or smaller in proportion when the longest printed line
// (measured at 12 points) is wider than the printable width, so that every column is on the
// page.
double PrintedPointSize(double longestLineWidth, double printableWidth);

// The report font for printing this report on the device: "Courier New" (or the system's
// fixed-pitch font) at PrintedPointSize, so the longest printed line fits `printableWidth`
// (in the device's pixels).
QFont PrintedReportFont(const QString& reportText, QPaintDevice& device, double printableWidth);

// Draws the report on the printer in that font at six lines to the inch.
void PrintReportOnPrinter(const QString& reportText, QPrinter& printer);

} // namespace fumis::ui
