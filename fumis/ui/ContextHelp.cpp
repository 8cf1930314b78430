#include "ui/ContextHelp.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

namespace fumis::ui {

namespace {
constexpr const char* kContextProperty = "fumisHelpContext";
}

ContextHelp::ContextHelp(HelpRequests& help, QObject* parent)
    : QObject(parent)
    , help_(help)
{
}

void ContextHelp::Attach(QWidget& widget, int contextNumber)
{
    widget.setProperty(kContextProperty, contextNumber);
    widget.setContextMenuPolicy(Qt::PreventContextMenu);
    widget.installEventFilter(this);
}

int ContextHelp::ContextNumberFor(const QWidget* widget, int fallback)
{
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        const QVariant number = at->property(kContextProperty);
        if (number.isValid()) {
            return number.toInt();
        }
    }
    return fallback;
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const QVariant number = watched->property(kContextProperty);
        if (number.isValid()) {
            help_.ShowTopic(number.toInt());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fumis::ui
