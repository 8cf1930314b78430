#pragma once

// What the input windows share: the check a control makes when the focus leaves it, laying
// controls out in twips, showing and hiding a window, and its Run and Enter keys.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QComboBox;
class QFont;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fumis::ui {

class FUMIS4;
struct ProgramContext;

// Runs a control's check when the user leaves it (Tab, a click elsewhere), but not when
// another window (an error box, a list's popup, another application) takes the focus. A
// refused control gets the focus back with its text selected. Checks are not re-entered while
// one runs, so the message box taking the focus cannot start a second check.
class LeaveCheck final : public QObject {
    Q_OBJECT
public:
    explicit LeaveCheck(QWidget& window);

    // `check` shows its own message and says whether the entry is accepted. The control is a
    // text box or a list (an editable list's edit line counts as the list).
    void Watch(QWidget& control, std::function<bool()> check);
    // Enter in a watched control runs the window's default action (its default button).
    void SetDefaultAction(std::function<void()> action);

    // Runs one control's check as leaving it does; false when it refused.
    bool Check(QWidget& control);

    // Runs the checks of every watched control in the order they were watched, stopping at
    // the first that refuses (as a button does before it stores the window). A control whose
    // refusal has been shown and whose text has not changed since refuses again without a
    // second message.
    bool CheckAll();

    // For Next and Run: checks the watched control that has the focus, with the same quiet
    // second refusal as CheckAll.
    bool CheckFocusedControl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        std::function<bool()> check;
        std::size_t order;
        bool failed = false;
        QString failedText;
    };
    bool Run(QWidget& control, Watched& watched, bool quietWhenShown);
    QWidget* WatchedControlOf(QObject* object) const;

    QWidget& window_;
    std::map<QWidget*, Watched> controls_;
    std::function<void()> defaultAction_;
    bool checking_ = false;
};

// Letters typed into an editable list become capitals.
void CapitaliseTyping(QComboBox& list);

// Asks whether a year below 100 is meant (a fire of the first century); false when the user
// answers no, and the caller refuses the year with kTwoDigitYearRefused.
bool ConfirmFirstCenturyYear(ProgramContext& context, QWidget* parent, int helpContextId);

// Places a control at a position and size given in twips inside its parent.
void PlaceInTwips(QWidget& widget, int left, int top, int width, int height);

// An input window's grid in twips: a label column, a box column and a unit-list column, and
// rows of one height at a fixed pitch, row 1 at the top.
struct TwipsColumn {
    int left = 0;
    int width = 0;
};
struct TwipsRows {
    int firstTop = 0;
    int pitch = 0;
    int height = 0;
};
struct TwipsGrid {
    TwipsColumn label;
    TwipsColumn box;
    TwipsColumn unit;
    TwipsRows rows;

    constexpr int RowTop(int row) const { return rows.firstTop + (row - 1) * rows.pitch; }
    // A control in a row, at a left edge and width of its own.
    void Place(QWidget& control, int row, int left, int width) const
    {
        PlaceInTwips(control, left, RowTop(row), width, rows.height);
    }
    void Place(QWidget& control, int row, TwipsColumn column) const
    {
        Place(control, row, column.left, column.width);
    }
    void PlaceLabel(QWidget& label, int row) const { Place(label, row, this->label); }
    void PlaceBox(QWidget& box, int row) const { Place(box, row, this->box); }
    void PlaceUnits(QWidget& list, int row) const { Place(list, row, unit); }
};

// A label with the given text and font; `framed` draws the single border of the windows'
// labels.
QLabel* MakeLabel(QWidget& parent, const QString& objectName, const QString& text,
    const QFont& font, bool framed);

// The core's texts (UTF-8) as Qt's, and back.
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

// Selects the item with this text without raising the list's selection signals; false (and
// the selection unchanged) when the list has no such item.
bool SelectItem(QComboBox& list, const QString& text);
// The items of a list (units, burn types, regions...) from the core's list.
QStringList ListItems(std::span<const std::string_view> items);
// Empties the list and fills it again without raising its selection signals.
void RefillList(QComboBox& list, const QStringList& items);

// Puts a number into a box in general decimal form.
void ShowNumber(QLineEdit& box, double value);

// A unit list's conversion: the value in `to`; nothing when either unit is not the list's.
using UnitConversion = std::optional<double> (*)(double, std::string_view, std::string_view);

// What selecting another unit in the weather and receptor windows' unit lists does: every box
// that holds a number is converted from the remembered unit into the selected one (a box that
// does not is left for its own check) and the selected unit is remembered. False, with nothing
// converted, when the remembered unit is not one the conversion knows.
bool ConvertBoxesToSelectedUnit(const QComboBox& list, std::span<QLineEdit* const> boxes,
    std::string& remembered, UnitConversion convert);

// A number or text box and a choice list, named for the window's checks and tests.
QLineEdit* MakeBox(QWidget& parent, const char* objectName, const QString& text);
QComboBox* MakeList(QWidget& parent, const char* objectName, const QStringList& items = {});
// An editable list that never takes typed text as an item nor completes it to another.
QComboBox* MakeTypedList(QWidget& parent, const char* objectName);
void MakeTyped(QComboBox& list);

// Fills an editable list with the sixteen compass points: typed letters become capitals, the
// list never takes typed text as an item and does not complete a typed point to another.
void PrepareCompassList(QComboBox& list);

// The position of the text among the sixteen compass points (0-based), or -1.
int CompassPointPosition(const QString& text);

// Number boxes select their whole text when they gain the focus.
void SelectAllOnFocus(QLineEdit& box);

// Hides the window (its frame child) and starts the run, as every Run button does. A run that
// ended at a message brings the window back so that the user can correct it and run again.
void RunFromWindow(QWidget& window, FUMIS4& frame);
// The same with the run given as a call that says whether the run completed.
void RunFromWindow(QWidget& window, const std::function<bool()>& startRun);

// Hides the window's frame child.
void HideWindow(QWidget& window);

// Enter in a box of the window presses its default button when that is visible.
bool PressDefaultOnEnter(const QKeyEvent& event, QPushButton& defaultButton);

} // namespace fumis::ui
