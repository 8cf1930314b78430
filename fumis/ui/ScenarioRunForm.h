#pragma once

// The window that stands where the calculation-type window will be until the input windows
// are part of the program: it names the scenario in the record (the defaults after File/New,
// the file after File/Open) and starts its run. It takes the calculation-type window's place
// in the frame: File/New and File/Open show it, a run hides it, Modify/Info brings it back.

#include "ui/InputForm.h"

#include <functional>

class QLabel;
class QPushButton;

namespace fumis::ui {

class ScenarioRunForm final : public InputForm {
    Q_OBJECT
public:
    // `run` starts the run of the record and says whether it completed.
    ScenarioRunForm(ScenarioRecord& record, std::function<bool()> run, QWidget* parent = nullptr);
    ~ScenarioRunForm() override;
    ScenarioRunForm(const ScenarioRunForm&) = delete;
    ScenarioRunForm& operator=(const ScenarioRunForm&) = delete;

    bool Refresh() override;
    void SetRunButtonVisible(bool visible) override;

    QString Description() const;

private:
    void Run();

    ScenarioRecord& record_;
    std::function<bool()> run_;
    QLabel* description_;
    QPushButton* runButton_;
};

} // namespace fumis::ui
