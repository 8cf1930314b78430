#pragma once

// The Edit menu's items, acting on the control that has the focus and the text clipboard.

class QWidget;

namespace fumis::ui {

enum class EditCommand { Cut, Copy, Paste, Clear };

// Applies the command to the focused text control; other controls are left alone. Returns
// whether the control was one the command applies to.
bool ApplyEditCommand(EditCommand command, QWidget* focused);

} // namespace fumis::ui
