#include "ui/MetInputForm.h"

#include "scenario/TextFormat.h"
#include "scenario/units/UnitLists.h"
#include "ui/ContextHelp.h"
#include "ui/ErrorForm.h"
#include "ui/FUMIS4.h"
#include "ui/InputWindowSupport.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fumis::ui {

namespace {

const char* const kPGStability = "PG Stability";
const char* const kDispersionDay = "Dispersion Day";

// Columns and rows of the window: labels, the minimum column, then the units; the maximum
// column stands between the minimum and the units, and every column is as wide as the first.
constexpr TwipsGrid kGrid { .label = { 60, 1300 },
    .box = { 1380, 1455 },
    .unit = { 4620, 1455 },
    .rows = { .firstTop = 1140, .pitch = 440, .height = 360 } };
constexpr int kMaximumColumn = 3000;

// The field each speed box holds (its checks and messages).
constexpr std::array<ScenarioNumber, 3> kSpeedFields = { ScenarioNumber::WindSpeedMinimum,
    ScenarioNumber::WindSpeedMaximum, ScenarioNumber::WindSpeedIncrement };

// Selects the item with the text, or nothing when the list does not hold it.
void SelectText(QComboBox& list, const std::string& text)
{
    list.setCurrentIndex(list.findText(ToQt(text), Qt::MatchExactly));
}

void SelectPosition(QComboBox& list, int position)
{
    list.setCurrentIndex(position >= 0 && position < list.count() ? position : -1);
}

} // namespace

MetInputForm::MetInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host), InputWindow::Met, parent)
    , wsUnits_(new QComboBox(this))
    , mixh_(new QLineEdit(QStringLiteral("1500"), this))
    , mixhUnits_(new QComboBox(this))
    , metlim_(new QComboBox(this))
{
    const QFont bold = font();
    ContextHelp* help = help_;

    QFont titleFont = bold;
    titleFont.setPointSizeF(18);
    AddTitle(QStringLiteral("FUMIS Met Input"), titleFont, 1380, 120, 4695, 600);

    const std::array<std::pair<const char*, int>, 3> headings = { { { "Minimum", kGrid.box.left },
        { "Maximum", kMaximumColumn }, { "Clockwise", kGrid.unit.left } } };
    const std::array<int, 3> headingHelp = { 300, 300, 302 };
    for (std::size_t i = 0; i < headings.size(); ++i) {
        QLabel* label = MakeLabel(*this, QStringLiteral("Label2_%1").arg(i),
            QString::fromLatin1(headings.at(i).first), bold, false);
        // "Clockwise" stands beside the direction row, the headings above the columns.
        PlaceInTwips(*label, headings.at(i).second, i == 2 ? kGrid.RowTop(3) : 780, kGrid.box.width,
            kGrid.rows.height);
        help->Attach(*label, headingHelp.at(i));
    }
    // Label1(i): caption, row, help topic.
    struct RowLabel {
        const char* caption;
        int row;
        int helpTopic;
    };
    const std::array<RowLabel, 6> rowLabels
        = { RowLabel { "Wind Speed", 1, 301 }, RowLabel { "Wind Direction", 3, 302 },
              RowLabel { "Stability", 4, 303 }, RowLabel { "Mixing Height", 5, 304 },
              RowLabel { "Speed Inc", 2, 301 }, RowLabel { "Met Limitation", 6, 305 } };
    for (std::size_t i = 0; i < rowLabels.size(); ++i) {
        QLabel* label = MakeLabel(*this, QStringLiteral("Label1_%1").arg(i),
            QString::fromLatin1(rowLabels.at(i).caption), bold, false);
        kGrid.PlaceLabel(*label, rowLabels.at(i).row);
        help->Attach(*label, rowLabels.at(i).helpTopic);
    }

    const std::array<std::pair<int, int>, 3> speedPlaces
        = { { { kGrid.box.left, 1 }, { kMaximumColumn, 1 }, { kGrid.box.left, 2 } } };
    for (std::size_t i = 0; i < wndspd_.size(); ++i) {
        auto* box = new QLineEdit(QStringLiteral("1.0"), this);
        box->setObjectName(QStringLiteral("wndspd%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        kGrid.Place(*box, speedPlaces.at(i).second, speedPlaces.at(i).first, kGrid.box.width);
        SelectAllOnFocus(*box);
        MarkAsNumberBox(*box);
        wndspd_.at(i) = box;
        leaveCheck_->Watch(*box, [this, i] { return ValidateSpeed(i); });
    }
    wsUnits_->setObjectName(QStringLiteral("WSUnits"));
    wsUnits_->addItems(ListItems(kWindSpeedUnits));
    kGrid.PlaceUnits(*wsUnits_, 1);

    for (std::size_t i = 0; i < wnddir_.size(); ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("wnddir%1").arg(i));
        PrepareCompassList(*list);
        kGrid.Place(*list, 3, i == 0 ? kGrid.box.left : kMaximumColumn, kGrid.box.width);
        wnddir_.at(i) = list;
        leaveCheck_->Watch(*list, [this, i] { return ValidateDirection(i); });
    }

    for (std::size_t i = 0; i < stability_.size(); ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Stability%1").arg(i));
        const int column = i == 0 ? kGrid.box.left : (i == 1 ? kMaximumColumn : kGrid.unit.left);
        kGrid.Place(*list, 4, column, kGrid.box.width);
        stability_.at(i) = list;
    }
    stability_[2]->addItems(
        { QString::fromLatin1(kPGStability), QString::fromLatin1(kDispersionDay) });

    mixh_->setObjectName(QStringLiteral("Mixh"));
    mixh_->setAlignment(Qt::AlignRight);
    kGrid.PlaceBox(*mixh_, 5);
    SelectAllOnFocus(*mixh_);
    MarkAsNumberBox(*mixh_);
    leaveCheck_->Watch(*mixh_, [this] { return ValidateMixingHeight(); });
    mixhUnits_->setObjectName(QStringLiteral("MixhUnits"));
    mixhUnits_->addItems(ListItems(kMixingHeightUnits));
    kGrid.PlaceUnits(*mixhUnits_, 5);

    metlim_->setObjectName(QStringLiteral("Metlim"));
    metlim_->addItems(
        { QStringLiteral("Only Valid Combinations"), QStringLiteral("Use All Prescribed Met") });
    kGrid.Place(*metlim_, 6, kGrid.box.left, 3075);

    AddNextButton(kGrid.box.left, 4080, 1200, 390, help::kWeatherNext);
    AddRunButton(kMaximumColumn, 4080, 1200, 390);
    FitToControls();

    connect(stability_[0], &QComboBox::currentIndexChanged, this,
        [this] { StabilityClassSelected(0); });
    connect(stability_[1], &QComboBox::currentIndexChanged, this,
        [this] { StabilityClassSelected(1); });
    connect(
        stability_[2], &QComboBox::currentIndexChanged, this, &MetInputForm::StabilityTypeSelected);
    connect(wsUnits_, &QComboBox::currentIndexChanged, this, &MetInputForm::WindSpeedUnitsSelected);
    connect(mixhUnits_, &QComboBox::currentIndexChanged, this,
        &MetInputForm::MixingHeightUnitsSelected);
    connect(next_, &QPushButton::clicked, this, &MetInputForm::NextClicked);
    connect(run_, &QPushButton::clicked, this, &MetInputForm::RunClicked);

    Fill();
    record_.MetFormLoaded = kTrue;
}

void MetInputForm::StoreOnUnload()
{
    Store(false);
}

void MetInputForm::Fill()
{
    filling_ = true;
    for (std::size_t i = 0; i < wndspd_.size(); ++i) {
        ShowNumber(*wndspd_.at(i), record_.WindSpeed[i + 1]);
    }
    record_.PrevWindSpeedUnits = record_.WindSpeedUnits;
    SelectText(*wsUnits_, record_.WindSpeedUnits);
    for (std::size_t i = 0; i < wnddir_.size(); ++i) {
        SelectPosition(*wnddir_.at(i), record_.WindDirection[i + 1] - 1);
    }
    ShowNumber(*mixh_, record_.MixingHeight);
    record_.PrevMixingHeightUnits = record_.MixingHeightUnits;
    SelectText(*mixhUnits_, record_.MixingHeightUnits);
    record_.PrevStabilityType = record_.StabilityType;
    FillClassLists(record_.StabilityType);
    SelectPosition(*stability_[0], record_.Stability[1] - ClassOffset());
    SelectPosition(*stability_[1], record_.Stability[2] - ClassOffset());
    SelectText(*stability_[2], record_.StabilityType);
    SelectPosition(*metlim_, record_.MetLimitation);
    filling_ = false;
}

void MetInputForm::FillClassLists(const std::string& stabilityType)
{
    QStringList classes;
    if (stabilityType == kPGStability) {
        for (const std::string& name : record_.StabilityClasses) {
            classes << ToQt(name);
        }
    } else if (stabilityType == kDispersionDay) {
        for (const std::string& name : record_.DispersionDayClasses) {
            classes << ToQt(name);
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        stability_.at(i)->clear();
        stability_.at(i)->addItems(classes);
    }
}

int MetInputForm::ClassOffset() const
{
    // "PG Stability" numbers its classes A = 1 to F = 6; "Dispersion Day" Excellent = 2 to
    // Poor = 5.
    return record_.PrevStabilityType == kPGStability ? 1 : 2;
}

bool MetInputForm::Refresh()
{
    Fill();
    run_->setVisible(true);
    return true;
}

bool MetInputForm::ValidateSpeed(std::size_t box)
{
    const NumberEntry entry = SpeedEntry(box);
    if (!entry.value) {
        ShowMessage(entry.message);
        return false;
    }
    // The three speeds share one unit in the record: after a unit change the others are
    // shown in it too, so they are stored with it.
    if (!StoreShownSpeeds() && wsUnits_->currentText().toStdString() == record_.WindSpeedUnits) {
        record_.WindSpeed[box + 1] = *entry.value;
    }
    return true;
}

bool MetInputForm::StoreShownSpeeds()
{
    // All three with their unit, or none: a box that does not hold a number would leave a
    // speed of one unit under the name of another.
    std::array<double, 3> speeds {};
    for (std::size_t i = 0; i < wndspd_.size(); ++i) {
        const NumberEntry entry = SpeedEntry(i);
        if (!entry.value || wsUnits_->currentIndex() < 0) {
            return false;
        }
        speeds.at(i) = *entry.value;
    }
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        record_.WindSpeed[i + 1] = speeds.at(i);
    }
    record_.WindSpeedUnits = wsUnits_->currentText().toStdString();
    return true;
}

bool MetInputForm::ValidateDirection(std::size_t box)
{
    QComboBox& list = *wnddir_.at(box);
    const int position = CompassPointPosition(list.currentText().toUpper());
    if (position < 0) {
        ShowMessage(QStringLiteral("Select from list or type a valid wind direction"));
        return false;
    }
    list.setCurrentIndex(position);
    list.setEditText(list.itemText(position));
    record_.WindDirection[box + 1] = static_cast<std::int16_t>(position + 1);
    return true;
}

bool MetInputForm::ValidateMixingHeight()
{
    const NumberEntry entry = MixingHeightEntry();
    if (!entry.value) {
        ShowMessage(entry.message);
        return false;
    }
    StoreMixingHeight(*entry.value);
    return true;
}

NumberEntry MetInputForm::SpeedEntry(std::size_t box) const
{
    return CheckFieldEntry(wndspd_.at(box)->text(), kSpeedFields.at(box), wsUnits_->currentText());
}

NumberEntry MetInputForm::MixingHeightEntry() const
{
    return CheckFieldEntry(mixh_->text(), ScenarioNumber::MixingHeight, mixhUnits_->currentText());
}

// The height with its unit, or neither.
void MetInputForm::StoreMixingHeight(double height)
{
    if (mixhUnits_->currentIndex() >= 0) {
        record_.MixingHeight = height;
        record_.MixingHeightUnits = FromQt(mixhUnits_->currentText());
    }
}

bool MetInputForm::Store(bool check)
{
    // A box that does not hold a number keeps the record's value.
    StoreShownSpeeds();
    if (check && record_.WindSpeed[1] > record_.WindSpeed[2]) {
        ShowMessage(QStringLiteral("Maximum wind speed must be greater than Minimum"));
        return false;
    }
    for (std::size_t i = 0; i < wnddir_.size(); ++i) {
        const int position = CompassPointPosition(wnddir_.at(i)->currentText().toUpper());
        if (position >= 0) {
            record_.WindDirection[i + 1] = static_cast<std::int16_t>(position + 1);
        }
    }
    if (stability_[2]->currentIndex() >= 0) {
        record_.StabilityType = stability_[2]->currentText().toStdString();
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (stability_.at(i)->currentIndex() >= 0) {
            record_.Stability[i + 1]
                = static_cast<std::int16_t>(stability_.at(i)->currentIndex() + ClassOffset());
        }
    }
    if (check && record_.Stability[2] < record_.Stability[1]) {
        ShowMessage(QStringLiteral("Maximum stability must be more stable than Minimum"));
        return false;
    }
    if (const NumberEntry height = MixingHeightEntry(); height.value) {
        StoreMixingHeight(*height.value);
    }
    if (metlim_->currentIndex() >= 0) {
        record_.MetLimitation = static_cast<std::int16_t>(metlim_->currentIndex());
    }
    return true;
}

void MetInputForm::StabilityTypeSelected()
{
    if (filling_ || stability_[2]->currentIndex() < 0) {
        return;
    }
    const std::string chosen = stability_[2]->currentText().toStdString();
    if (chosen == record_.PrevStabilityType) {
        return;
    }
    filling_ = true;
    FillClassLists(chosen);
    stability_[0]->setCurrentIndex(0);
    stability_[1]->setCurrentIndex(stability_[1]->count() - 1);
    filling_ = false;
    record_.PrevStabilityType = chosen;
    record_.StabilityType = chosen;
    record_.Stability[1] = static_cast<std::int16_t>(ClassOffset());
    record_.Stability[2] = static_cast<std::int16_t>(stability_[1]->count() - 1 + ClassOffset());
}

void MetInputForm::StabilityClassSelected(std::size_t list)
{
    if (filling_ || stability_.at(list)->currentIndex() < 0) {
        return;
    }
    record_.Stability[list + 1]
        = static_cast<std::int16_t>(stability_.at(list)->currentIndex() + ClassOffset());
}

void MetInputForm::WindSpeedUnitsSelected()
{
    if (filling_ || wsUnits_->currentIndex() < 0) {
        return;
    }
    if (!ConvertBoxesToSelectedUnit(
            *wsUnits_, wndspd_, record_.PrevWindSpeedUnits, ConvertWindSpeed)) {
        ShowMessage(QStringLiteral("Illegal part of WSUnits_Click"));
    }
}

void MetInputForm::MixingHeightUnitsSelected()
{
    if (filling_ || mixhUnits_->currentIndex() < 0) {
        return;
    }
    if (!ConvertBoxesToSelectedUnit(
            *mixhUnits_, { &mixh_, 1 }, record_.PrevMixingHeightUnits, ConvertMixingHeight)) {
        ShowMessage(QStringLiteral("Illegal part of MixhUnits_Click"));
    }
}

void MetInputForm::NextClicked()
{
    if (!leaveCheck_->CheckAll() || !Store(true)) {
        return;
    }
    HideWindow(*this);
    host_.show(InputWindow::Receptor);
    host_.place(InputWindow::Receptor, 0, 0);
}

void MetInputForm::RunClicked()
{
    if (!leaveCheck_->CheckAll() || !Store(true)) {
        return;
    }
    RunFromHere();
}

} // namespace fumis::ui
