#include "charts/ChartsWindow.h"

#include "charts/ChartRendering.h"
#include "charts/ChartStyle.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace fumis::charts {

namespace {

QString ClockText(double minutesAfterMidnight)
{
    const int whole = static_cast<int>(std::lround(minutesAfterMidnight)) % (24 * 60);
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// The production curve's view: the values of the table row nearest the mouse as a tip.
class ProductionView : public QChartView {
public:
    ProductionView(const ProductionCurve& curve, const HeatUnit& unit)
        : curve_(curve)
        , unit_(unit)
    {
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QChartView::mouseMoveEvent(event);
        if (chart() == nullptr || chart()->series().isEmpty()
            || !chart()->plotArea().contains(event->position())) {
            QToolTip::hideText();
            return;
        }
        QAbstractSeries* series = chart()->series().last();
        const double minute
            = chart()->mapToValue(event->position(), series).x() - curve_.firstIgnitionClockMinute;
        const ProductionPoint* nearest = nullptr;
        double distance = std::numeric_limits<double>::max();
        for (const ProductionPoint& point : curve_.points) {
            if (std::abs(point.minutesSinceIgnition - minute) < distance) {
                distance = std::abs(point.minutesSinceIgnition - minute);
                nearest = &point;
            }
        }
        if (nearest == nullptr) {
            return;
        }
        const QString text
            = QStringLiteral("%1 (%2 min after the first ignition)\nHeat release %3 %4\n"
                             "PM-2.5 %5 g/s\nPM-10 %6 g/s\nTSP %7 g/s")
                  .arg(ClockText(curve_.firstIgnitionClockMinute + nearest->minutesSinceIgnition))
                  .arg(NumberText(nearest->minutesSinceIgnition, 6))
                  .arg(NumberText(HeatRelease(nearest->heatRelease_btu_s, unit_), 4),
                      HeatUnitText(unit_))
                  .arg(NumberText(nearest->pm25_g_s, 5), NumberText(nearest->pm10_g_s, 5),
                      NumberText(nearest->tsp_g_s, 5));
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    }

private:
    const ProductionCurve& curve_;
    const HeatUnit& unit_;
};

QString ProfileCaption(const ConcentrationProfile& profile)
{
    return QStringLiteral("%1, %2 standard")
        .arg(QString::fromStdString(PollutantName(profile.pollutant)),
            profile.localStandard ? QStringLiteral("local") : QStringLiteral("national"));
}

} // namespace

ChartsWindow::ChartsWindow(ChartSet charts, QWidget* parent)
    : QWidget(parent)
    , charts_(std::move(charts))
    , tabs_(new QTabWidget(this))
    , saveFolder_(QDir::homePath())
{
    setWindowTitle(QStringLiteral("FUMIS Charts - %1").arg(BurnTitle(charts_)));
    askSavePath_ = [this](const QString& caption, const QString& filter, const QString& suggested) {
        return QFileDialog::getSaveFileName(this, caption, suggested, filter);
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    const std::vector<ChartKind> kinds = AvailableCharts(charts_);
    tabState_.reserve(kinds.size());
    for (const ChartKind kind : kinds) {
        tabs_->addTab(MakeTab(kind), ChartCaption(kind));
    }
    if (kinds.empty()) {
        tabs_->addTab(new QLabel(QStringLiteral("The last run left no results that can be drawn.")),
            QStringLiteral("No charts"));
    }
    if (!charts_.problems.empty()) {
        QStringList problems;
        for (const std::string& problem : charts_.problems) {
            problems << QString::fromStdString(problem);
        }
        auto* note = new QLabel(QStringLiteral("Left out: ") + problems.join(QStringLiteral("; ")));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    resize(1100, 720);
}

QWidget* ChartsWindow::MakeTab(ChartKind kind)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);

    Tab& tab = tabState_.emplace_back(Tab { kind, nullptr, {} });
    const std::size_t index = tabState_.size() - 1;
    if (kind == ChartKind::Production) {
        tab.view = new ProductionView(*charts_.production, tab.options.heatUnit);
        auto* unit = new QComboBox;
        unit->addItems({ QStringLiteral("MBtu/h"), QStringLiteral("kW") });
        unit->setAccessibleName(QStringLiteral("Heat release unit"));
        buttons->addWidget(new QLabel(QStringLiteral("Heat release in")));
        buttons->addWidget(unit);
        connect(unit, &QComboBox::currentIndexChanged, this, [this, index](int chosen) {
            tabState_[index].options.heatUnit
                = chosen == 1 ? HeatUnit::Kilowatts : HeatUnit::MBtuPerHour;
            Rebuild(tabState_[index]);
        });
    } else {
        tab.view = new QChartView;
    }
    if (kind == ChartKind::Concentration && charts_.concentrations.size() > 1) {
        auto* pollutant = new QComboBox;
        pollutant->setAccessibleName(QStringLiteral("Pollutant"));
        tab.options.concentration = PreferredConcentration(charts_);
        for (const ConcentrationProfile& profile : charts_.concentrations) {
            pollutant->addItem(ProfileCaption(profile));
            if (&profile == tab.options.concentration) {
                pollutant->setCurrentIndex(pollutant->count() - 1);
            }
        }
        buttons->addWidget(new QLabel(QStringLiteral("Pollutant")));
        buttons->addWidget(pollutant);
        connect(pollutant, &QComboBox::currentIndexChanged, this, [this, index](int chosen) {
            tabState_[index].options.concentration
                = &charts_.concentrations[static_cast<std::size_t>(chosen)];
            Rebuild(tabState_[index]);
        });
    }
    buttons->addStretch();
    auto* png = new QPushButton(QStringLiteral("Save as PNG..."));
    auto* svg = new QPushButton(QStringLiteral("Save as SVG..."));
    auto* copy = new QPushButton(QStringLiteral("Copy"));
    copy->setToolTip(QStringLiteral("Copy the chart to the clipboard as a picture"));
    buttons->addWidget(png);
    buttons->addWidget(svg);
    buttons->addWidget(copy);
    connect(png, &QPushButton::clicked, this, &ChartsWindow::SavePng);
    connect(svg, &QPushButton::clicked, this, &ChartsWindow::SaveSvg);
    connect(copy, &QPushButton::clicked, this, &ChartsWindow::CopyToClipboard);

    tab.view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(tab.view, 1);
    Rebuild(tab);
    return page;
}

void ChartsWindow::Rebuild(Tab& tab)
{
    QChart* old = tab.view->chart();
    tab.view->setChart(BuildChart(charts_, tab.kind, tab.options).release());
    delete old; // the view hands an old chart back to its caller
}

std::unique_ptr<QChart> ChartsWindow::BuildShownChart(int tab) const
{
    if (tab < 0 || static_cast<std::size_t>(tab) >= tabState_.size()) {
        return nullptr;
    }
    const Tab& state = tabState_[static_cast<std::size_t>(tab)];
    return BuildChart(charts_, state.kind, state.options);
}

void ChartsWindow::Save(const QString& extension, const QString& filter)
{
    const int current = tabs_->currentIndex();
    if (current < 0 || static_cast<std::size_t>(current) >= tabState_.size()) {
        return;
    }
    const QString suggested
        = QDir(saveFolder_)
              .filePath(QStringLiteral("%1-%2.%3")
                            .arg(BurnTitle(charts_))
                            .arg(QString::fromStdString(
                                ChartFileSuffix(tabState_[static_cast<std::size_t>(current)].kind)))
                            .arg(extension));
    QString path = askSavePath_(QStringLiteral("Save the chart"), filter, suggested);
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive)) {
        path += QLatin1Char('.') + extension;
    }
    QString error;
    const bool saved = extension == QLatin1String("png")
        ? SaveChartPng(BuildShownChart(current), path, error)
        : SaveChartSvg(BuildShownChart(current), path, error);
    if (!saved) {
        QMessageBox::warning(this, QStringLiteral("FUMIS"), error);
        return;
    }
    saveFolder_ = QFileInfo(path).absolutePath();
}

void ChartsWindow::SavePng()
{
    Save(QStringLiteral("png"), QStringLiteral("PNG pictures (*.png)"));
}

void ChartsWindow::SaveSvg()
{
    Save(QStringLiteral("svg"), QStringLiteral("SVG drawings (*.svg)"));
}

void ChartsWindow::CopyToClipboard()
{
    if (std::unique_ptr<QChart> chart = BuildShownChart(tabs_->currentIndex())) {
        QApplication::clipboard()->setImage(RenderChartImage(std::move(chart)));
    }
}

} // namespace fumis::charts
