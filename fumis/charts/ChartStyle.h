#pragma once

// One look for every chart: a palette that stays apart for colour-blind readers (the
// Okabe-Ito colours) and in greyscale print (each line also has its own dash pattern), fonts
// large enough to read in a saved picture, and a two-line title: what is shown for which burn,
// then the standard and the burn date.

#include "chartdata/ChartData.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

class QAbstractAxis;
class QAbstractSeries;
class QCategoryAxis;
class QChart;

namespace fumis::charts {

// The i-th line of a chart: colour and dash pattern both change from line to line.
QPen SeriesPen(int index);
QColor SeriesColour(int index);

inline const QColor kStandardColour { 0xD5, 0x5E, 0x00 }; // vermillion
inline const QColor kIgnitionShade { 0x80, 0x80, 0x80, 0x38 };

// Sizes in points; a saved picture is drawn at 96 dots to the inch.
inline constexpr int kTitlePointSize = 16;
inline constexpr int kSubtitlePointSize = 11;
inline constexpr int kAxisTitlePointSize = 11;
inline constexpr int kLabelPointSize = 10;

QFont ChartFont(int pointSize, bool bold = false);

// Title, subtitle, legend, background and margins.
void StyleChart(QChart& chart, const QString& title, const QString& subtitle);
void StyleAxis(QAbstractAxis& axis, const QString& title);

// "Burn date 5/02/2025", or nothing when the burn has no date.
QString BurnDateText(const ChartSet& charts);
// The burn's name, or "Unnamed burn".
QString BurnTitle(const ChartSet& charts);
// "PM-2.5 standard 35 µg/m³ (24-hour, national)"
QString StandardText(const ConcentrationProfile& profile);
// Every standard compared with, joined: for charts that concern them all.
QString StandardsText(const ChartSet& charts);

// A clock-time axis over minutes after midnight of the burn's first day: a label "HH:MM" at
// every round step (half an hour to six hours, by the span), the day count after midnight
// shown as "+1d". Plain minutes, so neither time zones nor clock changes move a point.
void SetClockAxis(QCategoryAxis& axis, double firstMinute, double lastMinute);

// Numbers the way the report writes them: a point, at most `significant` digits.
QString NumberText(double value, int significant = 3);

void HideFromLegend(QChart& chart, QAbstractSeries* series);

} // namespace fumis::charts
