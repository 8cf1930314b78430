#include "ui/ReportPrinting.h"

#include "ui/ReportWindow.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace fumis::ui {

namespace {

const QString kMarginLine = QStringLiteral("  ");
const QString kEmptyReportLine = QStringLiteral("  ");
const QString kReportIndent = QStringLiteral("    ");

class PainterLineSink final : public PrintedLineSink {
public:
    PainterLineSink(QPrinter& printer, const QFont& font)
        : printer_(printer)
        , painter_(&printer)
    {
        painter_.setFont(font);
        // Six lines to the inch: 60 lines fill ten inches of any common paper.
        linePitch_ = printer.resolution() / 6.0;
        ascent_ = painter_.fontMetrics().ascent();
    }

    void PrintLine(const QString& line) override
    {
        painter_.drawText(QPointF(0, lineIndex_ * linePitch_ + ascent_), line);
        ++lineIndex_;
    }

    void NewPage() override
    {
        printer_.newPage();
        lineIndex_ = 0;
    }

    void EndDocument() override { painter_.end(); }

private:
    QPrinter& printer_;
    QPainter painter_;
    double linePitch_ = 0.0;
    double ascent_ = 0.0;
    int lineIndex_ = 0;
};

} // namespace

QStringList ReportLinesForPrinting(const QString& reportText)
{
    QStringList lines = reportText.split(QLatin1Char('\n'));
    if (lines.constLast().isEmpty()) {
        lines.removeLast(); // the text ended with a line break
    }
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    return lines;
}

QString ExpandTabs(const QString& line)
{
    if (!line.contains(QLatin1Char('\t'))) {
        return line;
    }
    QString expanded;
    for (const QChar character : line) {
        if (character == QLatin1Char('\t')) {
            const auto blanks = kTabWidthColumns - (expanded.size() % kTabWidthColumns);
            expanded.append(QString(blanks, QLatin1Char(' ')));
        } else {
            expanded.append(character);
        }
    }
    return expanded;
}

void PrintReport(const QString& reportText, PrintedLineSink& sink)
{
    const QStringList lines = ReportLinesForPrinting(reportText);
    for (qsizetype first = 0; first < lines.size(); first += kReportLinesPerPage) {
        if (first > 0) {
            sink.NewPage();
        }
        for (int margin = 0; margin < kMarginLinesPerPage; ++margin) {
            sink.PrintLine(kMarginLine);
        }
        const qsizetype end = std::min<qsizetype>(first + kReportLinesPerPage, lines.size());
        for (qsizetype index = first; index < end; ++index) {
            const QString& line = lines.at(index);
            sink.PrintLine(line.isEmpty() ? kEmptyReportLine : kReportIndent + ExpandTabs(line));
        }
    }
    sink.EndDocument();
}

double PrintedPointSize(double longestLineWidth, double printableWidth)
{
    if (longestLineWidth <= printableWidth || longestLineWidth <= 0.0) {
        return kPrintedPointSize;
    }
    return kPrintedPointSize * printableWidth / longestLineWidth;
}

QFont PrintedReportFont(const QString& reportText, QPaintDevice& device, double printableWidth)
{
    const QStringList lines = ReportLinesForPrinting(reportText);
    const auto widestLine = [&lines, &device](const QFont& font) {
        const QFontMetricsF metrics(font, &device);
        double widest = 0.0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(kReportIndent + ExpandTabs(line)));
        }
        return widest;
    };
    QFont font = ReportWindow::ReportFont();
    font.setPointSizeF(kPrintedPointSize);
    font.setPointSizeF(PrintedPointSize(widestLine(font), printableWidth));
    // Glyph widths do not scale exactly with the size: step down until every line fits.
    while (font.pointSizeF() > 1.0 && widestLine(font) > printableWidth) {
        font.setPointSizeF(font.pointSizeF() * 0.98);
    }
    return font;
}

void PrintReportOnPrinter(const QString& reportText, QPrinter& printer)
{
    const double printableWidth
        = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    PainterLineSink sink(printer, PrintedReportFont(reportText, printer, printableWidth));
    PrintReport(reportText, sink);
}

} // namespace fumis::ui
