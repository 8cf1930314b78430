#pragma once

// The chart window of the desktop program: one tab per chart the last run allows, each with
// Save as PNG, Save as SVG and Copy. The production curve has a heat release unit switch and
// shows the values of the minute under the mouse; the concentration chart has a pollutant
// switch when the run compared more than one.

#include "chartdata/ChartData.h"
#include "charts/ChartBuilder.h"
#include "charts/ChartsApi.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QChartView;
class QTabWidget;

namespace fumis::charts {

class FUMIS_CHARTS_API ChartsWindow : public QWidget {
    Q_OBJECT
public:
    // Asks where to save: the dialog's caption, its filter and the suggested path; an empty
    // answer cancels. The program's file dialog unless replaced (tests answer themselves).
    using SavePathQuestion = std::function<QString(
        const QString& caption, const QString& filter, const QString& suggested)>;

    explicit ChartsWindow(ChartSet charts, QWidget* parent = nullptr);

    void SetSavePathQuestion(SavePathQuestion question) { askSavePath_ = std::move(question); }
    // The folder first offered for saving.
    void SetSaveFolder(const QString& folder) { saveFolder_ = folder; }

    QTabWidget& Tabs() { return *tabs_; }
    const ChartSet& Charts() const { return charts_; }

    // The chart of a tab as now shown (unit and pollutant chosen), ready to be drawn again.
    std::unique_ptr<QChart> BuildShownChart(int tab) const;

    // What the tab buttons do, for the current tab.
    void SavePng();
    void SaveSvg();
    void CopyToClipboard();

private:
    struct Tab {
        ChartKind kind;
        QChartView* view;
        ChartOptions options;
    };
    QWidget* MakeTab(ChartKind kind);
    void Rebuild(Tab& tab);
    void Save(const QString& extension, const QString& filter);

    ChartSet charts_;
    QTabWidget* tabs_;
    std::vector<Tab> tabState_;
    SavePathQuestion askSavePath_;
    QString saveFolder_;
};

} // namespace fumis::charts
