// The library's entry for programs without Qt: the batch program loads the library only when
// it is asked for charts and calls this once per scenario. Qt is started here, on the offscreen
// platform, so no display is needed.

#include "chartdata/ChartLibrary.h"
#include "charts/ChartBuilder.h"
#include "charts/ChartRendering.h"
#include "charts/ChartsApi.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <exception>

namespace fumis::charts {

namespace {

// A program without Qt has no application object; one is made for the rest of the process on
// the offscreen platform. It is never destroyed: Qt cannot be started twice in one process.
QString StartQtIfNeeded()
{
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fumis-charts";
        static char* argv[] = { name, nullptr };
        new QApplication(argc, argv); // NOLINT: kept for the life of the process
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return QStringLiteral("Charts need a widget application; this program has another kind.");
    }
    return {};
}

void CopyMessage(const QString& text, char* message, int capacity)
{
    if (message == nullptr || capacity <= 0) {
        return;
    }
    const QByteArray bytes = text.toUtf8();
    const auto length = std::min<std::size_t>(
        static_cast<std::size_t>(bytes.size()), static_cast<std::size_t>(capacity) - 1);
    std::memcpy(message, bytes.constData(), length);
    message[length] = '\0';
}

} // namespace

} // namespace fumis::charts

extern "C" FUMIS_CHARTS_API int fumis_write_charts(int layoutVersion,
    const fumis::charts::ChartSet* charts, const char* folder, const char* baseName, char* message,
    int messageCapacity)
{
    using namespace fumis::charts;
    CopyMessage({}, message, messageCapacity);
    if (layoutVersion != kChartSetLayoutVersion || charts == nullptr || folder == nullptr
        || baseName == nullptr) {
        CopyMessage(QStringLiteral("The chart library does not match this program; reinstall."),
            message, messageCapacity);
        return -1;
    }
    try {
        if (const QString failure = StartQtIfNeeded(); !failure.isEmpty()) {
            CopyMessage(failure, message, messageCapacity);
            return -1;
        }
        const QDir target(QString::fromLocal8Bit(folder));
        const QString base = QString::fromLocal8Bit(baseName);
        QStringList problems;
        int written = 0;
        for (const ChartKind kind : AvailableCharts(*charts)) {
            const QString stem
                = base + QLatin1Char('-') + QString::fromStdString(ChartFileSuffix(kind));
            QString error;
            if (SaveChartPng(BuildChart(*charts, kind),
                    target.filePath(stem + QStringLiteral(".png")), error)) {
                ++written;
            } else {
                problems << error;
            }
            if (SaveChartSvg(BuildChart(*charts, kind),
                    target.filePath(stem + QStringLiteral(".svg")), error)) {
                ++written;
            } else {
                problems << error;
            }
        }
        CopyMessage(problems.join(QLatin1Char('\n')), message, messageCapacity);
        return written;
    } catch (const std::exception& e) {
        CopyMessage(QStringLiteral("The charts could not be drawn: %1")
                        .arg(QString::fromLocal8Bit(e.what())),
            message, messageCapacity);
    } catch (...) {
        CopyMessage(QStringLiteral("The charts could not be drawn."), message, messageCapacity);
    }
    return -1;
}
