#pragma once

// What the desktop program does around its main window: the process set up for
// locale-free numbers, and the main window's size and place, remembered between sessions.

#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;

namespace fumis::ui {

// Called right after the application object exists: it adopts the user's locale, so number
// text written and read with the C library's functions would follow it. Numbers are
// locale-free everywhere: LC_NUMERIC goes back to "C".
void PrepareProcessLocale();

// The main window's first geometry on a screen whose available area is `available`: at least
// `needed` and 800 by 600 where the screen allows, never beyond the available area, placed at
// `offset` from its top left where it fits.
QRect FirstMainWindowGeometry(const QRect& available, QSize needed, QPoint offset);

// The size the main window needs: the widest input window, and an 80-column report line in
// the report font, without scrolling.
QSize MainWindowNeeds(const QMainWindow& window);

// Puts the main window where the user left it (QSettings), or at its first geometry; a saved
// place that no longer fits the screen is brought inside it.
void RestoreMainWindowPlacement(QMainWindow& window);
void SaveMainWindowPlacement(const QMainWindow& window);

} // namespace fumis::ui
