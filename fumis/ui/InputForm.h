#pragma once

// What the main window needs of an input window (calculation type, classic, new, the two
// Tovak windows, weather, receptors). Each window registers a factory with the main window;
// until a window is registered, the Modify item and the run steps that concern it do nothing.

#include "scenario/RunScenario.h"
#include "ui/ProgramContext.h"

#include <QWidget>

#include <functional>

namespace fumis::ui {

class InputForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~InputForm() override;
    // Fills an already loaded window from the record; false when that sets LoadFailed.
    virtual bool Refresh() = 0;
    virtual void SetRunButtonVisible(bool visible) = 0;

protected:
    // Every input window is a borderless, fixed child of the main window: its frame sub-window
    // loses its border and caption as soon as the window is put into it.
    bool event(QEvent* event) override;
};

// Takes the border, caption and buttons off the window's frame sub-window (when it has one)
// and fits the frame to the window.
void MakeBorderlessChild(QWidget& window);

// Creates the window (its load: fill from the record, set its loaded flag); the destructor is
// its unload and clears the flag.
using InputFormFactory = std::function<InputForm*(ProgramContext&)>;

} // namespace fumis::ui
