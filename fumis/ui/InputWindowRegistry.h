#pragma once

// The seven input windows as the program registers them with its main window: the
// calculation type, the classic and new burn windows, the two production-model windows, the
// weather and the receptors.

#include "ui/InputForm.h"

namespace fumis::ui {

class FUMIS4;

// The calls through which an input window reaches the main window.
InputWindowHost InputWindowHostOf(FUMIS4& mainWindow);

void RegisterInputWindows(FUMIS4& mainWindow);

} // namespace fumis::ui
