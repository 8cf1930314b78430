#include "ui/ReportPrinting.h"

#include "ui/ReportWindow.h"

#include <QPainter>
#include <QPrinter>

namespace fumis::ui {

namespace {

const QString kMarginLine = QStringLiteral("  ");
const QString kEmptyReportLine = QStringLiteral("  ");
const QString kReportIndent = QStringLiteral("    ");

class PainterLineSink final : public PrintedLineSink {
public:
    PainterLineSink(QPrinter& printer, const std::function<void(QPainter&)>& afterReport)
        : printer_(printer)
        , painter_(&printer)
        , afterReport_(afterReport)
    {
        QFont font = ReportWindow::ReportFont();
        font.setPointSize(12);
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

    void EndDocument() override
    {
        if (afterReport_) {
            afterReport_(painter_);
        }
        painter_.end();
    }

private:
    QPrinter& printer_;
    QPainter painter_;
    const std::function<void(QPainter&)>& afterReport_;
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

void PrintReportOnPrinter(
    const QString& reportText, QPrinter& printer, const std::function<void(QPainter&)>& afterReport)
{
    PainterLineSink sink(printer, afterReport);
    PrintReport(reportText, sink);
}

} // namespace fumis::ui
