#pragma once

// The start screen that fills the main window's background: the program's name, a picture,
// how to begin, and the large title. It takes no mouse or keyboard input; its mouse pointer is
// the program's busy indicator during a run.

#include "scenario/ScenarioRecord.h"

#include <QWidget>

#include <QIcon>

class QLabel;
class QPlainTextEdit;

namespace fumis::ui {

// The program icon: the start screen's picture in small.
QIcon ProgramIcon();

class FumisStart final : public QWidget {
    Q_OBJECT
public:
    FumisStart(ScenarioRecord& record, QWidget* parent);
    ~FumisStart() override;
    FumisStart(const FumisStart&) = delete;
    FumisStart& operator=(const FumisStart&) = delete;

    // File/New hides the texts; File/Close shows them again.
    void SetTextsVisible(bool visible);
    bool TextsVisible() const;

    void SetBusy(bool busy);

signals:
    // Emitted after each paint; the start-up benchmark measures to the first one.
    void Painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScenarioRecord& record_;
    QLabel* picture_;
    QPlainTextEdit* text_;
    QLabel* title_;
};

} // namespace fumis::ui
