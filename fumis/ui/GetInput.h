#pragma once

// The calculation-type window ("General Input Info"), the first input window of a scenario:
// the calculation type and the air-quality standards the dispersion results are compared
// with. Next leads to the burn window of the chosen method; Run, shown once a run has been
// made, runs the scenario again at once.

#include "ui/InputForm.h"
#include "ui/NumberEntry.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fumis::ui {

// The local standard value box's check: a number from 0 to 1000.
NumberEntry CheckLocalStandardValue(const QString& text);

class GetInput final : public InputForm {
    Q_OBJECT
public:
    // Loads the window: fills it from the record and sets its loaded flag. A calculation type
    // the window does not offer shows "Error loading GetInput", sets LoadFailed and unloads it.
    GetInput(ProgramContext& context, InputWindowHost host, QWidget* parent = nullptr);

    // RefreshCalcTypeForm: fills the window from the record and hides Run.
    bool Refresh() override;

    // The local standard value box's check, as leaving the box makes it; false when refused.
    bool ValidateStandardValue();

protected:
    // The unload stores the window (with its own message for a missing type).
    void StoreOnUnload() override;

private:
    // Fills the controls from the record; false (after the message) for an unknown type.
    bool Fill();
    // Stores the controls into the record; `noTypeMessage` is shown when no option is chosen.
    void Store(const QString& noTypeMessage);
    void SetLocalControlsEnabled(bool enabled, const QColor& disabledColour);
    void StandardClicked(int box);
    void NextClicked();
    void RunClicked();
    void UnloadAfterFailedFill();

    QButtonGroup* calcRadios_;
    std::array<QRadioButton*, 3> calcRadio_ {};
    std::array<QCheckBox*, 4> check_ {};
    QComboBox* locStd_;
    QLineEdit* stdVal_;
    // A window whose fill failed is being unloaded: it has nothing to store.
    bool fillFailed_ = false;
};

} // namespace fumis::ui
