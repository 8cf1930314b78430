#include "ui/MetInputForm.h"

#include "scenario/TextFormat.h"
#include "scenario/units/MixingHeightUnits.h"
#include "scenario/units/WindSpeedUnits.h"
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

// Columns and rows of the window, in twips.
constexpr int kLabelColumn = 60;
constexpr int kMinimumColumn = 1380;
constexpr int kMaximumColumn = 3000;
constexpr int kUnitColumn = 4620;
constexpr int kColumnWidth = 1455;
constexpr int kRowHeight = 360;
constexpr int kFirstRow = 1140;
constexpr int kRowStep = 440;

int RowTop(int row)
{
    return kFirstRow + (row - 1) * kRowStep;
}

// The field each speed box holds (its checks and messages).
constexpr std::array<ScenarioNumber, 3> kSpeedFields = { ScenarioNumber::WindSpeedMinimum,
    ScenarioNumber::WindSpeedMaximum, ScenarioNumber::WindSpeedIncrement };

QString General(double value)
{
    return QString::fromStdString(FormatGeneral(value));
}

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// Selects the item with the text, or nothing when the list does not hold it.
void SelectText(QComboBox& list, const std::string& text)
{
    list.setCurrentIndex(list.findText(FromStd(text), Qt::MatchExactly));
}

void SelectPosition(QComboBox& list, int position)
{
    list.setCurrentIndex(position >= 0 && position < list.count() ? position : -1);
}

} // namespace

MetInputForm::MetInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host),
        { "MetInputForm", "FUMIS Met Input", 6996, 4884, help::kWeatherWindow,
            &ScenarioRecord::MetFormLoaded },
        parent)
    , wsUnits_(new QComboBox(this))
    , mixh_(new QLineEdit(QStringLiteral("1500"), this))
    , mixhUnits_(new QComboBox(this))
    , metlim_(new QComboBox(this))
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    ContextHelp* help = help_;

    QFont titleFont = bold;
    titleFont.setPointSizeF(18);
    QLabel* title = MakeLabel(
        *this, QStringLiteral("Title"), QStringLiteral("FUMIS Met Input"), titleFont, true);
    title->setAlignment(Qt::AlignCenter);
    PlaceInTwips(*title, 1380, 120, 4695, 600);
    help->Attach(*title, help::kWeatherWindow);

    const std::array<std::pair<const char*, int>, 3> headings = { { { "Minimum", kMinimumColumn },
        { "Maximum", kMaximumColumn }, { "Clockwise", kUnitColumn } } };
    const std::array<int, 3> headingHelp = { 300, 300, 302 };
    for (std::size_t i = 0; i < headings.size(); ++i) {
        QLabel* label = MakeLabel(*this, QStringLiteral("Label2_%1").arg(i),
            QString::fromLatin1(headings.at(i).first), bold, false);
        // "Clockwise" stands beside the direction row, the headings above the columns.
        PlaceInTwips(
            *label, headings.at(i).second, i == 2 ? RowTop(3) : 780, kColumnWidth, kRowHeight);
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
        PlaceInTwips(*label, kLabelColumn, RowTop(rowLabels.at(i).row), 1300, kRowHeight);
        help->Attach(*label, rowLabels.at(i).helpTopic);
    }

    const std::array<std::pair<int, int>, 3> speedPlaces
        = { { { kMinimumColumn, 1 }, { kMaximumColumn, 1 }, { kMinimumColumn, 2 } } };
    for (std::size_t i = 0; i < wndspd_.size(); ++i) {
        auto* box = new QLineEdit(QStringLiteral("1.0"), this);
        box->setObjectName(QStringLiteral("wndspd%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        PlaceInTwips(*box, speedPlaces.at(i).first, RowTop(speedPlaces.at(i).second), kColumnWidth,
            kRowHeight);
        SelectAllOnFocus(*box);
        MarkAsNumberBox(*box);
        wndspd_.at(i) = box;
        leaveCheck_->Watch(*box, [this, i] { return ValidateSpeed(i); });
    }
    wsUnits_->setObjectName(QStringLiteral("WSUnits"));
    for (const std::string_view unit : kWindSpeedUnits) {
        wsUnits_->addItem(QString::fromLatin1(unit.data(), static_cast<qsizetype>(unit.size())));
    }
    PlaceInTwips(*wsUnits_, kUnitColumn, RowTop(1), kColumnWidth, kRowHeight);

    for (std::size_t i = 0; i < wnddir_.size(); ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("wnddir%1").arg(i));
        PrepareCompassList(*list);
        PlaceInTwips(
            *list, i == 0 ? kMinimumColumn : kMaximumColumn, RowTop(3), kColumnWidth, kRowHeight);
        wnddir_.at(i) = list;
        leaveCheck_->Watch(*list, [this, i] { return ValidateDirection(i); });
    }

    for (std::size_t i = 0; i < stability_.size(); ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Stability%1").arg(i));
        const int column = i == 0 ? kMinimumColumn : (i == 1 ? kMaximumColumn : kUnitColumn);
        PlaceInTwips(*list, column, RowTop(4), kColumnWidth, kRowHeight);
        stability_.at(i) = list;
    }
    stability_[2]->addItems(
        { QString::fromLatin1(kPGStability), QString::fromLatin1(kDispersionDay) });

    mixh_->setObjectName(QStringLiteral("Mixh"));
    mixh_->setAlignment(Qt::AlignRight);
    PlaceInTwips(*mixh_, kMinimumColumn, RowTop(5), kColumnWidth, kRowHeight);
    SelectAllOnFocus(*mixh_);
    MarkAsNumberBox(*mixh_);
    leaveCheck_->Watch(*mixh_, [this] { return ValidateMixingHeight(); });
    mixhUnits_->setObjectName(QStringLiteral("MixhUnits"));
    for (const std::string_view unit : kMixingHeightUnits) {
        mixhUnits_->addItem(QString::fromLatin1(unit.data(), static_cast<qsizetype>(unit.size())));
    }
    PlaceInTwips(*mixhUnits_, kUnitColumn, RowTop(5), kColumnWidth, kRowHeight);

    metlim_->setObjectName(QStringLiteral("Metlim"));
    metlim_->addItems(
        { QStringLiteral("Only Valid Combinations"), QStringLiteral("Use All Prescribed Met") });
    PlaceInTwips(*metlim_, kMinimumColumn, RowTop(6), 3075, kRowHeight);

    AddNextButton(kMinimumColumn, 4080, 1200, 390, help::kWeatherNext);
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
        wndspd_.at(i)->setText(General(record_.WindSpeed[i + 1]));
    }
    record_.PrevWindSpeedUnits = record_.WindSpeedUnits;
    SelectText(*wsUnits_, record_.WindSpeedUnits);
    for (std::size_t i = 0; i < wnddir_.size(); ++i) {
        SelectPosition(*wnddir_.at(i), record_.WindDirection[i + 1] - 1);
    }
    mixh_->setText(General(record_.MixingHeight));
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
            classes << FromStd(name);
        }
    } else if (stabilityType == kDispersionDay) {
        for (const std::string& name : record_.DispersionDayClasses) {
            classes << FromStd(name);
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

bool MetInputForm::ValidateControl(QWidget& control)
{
    return leaveCheck_->Check(control);
}

bool MetInputForm::ValidateSpeed(std::size_t box)
{
    const NumberEntry entry
        = CheckFieldEntry(wndspd_.at(box)->text(), kSpeedFields.at(box), wsUnits_->currentText());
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
        const NumberEntry entry
            = CheckFieldEntry(wndspd_.at(i)->text(), kSpeedFields.at(i), wsUnits_->currentText());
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
    const NumberEntry entry
        = CheckFieldEntry(mixh_->text(), ScenarioNumber::MixingHeight, mixhUnits_->currentText());
    if (!entry.value) {
        ShowMessage(entry.message);
        return false;
    }
    if (mixhUnits_->currentIndex() >= 0) {
        record_.MixingHeight = *entry.value;
        record_.MixingHeightUnits = mixhUnits_->currentText().toStdString();
    }
    return true;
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
    // The height with its unit, or neither.
    if (const NumberEntry height
        = CheckFieldEntry(mixh_->text(), ScenarioNumber::MixingHeight, mixhUnits_->currentText());
        height.value && mixhUnits_->currentIndex() >= 0) {
        record_.MixingHeight = *height.value;
        record_.MixingHeightUnits = mixhUnits_->currentText().toStdString();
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
    const std::string chosen = wsUnits_->currentText().toStdString();
    if (!ConvertWindSpeed(1.0, record_.PrevWindSpeedUnits, chosen)) {
        ShowMessage(QStringLiteral("Illegal part of WSUnits_Click"));
    } else {
        for (QLineEdit* box : wndspd_) {
            // A box that does not hold a number is left for its own check to report.
            if (const std::optional<double> value = ParseNumberText(box->text())) {
                box->setText(
                    General(*ConvertWindSpeed(*value, record_.PrevWindSpeedUnits, chosen)));
            }
        }
    }
    record_.PrevWindSpeedUnits = chosen;
}

void MetInputForm::MixingHeightUnitsSelected()
{
    if (filling_ || mixhUnits_->currentIndex() < 0) {
        return;
    }
    const std::string chosen = mixhUnits_->currentText().toStdString();
    if (!ConvertMixingHeight(1.0, record_.PrevMixingHeightUnits, chosen)) {
        ShowMessage(QStringLiteral("Illegal part of MixhUnits_Click"));
    } else if (const std::optional<double> value = ParseNumberText(mixh_->text())) {
        mixh_->setText(
            General(*ConvertMixingHeight(*value, record_.PrevMixingHeightUnits, chosen)));
    }
    record_.PrevMixingHeightUnits = chosen;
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
