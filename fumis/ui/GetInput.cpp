#include "ui/GetInput.h"
#include "scenario/PollutantCodes.h"

#include "scenario/TextFormat.h"
#include "ui/BurnInputControls.h"
#include "ui/ContextHelp.h"
#include "ui/ErrorForm.h"
#include "ui/FUMIS4.h"
#include "ui/InputWindowSupport.h"
#include "ui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace fumis::ui {

namespace {

// The calculation type each option button stands for, in order.
const std::array<const char*, 3> kCalcLabels
    = { "Fumis Classic", "New Fumis  ", "Tovak               " };
const std::array<const char*, 4> kStandardLabels = { "TSP", "PM-10", "PM-2.5", "Local" };
const std::array<const char*, 3> kPollutants = { "TSP", "PM-10", "PM-2.5" };

// A disabled box the user has just cleared Local for is a lighter grey than one filled so.
const QColor kClearedInputBackground(200, 200, 200);

QFont ArialFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

NumberEntry CheckLocalStandardValue(const QString& text)
{
    return CheckFieldEntry(text, ScenarioNumber::LocalStandard);
}

GetInput::GetInput(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host), InputWindow::CalculationType, parent)
    , calcRadios_(new QButtonGroup(this))
    , locStd_(nullptr)
    , stdVal_(nullptr)
{
    ContextHelp* help = help_;

    const QFont labelFont = ArialFont(9.6, false);
    AddTitle(QStringLiteral("General Input Info"), ArialFont(24, true), 105, 195, 4935, 570);

    QLabel* calcLabel = MakeLabel(
        *this, QStringLiteral("CalcLabel"), QStringLiteral("Calculation Type"), labelFont, true);
    PlaceInTwips(*calcLabel, 255, 950, 1935, 330);
    help->Attach(*calcLabel, help::kCalculationType);
    auto* frame2 = new QWidget(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceInTwips(*frame2, 240, 1440, 2175, 1212);
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(frame2);
        radio->setObjectName(QStringLiteral("CalcRadio%1").arg(i));
        PlaceInTwips(*radio, 240, 53 + 360 * i, 300, 255);
        calcRadios_->addButton(radio, i);
        calcRadio_.at(static_cast<std::size_t>(i)) = radio;
        help->Attach(*radio, help::kCalculationType);
        QLabel* label = MakeLabel(*frame2, QStringLiteral("Label2_%1").arg(i),
            QString::fromLatin1(kCalcLabels.at(static_cast<std::size_t>(i))), labelFont, true);
        PlaceInTwips(*label, 600, 360 * i, 1455, 330);
        help->Attach(*label, help::kCalculationType);
        connect(radio, &QRadioButton::clicked, this,
            [this, i] { record_.CalcType = kCalcTypeTexts.at(static_cast<std::size_t>(i)); });
    }

    QLabel* stdLabel = MakeLabel(
        *this, QStringLiteral("StdLabel"), QStringLiteral("Standard Compared to"), labelFont, true);
    PlaceInTwips(*stdLabel, 2520, 950, 1965, 330);
    help->Attach(*stdLabel, help::kStandards);
    auto* frame3 = new QWidget(this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    PlaceInTwips(*frame3, 2535, 1260, 1965, 2355);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(frame3);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        PlaceInTwips(*box, 150, 150 + 300 * i, 300, 255);
        check_.at(static_cast<std::size_t>(i)) = box;
        help->Attach(*box, help::kStandards);
        QLabel* label = MakeLabel(*frame3, QStringLiteral("Label3_%1").arg(i),
            QString::fromLatin1(kStandardLabels.at(static_cast<std::size_t>(i))), labelFont, true);
        PlaceInTwips(*label, 600, 120 + 300 * i, 1095, 300);
        help->Attach(*label, help::kStandards);
        connect(box, &QCheckBox::clicked, this, [this, i] { StandardClicked(i); });
    }
    locStd_ = new QComboBox(frame3);
    locStd_->setObjectName(QStringLiteral("LocStd"));
    locStd_->setFont(labelFont);
    for (const char* pollutant : kPollutants) {
        locStd_->addItem(QString::fromLatin1(pollutant));
    }
    PlaceInTwips(*locStd_, 600, 1455, 1245, 360);
    stdVal_ = new QLineEdit(QStringLiteral("100.0"), frame3);
    stdVal_->setObjectName(QStringLiteral("StdVal"));
    stdVal_->setFont(labelFont);
    PlaceInTwips(*stdVal_, 600, 1890, 1230, 360);
    help->Attach(*stdVal_, help::kStandards);
    leaveCheck_->Watch(*stdVal_, [this] { return ValidateStandardValue(); });

    connect(AddNextButton(1440, 3720, 1200, 390, help::kCalculationTypeNext), &QPushButton::clicked,
        this, &GetInput::NextClicked);
    connect(
        AddRunButton(3000, 3720, 1200, 390), &QPushButton::clicked, this, &GetInput::RunClicked);
    FitToControls();

    if (Fill()) {
        record_.GetInputLoaded = kTrue;
    } else {
        UnloadAfterFailedFill();
    }
}

void GetInput::StoreOnUnload()
{
    if (!fillFailed_) {
        Store(QStringLiteral("Error in GetInput.Form_Unload"));
    }
}

bool GetInput::Fill()
{
    record_.LoadFailed = kFalse;
    // The option buttons stand in the order of the calculation types.
    const CalcType type = CalcTypeOf(record_.CalcType);
    if (type == CalcType::Unknown) {
        ShowMessage(help::kCalculationType, QStringLiteral("Error loading GetInput"));
        record_.LoadFailed = kTrue;
        return false;
    }
    calcRadio_.at(static_cast<std::size_t>(type))->setChecked(true);
    check_[0]->setChecked(IsSet(record_.CompareToTSP));
    check_[1]->setChecked(IsSet(record_.CompareToPM10));
    check_[2]->setChecked(IsSet(record_.CompareToPM25));
    const bool local = IsSet(record_.CompareToLocal);
    check_[3]->setChecked(local);
    if (local) {
        // The list holds the pollutants in the order of their codes, from the least.
        const int pollutant = record_.LocalStdPollutant - kLeastLocalStandardPollutant;
        locStd_->setCurrentIndex(pollutant >= 0 && pollutant < locStd_->count() ? pollutant : -1);
        stdVal_->setText(QString::fromStdString(FormatGeneralSingle(record_.LocalStdValue)));
    }
    SetLocalControlsEnabled(local, kDisabledInputBackground);
    return true;
}

void GetInput::UnloadAfterFailedFill()
{
    fillFailed_ = true;
    HideWindow(*this);
    Unload();
    // Deleted once the caller (the frame loading or refreshing it) is done with it.
    QTimer::singleShot(0, this, [this] {
        if (parentWidget() != nullptr) {
            parentWidget()->deleteLater();
        } else {
            deleteLater();
        }
    });
}

bool GetInput::Refresh()
{
    if (!Fill()) {
        UnloadAfterFailedFill();
        return false;
    }
    run_->setVisible(false);
    return true;
}

void GetInput::SetLocalControlsEnabled(bool enabled, const QColor& disabledColour)
{
    for (QWidget* control : { static_cast<QWidget*>(locStd_), static_cast<QWidget*>(stdVal_) }) {
        SetInputEnabled(*control, enabled, disabledColour);
    }
}

void GetInput::StandardClicked(int box)
{
    const Flag ticked = ToFlag(check_.at(static_cast<std::size_t>(box))->isChecked());
    switch (box) {
    case 0:
        record_.CompareToTSP = ticked;
        break;
    case 1:
        record_.CompareToPM10 = ticked;
        break;
    case 2:
        record_.CompareToPM25 = ticked;
        break;
    default:
        record_.CompareToLocal = ticked;
        SetLocalControlsEnabled(IsSet(ticked), kClearedInputBackground);
        locStd_->setCurrentIndex(1); // "PM-10", whatever was chosen before
        break;
    }
}

bool GetInput::ValidateStandardValue()
{
    if (!stdVal_->isEnabled()) {
        return true;
    }
    const NumberEntry entry = CheckLocalStandardValue(stdVal_->text());
    if (!entry.value) {
        ShowMessage(help::kCalculationTypeWindow, entry.message);
        return false;
    }
    record_.LocalStdValue = static_cast<float>(*entry.value);
    return true;
}

void GetInput::Store(const QString& noTypeMessage)
{
    const int type = calcRadios_->checkedId();
    if (type >= 0 && type < static_cast<int>(kCalcTypeTexts.size())) {
        record_.CalcType = kCalcTypeTexts.at(static_cast<std::size_t>(type));
    } else {
        ShowErrorBox(context_, noTypeMessage);
    }
    record_.CompareToTSP = ToFlag(check_[0]->isChecked());
    record_.CompareToPM10 = ToFlag(check_[1]->isChecked());
    record_.CompareToPM25 = ToFlag(check_[2]->isChecked());
    record_.CompareToLocal = ToFlag(check_[3]->isChecked());
    if (check_[3]->isChecked()) {
        // A value the box refused is not stored: the record keeps the last good one.
        if (const NumberEntry entry = CheckLocalStandardValue(stdVal_->text()); entry.value) {
            record_.LocalStdValue = static_cast<float>(*entry.value);
        }
        if (locStd_->currentIndex() >= 0) {
            record_.LocalStdPollutant = locStd_->currentIndex() + kLeastLocalStandardPollutant;
        }
    }
}

void GetInput::NextClicked()
{
    if (!leaveCheck_->CheckAll()) {
        return;
    }
    record_.HelpContextId = help::kCalculationType;
    Store(QStringLiteral("Error in GetInput_Next"));
    HideWindow(*this);
    const CalcType type = CalcTypeOf(record_.CalcType);
    const std::span<const InputWindow> windows = MethodWindowsOf(type);
    if (windows.empty()) {
        return;
    }
    UnloadOtherBurnWindows(type, host_.unload);
    // The production-model windows follow the new burn window.
    const InputWindow burnWindow = windows.front();
    if (host_.refreshOrLoad(burnWindow)) {
        host_.place(burnWindow, 0, 0);
        host_.show(burnWindow);
    }
}

void GetInput::RunClicked()
{
    if (!leaveCheck_->CheckAll()) {
        return;
    }
    Store(QStringLiteral("Error in GetInput_Next"));
    RunFromHere();
}

} // namespace fumis::ui
