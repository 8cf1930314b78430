#include "ui/ProgramStart.h"

#include "ui/ReportWindow.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include <algorithm>
#include <clocale>

namespace fumis::ui {

namespace {

constexpr QSize kSmallestMainWindow(800, 600);
// The widest and tallest input windows in twips (the classic and new burn windows).
constexpr int kWidestInputWindowTwips = 7404;
constexpr int kTallestInputWindowTwips = 5160;
constexpr int kReportColumns = 80;
const QString kGeometryKey = QStringLiteral("MainWindow/geometry");

QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("Fumis"), QStringLiteral("Fumis"));
}

QRect AvailableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

} // namespace

void PrepareProcessLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

QRect FirstMainWindowGeometry(const QRect& available, QSize needed, QPoint offset)
{
    const QSize wanted = needed.expandedTo(kSmallestMainWindow).boundedTo(available.size());
    // Near the top left, as the program always opened, but inside the available area.
    const int left
        = available.left() + std::max(0, std::min(offset.x(), available.width() - wanted.width()));
    const int top
        = available.top() + std::max(0, std::min(offset.y(), available.height() - wanted.height()));
    return { QPoint(left, top), wanted };
}

QSize MainWindowNeeds(const QMainWindow& window)
{
    const QFontMetrics report(ReportWindow::ReportFont());
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int reportWidth
        = report.horizontalAdvance(QString(kReportColumns + 2, QLatin1Char('M'))) + scrollBar + 16;
    const int inputWidth = TwipsToPixels(window, kWidestInputWindowTwips);
    const int menuHeight = window.menuBar() != nullptr ? window.menuBar()->sizeHint().height() : 0;
    return { std::max(reportWidth, inputWidth),
        TwipsToPixels(window, kTallestInputWindowTwips) + menuHeight };
}

void RestoreMainWindowPlacement(QMainWindow& window)
{
    const QRect available = AvailableArea(window);
    const QByteArray saved = ProgramSettings().value(kGeometryKey).toByteArray();
    if (!saved.isEmpty() && window.restoreGeometry(saved)) {
        // A place saved on another screen is brought inside this one.
        QRect placed = window.geometry();
        placed.setSize(placed.size().boundedTo(available.size()));
        placed.moveLeft(std::clamp(placed.left(), available.left(),
            available.left() + available.width() - placed.width()));
        placed.moveTop(std::clamp(
            placed.top(), available.top(), available.top() + available.height() - placed.height()));
        window.setGeometry(placed);
        return;
    }
    window.setGeometry(FirstMainWindowGeometry(available, MainWindowNeeds(window),
        QPoint(TwipsToPixels(window, 60), TwipsToPixels(window, 504))));
}

void SaveMainWindowPlacement(const QMainWindow& window)
{
    ProgramSettings().setValue(kGeometryKey, window.saveGeometry());
}

} // namespace fumis::ui
