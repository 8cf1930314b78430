#pragma once

// Context help by right mouse button: releasing the right button over a window's background
// or one of its listed controls opens the help at that window's or control's context number.
// Other buttons do nothing. Input windows attach their own numbers the same way.

#include "ui/ProgramContext.h"

#include <QObject>

class QWidget;

namespace fumis::ui {

class ContextHelp final : public QObject {
    Q_OBJECT
public:
    ContextHelp(HelpRequests& help, QObject* parent);

    // Right-button release over the widget opens the topic; the widget keeps its other events.
    void Attach(QWidget& widget, int contextNumber);

    // The context number of the widget, or of the nearest window or control holding it that
    // has one; `fallback` when none has.
    static int ContextNumberFor(const QWidget* widget, int fallback);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpRequests& help_;
};

} // namespace fumis::ui
