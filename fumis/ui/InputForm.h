#pragma once

// The one scaffold of the seven input windows (calculation type, classic, new, the two
// production-model windows, weather, receptors). The base owns what every input window does
// the same way: its frame and fixed size (grown to hold every control), its title, the Next
// and Run buttons and the Enter key, the check made when a control is left, the message path
// (the window's help topic, then the error box), the attachment of context help, and the
// window's unload. Each window keeps only what is its own.

#include "scenario/CalcType.h"
#include "scenario/RunScenario.h"
#include "ui/ProgramContext.h"

#include <QWidget>

#include <array>
#include <functional>
#include <span>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fumis::ui {

class ContextHelp;
class LeaveCheck;

// What an input window asks of the main window: a narrow set of calls, not the main window.
struct InputWindowHost {
    // Loads the window if needed (its load fills it from the record), places it at the top
    // left of the client area and shows it.
    std::function<void(InputWindow)> showNext {};
    // Refreshes a loaded window from the record or loads it; false when that fails.
    std::function<bool(InputWindow)> refreshOrLoad {};
    // Moves a loaded window to a position in twips.
    std::function<void(InputWindow, int leftTwips, int topTwips)> place {};
    // Loads the window if needed and shows it.
    std::function<void(InputWindow)> show {};
    // Unloads the window if it is loaded.
    std::function<void(InputWindow)> unload {};
    // Starts a run of the record; true when it completed and its report is shown.
    std::function<bool()> run {};
};

// The fixed make-up of one input window.
struct InputWindowLayout {
    const char* objectName;
    const char* title;
    int widthTwips;
    int heightTwips;
    int helpContextId; // the window's own topic: its background and its messages
    Flag ScenarioRecord::*loadedFlag;
    bool boldText = false; // every control of the window in bold type
};

// The make-up of each of the seven input windows.
const InputWindowLayout& LayoutOf(InputWindow window);

class InputForm : public QWidget {
    Q_OBJECT
public:
    InputForm(ProgramContext& context, InputWindowHost host, InputWindow window,
        QWidget* parent = nullptr);
    InputForm(ProgramContext& context, InputWindowHost host, const InputWindowLayout& layout,
        QWidget* parent = nullptr);
    ~InputForm() override;
    InputForm(const InputForm&) = delete;
    InputForm& operator=(const InputForm&) = delete;

    // Fills an already loaded window from the record; false when that sets LoadFailed.
    virtual bool Refresh() = 0;
    void SetRunButtonVisible(bool visible);
    bool RunButtonVisible() const;

    // The window's unload: stores the window into the record (which may show a message) and
    // clears its loaded flag. The frame calls it before it deletes the window, so that no
    // message box runs from a destructor; a second call does nothing.
    void Unload();
    bool Unloaded() const { return unloaded_; }

    int HelpContextId() const { return layout_.helpContextId; }

    // The check made when a control is left, as leaving it does; false when it refused.
    bool LeaveControl(QWidget& control);

    // The window keeps the size it was given, grown to hold every control.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // What the window stores when it is unloaded (its controls as they stand).
    virtual void StoreOnUnload() = 0;

    // For a window's destructor: its controls (and the leave check) go before the rest of the
    // window, so that nothing they signal on their way out reaches a window that is half gone.
    void DeleteControlsFirst();

    // Widens every control that is too narrow for its text (a label's caption, a list's
    // longest item, a number box's longest value) and grows the window so that every control
    // lies inside it with a margin. The windows call it once their controls are made; it runs
    // again whenever the window is shown.
    void FitToControls();

    // The window's title: a framed, centred caption in the given type at its place in twips,
    // opening the window's help topic.
    QLabel* AddTitle(
        const QString& text, const QFont& font, int left, int top, int width, int height);

    // The Next and Run buttons at their places in twips; Next is the default button (Enter in
    // a box presses it). Run, with the one Run topic, is hidden until a run has been made.
    QPushButton* AddNextButton(int left, int top, int width, int height, int helpContextId);
    QPushButton* AddRunButton(int left, int top, int width, int height);

    // A message about this window: its help topic (or the given one), then the error box.
    void ShowMessage(const QString& message);
    void ShowMessage(int helpContextId, const QString& message);

    // Hides the window and starts the run; a run that ends at its message brings the window
    // back so that the user can correct it.
    void RunFromHere();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    ProgramContext& context_;
    ScenarioRecord& record_;
    InputWindowHost host_;
    ContextHelp* help_;
    LeaveCheck* leaveCheck_;
    QPushButton* next_ = nullptr;
    QPushButton* run_ = nullptr;

private:
    void WidenControlsToTheirTexts();
    QPushButton* AddButton(
        const char* caption, int left, int top, int width, int height, int helpContextId);

    InputWindowLayout layout_;
    bool unloaded_ = false;
};

// Marks a box that shows converted numbers: it is made wide enough for fifteen digits.
void MarkAsNumberBox(QLineEdit& box);

// The width the control needs to show its text whole (0 when it has none to show).
int WidthForText(const QWidget& control);

// The burn windows of a calculation type, in the order the user meets them: the classic
// window; the new window; or the new window and the two production-model windows. None for a
// type that is none of the three.
std::span<const InputWindow> MethodWindowsOf(CalcType type);
// Whether a burn window belongs to the calculation type.
bool IsMethodWindowOf(CalcType type, InputWindow window);
// Every burn window, whatever the type.
inline constexpr std::array<InputWindow, 4> kBurnWindows = { InputWindow::Classic, InputWindow::New,
    InputWindow::TovakSite, InputWindow::TovakIgnition };
// Calls `unload` for every burn window the calculation type does not use.
void UnloadOtherBurnWindows(CalcType type, const std::function<void(InputWindow)>& unload);

// Takes the border, caption and buttons off the window's frame sub-window (when it has one)
// and fits the frame to the window.
void MakeBorderlessChild(QWidget& window);

// Creates the window (its load: fill from the record, set its loaded flag).
using InputFormFactory = std::function<InputForm*(ProgramContext&)>;

} // namespace fumis::ui
