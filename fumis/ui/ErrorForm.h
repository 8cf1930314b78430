#pragma once

// The error box: every message of the program is shown in it, modally. Its Help button opens
// the help topic the record's HelpContextId names at the moment it is pressed.

#include "ui/ProgramContext.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace fumis::ui {

class ErrorForm final : public QDialog {
    Q_OBJECT
public:
    ErrorForm(ProgramContext& context, const QString& message, QWidget* parent = nullptr);
    ~ErrorForm() override;
    ErrorForm(const ErrorForm&) = delete;
    ErrorForm& operator=(const ErrorForm&) = delete;

    QString Message() const;

private:
    ProgramContext& context_;
    QPlainTextEdit* msgText_;
};

// Loads the error box with the message, shows it modally and unloads it when it closes.
void ShowErrorBox(ProgramContext& context, const QString& message);

} // namespace fumis::ui
