/*
 * Extends the main-window fixture with typed lookups of child forms and named controls, and
 * replaces the core's run with a stub. Each run appends a copy of the record it received to
 * recordsRun. With failRuns set, the stub then reports "No input type" with help topic 40.
 * Otherwise it prepares the output window, shows a one-line report and marks the run completed.
 * Shown requires the form to have a parent subwindow, and both must be visible.
 */
#pragma once

// The main window with the calculation-type, weather and receptor windows registered as the
// program has them, and a run that records the record it was started with.

#include "FindControl.h"
#include "UiTestSupport.h"

#include "ui/GetInput.h"
#include "ui/MetInputForm.h"
#include "ui/RecInputForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace fumis::ui::testing {

class InputWindowTest : public MainWindowTest {
protected:
    InputWindowTest()
    {
        core.runScenario = [this](ScenarioRecord& scenario, const std::filesystem::path&,
                               RunWindowSteps& steps) {
            recordsRun.push_back(scenario);
            RunOutcome outcome;
            if (failRuns) {
                outcome.errorMessage = "No input type";
                steps.ShowRunError(outcome.errorMessage, 40);
                return outcome;
            }
            steps.PrepareOutputWindow();
            steps.ShowReport("report\r\n");
            outcome.completed = true;
            return outcome;
        };
    }

    template <typename Form> Form* Find() const { return window->findChild<Form*>(); }

    template <typename Widget> Widget& Control(QWidget& form, const char* name) const
    {
        return testing::ControlIn<Widget>(form, name);
    }

    void Click(QWidget& form, const char* button) { Control<QPushButton>(form, button).click(); }

    static bool Shown(const QWidget* form)
    {
        return form != nullptr && form->parentWidget() != nullptr
            && form->parentWidget()->isVisible() && form->isVisible();
    }

    // Swaps out the collected messages and leaves the list empty, so each check sees only the
    // messages raised since the last take.
    std::vector<QString> TakeMessages()
    {
        std::vector<QString> taken;
        taken.swap(modal.errorMessages);
        return taken;
    }

    std::vector<ScenarioRecord> recordsRun;
    bool failRuns = false;
};

inline std::string Text(const QLineEdit& box)
{
    return box.text().toStdString();
}

} // namespace fumis::ui::testing
