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

    // The box has no caption bar, so it draws its own frame: a dark outline around a raised
    // edge, so that it reads as one dialog standing over the window under it.
    static constexpr int kFrameWidth = 3;
    int FrameWidth() const { return kFrameWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProgramContext& context_;
    QPlainTextEdit* msgText_;
};

// Loads the error box with the message, shows it modally and unloads it when it closes.
void ShowErrorBox(ProgramContext& context, const QString& message);

} // namespace fumis::ui
