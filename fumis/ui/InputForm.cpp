#include "ui/InputForm.h"

namespace fumis::ui {

InputForm::~InputForm() = default;

} // namespace fumis::ui
