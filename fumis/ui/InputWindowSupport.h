#pragma once

// What the weather, receptor and calculation-type windows share: the check a box makes when
// the focus leaves it, laying controls out in twips, and the Run and Enter keys of a window.

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QComboBox;
class QFont;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fumis::ui {

class FUMIS4;

// Runs a box's check when the focus leaves it. A failing check has shown its message; the
// focus goes back into the box with its text selected. The message box taking the focus
// starts no second check, and neither do the box's own drop-down list or a switch to another
// application.
class LeaveCheck final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // `box` is the widget that takes the focus; `text` the line whose text is checked (the box
    // itself, or the edit line of an editable list).
    void Watch(QWidget& box, QLineEdit& text, std::function<bool()> check);

    // Runs the checks of every watched box in the order they were watched, stopping at the
    // first that fails (as a button does before it stores the window). A box whose failure
    // has been shown and whose text has not changed since fails again without a second message.
    bool CheckAll();

    // Runs one box's check as leaving it does; false when it failed.
    bool Check(QWidget& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QLineEdit* text;
        std::function<bool()> check;
        std::size_t order;
        bool failed = false;
        QString failedText;
    };
    bool Run(QWidget& box, Watched& watched, bool quietWhenShown);

    std::map<QWidget*, Watched> boxes_;
    bool checking_ = false;
};

// Places a control at a position and size given in twips inside its parent.
void PlaceInTwips(QWidget& widget, int left, int top, int width, int height);

// A label with the given text and font; `framed` draws the single border of the windows'
// labels.
QLabel* MakeLabel(QWidget& parent, const QString& objectName, const QString& text,
    const QFont& font, bool framed);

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

// Hides the window's frame child.
void HideWindow(QWidget& window);

// Enter in a box of the window presses its default button when that is visible.
bool PressDefaultOnEnter(const QKeyEvent& event, QPushButton& defaultButton);

} // namespace fumis::ui
