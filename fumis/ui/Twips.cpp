#include "ui/Twips.h"

#include <QPalette>

namespace fumis::ui {

void ApplyWindowBackground(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, kWindowBackground);
    palette.setColor(QPalette::Button, kWindowBackground);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace fumis::ui
