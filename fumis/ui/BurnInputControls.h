#pragma once

// The pieces the classic and the new burn input windows share: a unit list that converts the value
// shown in its number box, and the burn date's three controls with their checks. The windows own
// the controls; these classes only act on them.

#include "scenario/ScenarioChecks.h"
#include "ui/InputWindowSupport.h"
#include "ui/ProgramContext.h"
#include "ui/Twips.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QWidget;

namespace fumis::ui {

// Gives an input control the white of an enabled input or the grey of a disabled one.
void SetInputEnabled(
    QWidget& control, bool enabled, const QColor& disabledBackground = kDisabledInputBackground);

// Shows a message about an input window: its help topic first, then the error box.
void ShowInputMessage(ProgramContext& context, int helpContextId, const QString& message);

// A unit list beside its number box. `remembered` is the record field holding the unit the box
// shows its value in; selecting another unit converts the box from it.
class UnitList {
public:
    using Converter
        = std::function<std::optional<double>(double, std::string_view, std::string_view)>;

    struct Setup {
        QComboBox* list;
        QLineEdit* box;
        std::string* remembered;
        Converter convert;
        std::function<ScenarioNumber()> field; // the field the box holds (its checks)
    };

    UnitList(ProgramContext& context, int helpContextId, Setup setup);

    QComboBox& List() const { return *setup_.list; }
    QString Selected() const;

    // Remembers the unit and selects it: the box's value is already in it, nothing converts.
    void ShowIn(const std::string& unit);
    // Selects the unit as a user would, converting the box from the remembered unit.
    void Select(const std::string& unit);
    // What a selection does: converts the box from the remembered unit into the selected one.
    // False when nothing was converted.
    bool Converted();

    // Called after every conversion (some windows store the new value at once).
    std::function<void()> afterConversion;

private:
    ProgramContext& context_;
    int helpContextId_;
    Setup setup_;
};

// The burn date: the month list (editable, typed letters become capitals), the day list
// (editable) and the year box, checked when each is left and written into the record's
// BurnMonth, BurnDay, BurnYear and BurnDate.
class BurnDateEntry {
public:
    struct Controls {
        QComboBox* month;
        QComboBox* day;
        QLineEdit* year;
    };

    // `negativeYearMessage` is the window's own wording of a negative year.
    BurnDateEntry(ProgramContext& context, QWidget& window, int helpContextId, Controls controls,
        QString negativeYearMessage);

    // Fills the month and day lists' items.
    void FillLists();
    // Shows the record's date.
    void Fill();
    bool CheckMonth();
    bool CheckDay();
    bool CheckYear();
    // Takes the three parts from the controls as they stand (the window's unload).
    void StoreAll();

private:
    void Message(const QString& text);
    int SelectedMonthLength() const;
    void RebuildDate();

    ProgramContext& context_;
    ScenarioRecord& record_;
    QWidget& window_;
    int helpContextId_;
    Controls controls_;
    QString negativeYearMessage_;
};

// The burn name box's check: at most 30 characters, stored in BurnName.
bool CheckBurnName(ProgramContext& context, int helpContextId, const QLineEdit& nameBox);

// The check of a scenario field's box, as the run checks the field: the accepted value, or
// nothing after the message. `units` is the unit the box's value is in.
std::optional<double> CheckNumberBox(ProgramContext& context, int helpContextId,
    const QLineEdit& box, ScenarioNumber field, const QString& units = {});

// A box that always holds the same field.
std::function<ScenarioNumber()> FieldOf(ScenarioNumber field);

// The number of piles box's check: a number of at least one pile, rounded to the nearest whole
// number (halves to even), and within the record's 16-bit field.
std::optional<std::int16_t> CheckPileCount(
    ProgramContext& context, int helpContextId, const QLineEdit& box);

// A number box's value when its text is a valid, non-negative number (what a window stores
// when it is stored without its boxes being left); nothing otherwise.
std::optional<double> ValidBoxValue(const QLineEdit& box);
std::optional<std::int16_t> ValidPileCount(const QLineEdit& box);
// Stores a box's value with the unit selected beside it, and only when the box holds a valid
// one, so that the record never pairs a value with another unit or takes a refused entry.
void StoreWithUnit(const QLineEdit& box, const QComboBox& units, double& value, std::string& unit);

} // namespace fumis::ui
