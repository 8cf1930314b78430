#include "ui/TovakContForm.h"

#include "scenario/TextFormat.h"
#include "ui/ContextHelp.h"
#include "ui/ErrorForm.h"
#include "ui/InputWindowSupport.h"
#include "ui/NumberEntry.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace fumis::ui {

namespace {

using namespace tovakforms;

constexpr TwipsGrid kGrid { .label = { 240, 2040 },
    .box = { 2400, 1320 },
    .unit = { 3840, 1200 },
    .rows = { .firstTop = 900, .pitch = 480, .height = 315 } };
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;

QComboBox* ClockList(QWidget& form, const char* name, int largest)
{
    auto* list = new QComboBox(&form);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    for (int value = 0; value <= largest; ++value) {
        list->addItem(ToQt(TwoDigitClockText(value)));
    }
    return list;
}

void ShowClockText(QComboBox& list, const std::string& text)
{
    const int item = list.findText(ToQt(text));
    if (item >= 0) {
        list.setCurrentIndex(item);
    }
    list.setEditText(ToQt(text));
}

} // namespace

TovakContForm::TovakContForm(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host), InputWindow::TovakIgnition, parent)
{
    BuildLayout();
    FitToControls();
    Fill();
    record_.TovakContFormLoaded = kTrue;
}

void TovakContForm::StoreOnUnload()
{
    if (const auto hour = ClockValue(hour_->currentText().toStdString(), 23)) {
        record_.IgnitionHour = TwoDigitClockText(*hour);
    }
    if (const auto minute = ClockValue(minute_->currentText().toStdString(), 59)) {
        record_.IgnitionMinute = TwoDigitClockText(*minute);
    }
    record_.IgnitionPeriodCount = static_cast<std::int16_t>(periods_->count());
}

void TovakContForm::BuildLayout()
{
    ContextHelp* help = help_;

    QFont titleFont = font();
    titleFont.setPointSizeF(13.8);
    AddTitle(QStringLiteral("Tovak  Input Continued"), titleFont, 468, 240, 6000, 420);

    struct Caption {
        int index;
        const char* text;
        int row;
        TwipsColumn column;
        int helpNumber;
    };
    constexpr Caption kCaptions[] = { { 7, "Ignition Time", 1, kGrid.label, 271 },
        { 8, " :", 1, { 3240, 300 }, 102 }, { 6, "Ignition Period #", 2, kGrid.label, 272 },
        { 0, "Ignition Duration", 3, kGrid.label, 273 }, { 3, "Minutes", 3, kGrid.unit, 273 },
        { 1, "Wait Duration", 4, kGrid.label, 274 }, { 4, "Minutes", 4, kGrid.unit, 274 },
        { 2, "Area Burned", 5, kGrid.label, 275 }, { 5, "Percent", 5, kGrid.unit, 275 } };
    for (const Caption& caption : kCaptions) {
        QLabel* label = AddLabel(
            *this, IndexedName("NameLabel", caption.index), QString::fromLatin1(caption.text));
        kGrid.Place(*label, caption.row, caption.column);
        help->Attach(*label, caption.helpNumber);
    }
    if (auto* colon = findChild<QLabel*>(IndexedName("NameLabel", 8))) {
        colon->setFrameShape(QFrame::Box);
        colon->setAutoFillBackground(true);
        QPalette white = colon->palette();
        white.setColor(QPalette::Window, Qt::white);
        colon->setPalette(white);
    }

    hour_ = ClockList(*this, "IgniteHr", 23);
    kGrid.Place(*hour_, 1, kGrid.box.left, 780);
    minute_ = ClockList(*this, "IgniteMin", 59);
    kGrid.Place(*minute_, 1, 3600, 780);
    periods_ = MakeList(*this, "PeriodNum");
    kGrid.Place(*periods_, 2, kGrid.box.left, 780);
    const auto addBox = [this](const char* name, int row) {
        QLineEdit* box = MakeBox(*this, name, {});
        box->setMaxLength(80);
        kGrid.PlaceBox(*box, row);
        SelectAllOnFocus(*box);
        return box;
    };
    duration_ = addBox("IgnDur", 3);
    wait_ = addBox("IgnWait", 4);
    percent_ = addBox("PctBurn", 5);
    for (QWidget* control :
        std::initializer_list<QWidget*> { hour_, minute_, duration_, wait_, percent_ }) {
        leaveCheck_->Watch(*control, [this, control] { return CheckControl(*control); });
    }

    const auto addButton
        = [this, help](const char* name, const char* caption, int left, int top, int helpNumber) {
              auto* button = new QPushButton(QString::fromLatin1(caption), this);
              button->setObjectName(QString::fromLatin1(name));
              // A click does not take the focus, so leaving a box for a button checks the box once:
              // in the button's own handler.
              button->setFocusPolicy(Qt::TabFocus);
              PlaceInTwips(*button, left, top, kButtonWidth, kButtonHeight);
              help->Attach(*button, helpNumber);
              return button;
          };
    QPushButton* add = addButton("AddBtn", "Add", 600, 3300, help::kAddIgnitionPeriod);
    QPushButton* change = addButton("ChangeBtn", "Change", 2400, 3300, help::kChangeIgnitionPeriod);
    QPushButton* remove = addButton("RemoveBtn", "Remove", 4200, 3300, 278);
    AddNextButton(1500, 3780, kButtonWidth, kButtonHeight, help::kIgnitionNext)
        ->setFocusPolicy(Qt::TabFocus);
    AddRunButton(3300, 3780, kButtonWidth, kButtonHeight)->setFocusPolicy(Qt::TabFocus);

    QLabel* note = AddLabel(*this, QStringLiteral("Label1"),
        QStringLiteral("You must add at least one ignition period."));
    QPalette darkRed = note->palette();
    darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
    note->setPalette(darkRed);
    note->setAlignment(Qt::AlignCenter);
    PlaceInTwips(*note, kGrid.label.left, 4200, 6400, 280);
    help->Attach(*note, 0);

    connect(add, &QPushButton::clicked, this, &TovakContForm::Add);
    connect(change, &QPushButton::clicked, this, &TovakContForm::Change);
    connect(remove, &QPushButton::clicked, this, &TovakContForm::Remove);
    connect(next_, &QPushButton::clicked, this, &TovakContForm::Next);
    connect(run_, &QPushButton::clicked, this, &TovakContForm::Run);
    connect(periods_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            ShowPeriod(index + 1);
        }
    });
}

void TovakContForm::Fill()
{
    // The list shows the record's periods: none after File/New, those of a scenario file read
    // before the window was loaded, or those the window held before it was last unloaded.
    const int count = std::clamp<int>(record_.IgnitionPeriodCount, 0, kMaxIgnitionPeriods);
    record_.IgnitionPeriodCount = static_cast<std::int16_t>(count);
    ShowClockText(*hour_, record_.IgnitionHour);
    ShowClockText(*minute_, record_.IgnitionMinute);
    RebuildPeriodList(count);
    if (count > 0) {
        SelectPeriod(count);
    } else {
        ShowDefaults();
    }
}

bool TovakContForm::Refresh()
{
    Fill();
    run_->setVisible(true);
    return true;
}

void TovakContForm::RebuildPeriodList(int count)
{
    const QSignalBlocker quiet(periods_);
    periods_->clear();
    for (int number = 1; number <= count; ++number) {
        periods_->addItem(QString::number(number));
    }
}

void TovakContForm::SelectPeriod(int number)
{
    {
        const QSignalBlocker quiet(periods_);
        periods_->setCurrentIndex(number - 1);
    }
    ShowPeriod(number);
}

void TovakContForm::ShowPeriod(int number)
{
    const IgnitionPeriod period = IgnitionPeriodOf(record_, number);
    ShowNumber(*duration_, period.durationMinutes);
    ShowNumber(*wait_, period.waitMinutes);
    ShowNumber(*percent_, period.percentBurned);
    record_.SelectedIgnitionPeriod = static_cast<std::int16_t>(number);
}

void TovakContForm::ShowDefaults()
{
    ShowNumber(*duration_, record_.DefaultIgnitionDuration);
    ShowNumber(*wait_, record_.DefaultIgnitionWait);
    ShowNumber(*percent_, record_.DefaultIgnitionPercent);
    record_.SelectedIgnitionPeriod = -1;
}

void TovakContForm::Refuse(const QString& message)
{
    ShowMessage(message);
}

void TovakContForm::Tell(const std::string& message, std::int32_t helpContextId)
{
    ShowMessage(helpContextId, ToQt(message));
}

bool TovakContForm::ValidateClock(QComboBox& list)
{
    const bool hour = &list == hour_;
    const std::optional<int> value = ClockValue(list.currentText().toStdString(), hour ? 23 : 59);
    if (!value) {
        Refuse(ToQt(hour ? kInvalidHourMessage : kInvalidMinuteMessage));
        return false;
    }
    list.setCurrentIndex(*value);
    list.setEditText(list.itemText(*value));
    return true;
}

bool TovakContForm::ValidateBox(QLineEdit& box)
{
    const ScenarioNumber field = &box == duration_ ? ScenarioNumber::IgnitionDuration
        : &box == wait_                            ? ScenarioNumber::IgnitionWait
                                                   : ScenarioNumber::IgnitionPercent;
    const NumberEntry entry = CheckFieldEntry(box.text(), field);
    if (!entry.value) {
        Refuse(entry.message);
        return false;
    }
    return true;
}

bool TovakContForm::CheckControl(QWidget& control)
{
    bool accepted = true;
    if (&control == hour_ || &control == minute_) {
        accepted = ValidateClock(static_cast<QComboBox&>(control));
    } else if (&control == duration_ || &control == wait_ || &control == percent_) {
        accepted = ValidateBox(static_cast<QLineEdit&>(control));
    }
    return accepted;
}

std::optional<IgnitionPeriod> TovakContForm::CheckedPeriodBoxes()
{
    for (QLineEdit* box : { duration_, wait_, percent_ }) {
        if (!LeaveControl(*box)) {
            return std::nullopt;
        }
    }
    const auto number
        = [](const QLineEdit& box) { return ParseDecimal(box.text().toStdString()).value_or(0.0); };
    return IgnitionPeriod { number(*duration_), number(*wait_), number(*percent_) };
}

void TovakContForm::Add()
{
    if (record_.IgnitionPeriodCount + 1 > kMaxIgnitionPeriods) {
        Tell(std::string(kTooManyPeriodsMessage), help::kIgnitionWindow);
        return;
    }
    const std::optional<IgnitionPeriod> period = CheckedPeriodBoxes();
    if (!period || !AddIgnitionPeriod(record_, *period)) {
        return;
    }
    const int added = record_.IgnitionPeriodCount;
    {
        const QSignalBlocker quiet(periods_);
        periods_->addItem(QString::number(added));
    }
    SelectPeriod(added);
}

void TovakContForm::Change()
{
    const int selected = record_.SelectedIgnitionPeriod;
    if (record_.IgnitionPeriodCount == 0 || selected < 1
        || selected > record_.IgnitionPeriodCount) {
        Tell(std::string(kNothingToChangeMessage), help::kChangeIgnitionPeriod);
        return;
    }
    if (const std::optional<IgnitionPeriod> period = CheckedPeriodBoxes()) {
        ChangeIgnitionPeriod(record_, selected, *period);
    }
}

void TovakContForm::Remove()
{
    if (record_.IgnitionPeriodCount == 0) {
        Tell(std::string(kNothingToRemoveMessage), help::kIgnitionWindow);
        return;
    }
    const std::optional<int> shown = RemoveIgnitionPeriod(record_, periods_->currentIndex() + 1);
    if (!shown) {
        return; // no period selected: nothing to remove
    }
    {
        const QSignalBlocker quiet(periods_);
        periods_->removeItem(periods_->count() - 1);
    }
    if (*shown > 0) {
        SelectPeriod(*shown);
    } else {
        record_.SelectedIgnitionPeriod = -1;
    }
}

bool TovakContForm::StoreAndCheckSchedule()
{
    if (!LeaveControl(*hour_) || !LeaveControl(*minute_)) {
        return false;
    }
    record_.IgnitionHour = hour_->currentText().toStdString();
    record_.IgnitionMinute = minute_->currentText().toStdString();
    if (const auto problem = CheckIgnitionSchedule(record_, periods_->count())) {
        Tell(problem->message, problem->helpContextId);
        return false;
    }
    return true;
}

void TovakContForm::Next()
{
    if (!StoreAndCheckSchedule()) {
        return;
    }
    HideWindow(*this);
    if (host_.showNext) {
        host_.showNext(InputWindow::Met);
    }
}

void TovakContForm::Run()
{
    if (!StoreAndCheckSchedule()) {
        return;
    }
    RunFromHere();
}

} // namespace fumis::ui
