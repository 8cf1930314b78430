#include "ui/BurnInputControls.h"

#include "ui/BurnDateCheck.h"
#include "ui/ErrorForm.h"
#include "ui/InputForm.h"
#include "ui/ModalInteractions.h"
#include "ui/NumberEntry.h"
#include "ui/Twips.h"

#include "scenario/TextFormat.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <limits>

namespace fumis::ui {

// ---- Small helpers ----------------------------------------------------------------------------

void SetInputEnabled(QWidget& control, bool enabled, const QColor& disabledBackground)
{
    // The box and a list's button face take the colour; the text of a disabled input stays
    // dark enough to read on the grey.
    const QColor background = enabled ? QColor(Qt::white) : disabledBackground;
    QPalette palette = control.palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Button, background);
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledInputText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledInputText);
    control.setPalette(palette);
    control.setEnabled(enabled);
}

void ShowInputMessage(ProgramContext& context, int helpContextId, const QString& message)
{
    context.record.HelpContextId = helpContextId;
    ShowErrorBox(context, message);
}

void StoreWithUnit(const QLineEdit& box, const QComboBox& units, double& value, std::string& unit)
{
    if (const std::optional<double> valid = ValidBoxValue(box)) {
        value = *valid;
        unit = FromQt(units.currentText());
    }
}

std::optional<double> ValidBoxValue(const QLineEdit& box)
{
    const std::optional<double> value = ParseNumberText(box.text());
    return value && *value >= 0.0 ? value : std::nullopt;
}

namespace {

std::optional<std::int16_t> PileCountOf(double value)
{
    const double whole = std::nearbyint(value); // halves to even in the default rounding mode
    if (whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

} // namespace

std::optional<std::int16_t> ValidPileCount(const QLineEdit& box)
{
    const std::optional<double> value = ValidBoxValue(box);
    return value ? PileCountOf(*value) : std::nullopt;
}

bool CheckBurnName(ProgramContext& context, int helpContextId, const QLineEdit& nameBox)
{
    constexpr int kMaxBurnNameLength = 30;
    if (nameBox.text().size() > kMaxBurnNameLength) {
        ShowInputMessage(
            context, helpContextId, QStringLiteral("Fire name can only be 30 characters"));
        return false;
    }
    context.record.BurnName = FromQt(nameBox.text());
    return true;
}

std::optional<double> CheckNumberBox(ProgramContext& context, int helpContextId,
    const QLineEdit& box, ScenarioNumber field, const QString& units)
{
    const NumberEntry entry = CheckFieldEntry(box.text(), field, units);
    if (!entry.value) {
        ShowInputMessage(context, helpContextId, entry.message);
    }
    return entry.value;
}

std::function<ScenarioNumber()> FieldOf(ScenarioNumber field)
{
    return [field] { return field; };
}

std::optional<std::int16_t> CheckPileCount(
    ProgramContext& context, int helpContextId, const QLineEdit& box)
{
    // The field's check refuses a rounded count beyond the record's 16 bits, with its message.
    const std::optional<double> value
        = CheckNumberBox(context, helpContextId, box, ScenarioNumber::NumPiles);
    return value ? PileCountOf(*value) : std::nullopt;
}

// ---- Unit lists -------------------------------------------------------------------------------

UnitList::UnitList(ProgramContext& context, int helpContextId, Setup setup)
    : context_(context)
    , helpContextId_(helpContextId)
    , setup_(std::move(setup))
{
    MarkAsNumberBox(*setup_.box);
    QObject::connect(
        setup_.list, &QComboBox::currentIndexChanged, setup_.list, [this](int) { Converted(); });
}

QString UnitList::Selected() const
{
    return setup_.list->currentText();
}

void UnitList::ShowIn(const std::string& unit)
{
    *setup_.remembered = unit;
    SelectItem(*setup_.list, ToQt(unit));
}

void UnitList::Select(const std::string& unit)
{
    if (SelectItem(*setup_.list, ToQt(unit))) {
        Converted();
    }
}

bool UnitList::Converted()
{
    const std::string selected = FromQt(Selected());
    std::string& remembered = *setup_.remembered;
    if (selected == remembered) {
        return false;
    }
    if (!setup_.convert(0.0, remembered, selected)) {
        ShowInputMessage(context_, helpContextId_,
            QStringLiteral("Illegal part of ") + setup_.list->objectName()
                + QStringLiteral("_Click"));
        remembered = selected;
        return false;
    }
    // A box the user has left holds a valid value; one that does not is refused here too, and
    // the list goes back to the unit the box is still shown in.
    const std::optional<double> value
        = CheckNumberBox(context_, helpContextId_, *setup_.box, setup_.field(), ToQt(remembered));
    if (!value) {
        SelectItem(*setup_.list, ToQt(remembered));
        setup_.box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    ShowNumber(*setup_.box, *setup_.convert(*value, remembered, selected));
    remembered = selected;
    if (afterConversion) {
        afterConversion();
    }
    return true;
}

// ---- Burn date --------------------------------------------------------------------------------

BurnDateEntry::BurnDateEntry(ProgramContext& context, QWidget& window, int helpContextId,
    Controls controls, QString negativeYearMessage)
    : context_(context)
    , record_(context.record)
    , window_(window)
    , helpContextId_(helpContextId)
    , controls_(controls)
    , negativeYearMessage_(std::move(negativeYearMessage))
{
}

void BurnDateEntry::FillLists()
{
    const QSignalBlocker quietMonth(controls_.month);
    const QSignalBlocker quietDay(controls_.day);
    controls_.month->clear();
    for (const std::string& abbrev : record_.MonthAbbrev) {
        controls_.month->addItem(ToQt(abbrev));
    }
    controls_.day->clear();
    for (int day = 1; day <= 31; ++day) {
        controls_.day->addItem(QString::fromStdString(DayListText(day)));
    }
}

void BurnDateEntry::Fill()
{
    controls_.year->setText(ToQt(record_.BurnYear));
    {
        const QSignalBlocker quiet(controls_.day);
        controls_.day->setEditText(ToQt(record_.BurnDay));
    }
    const auto month = static_cast<int>(LeadingNumber(record_.BurnMonth));
    if (month >= 1 && month <= 12) {
        const QSignalBlocker quiet(controls_.month);
        controls_.month->setCurrentIndex(month - 1);
    }
}

void BurnDateEntry::Message(const QString& text)
{
    ShowInputMessage(context_, helpContextId_, text);
}

int BurnDateEntry::SelectedMonthLength() const
{
    const int index = controls_.month->currentIndex();
    return index >= 0 && index < 12 ? record_.DaysInMonth.at(static_cast<std::size_t>(index)) : 31;
}

void BurnDateEntry::RebuildDate()
{
    record_.BurnDate = BuildBurnDate(record_.BurnMonth, record_.BurnDay, record_.BurnYear);
}

bool BurnDateEntry::CheckMonth()
{
    const std::optional<int> month
        = MonthFromAbbrev(FromQt(controls_.month->currentText()), record_.MonthAbbrev);
    if (!month) {
        Message(QStringLiteral("Select from list or type a valid month abbrev"));
        return false;
    }
    {
        const QSignalBlocker quiet(controls_.month);
        controls_.month->setCurrentIndex(*month - 1);
    }
    if (*month == 2) {
        record_.DaysInMonth.at(1) = static_cast<std::int16_t>(
            FebruaryLength(YearForMonthLength(FromQt(controls_.year->text()))));
    }
    const int length = SelectedMonthLength();
    if (LeadingNumber(FromQt(controls_.day->currentText())) > length) {
        const QSignalBlocker quiet(controls_.day);
        controls_.day->setCurrentIndex(length - 1);
        controls_.day->setEditText(QString::fromStdString(DayListText(length)));
        record_.BurnDay = DayListText(length);
    }
    record_.BurnMonth = std::to_string(*month);
    RebuildDate();
    return true;
}

bool BurnDateEntry::CheckDay()
{
    const std::optional<int> day
        = DayOfMonth(FromQt(controls_.day->currentText()), SelectedMonthLength());
    if (!day) {
        Message(QStringLiteral("Select from list or type a valid day number"));
        return false;
    }
    const QString item = QString::fromStdString(DayListText(*day));
    {
        const QSignalBlocker quiet(controls_.day);
        controls_.day->setCurrentIndex(*day - 1);
        controls_.day->setEditText(item);
    }
    record_.BurnDay = FromQt(item);
    RebuildDate();
    return true;
}

bool BurnDateEntry::CheckYear()
{
    const std::string text = FromQt(controls_.year->text());
    switch (fumis::ui::CheckYear(text)) {
    case YearCheck::NotANumber:
        Message(QStringLiteral("Year is not a number"));
        return false;
    case YearCheck::Negative:
        Message(negativeYearMessage_);
        return false;
    case YearCheck::FirstCenturyQuestion:
        if (!ConfirmFirstCenturyYear(context_, &window_, helpContextId_)) {
            Message(QString::fromStdString(std::string(kTwoDigitYearRefused)));
            return false;
        }
        break;
    case YearCheck::Accepted:
        break;
    }
    // The month's length may follow the year; their messages leave the focus where it goes.
    CheckMonth();
    CheckDay();
    record_.BurnYear = text;
    RebuildDate();
    return true;
}

void BurnDateEntry::StoreAll()
{
    record_.BurnYear = FromQt(controls_.year->text());
    record_.BurnDay = FromQt(controls_.day->currentText());
    const int month = controls_.month->currentIndex();
    if (month >= 0) {
        record_.BurnMonth = std::to_string(month + 1);
    }
    RebuildDate();
}

} // namespace fumis::ui
