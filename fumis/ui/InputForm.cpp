#include "ui/InputForm.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace fumis::ui {

InputForm::~InputForm() = default;

bool InputForm::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        MakeBorderlessChild(*this);
    }
    return QWidget::event(event);
}

void MakeBorderlessChild(QWidget& window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        frame->setWindowFlags(Qt::FramelessWindowHint);
        frame->resize(window.size());
    }
}

} // namespace fumis::ui
