#pragma once

// Window sizes and positions are laid out in twips (1/1440 inch); Qt wants pixels.

#include <QColor>
#include <QWidget>

namespace fumis::ui {

inline int TwipsToPixels(const QWidget& widget, int twips)
{
    return twips * widget.logicalDpiX() / 1440;
}

// The background of every window and its buttons, and the grey of a disabled input.
inline const QColor kWindowBackground(166, 202, 240);
inline const QColor kDisabledInputBackground(192, 192, 192);
// The text of a disabled input: darker than the platform's grey-on-grey, so it can be read.
inline const QColor kDisabledInputText(64, 64, 64);

// Gives the widget (and the buttons in it) the program's window background.
void ApplyWindowBackground(QWidget& widget);

} // namespace fumis::ui
