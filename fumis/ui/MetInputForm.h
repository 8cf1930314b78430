#pragma once

// The weather window ("FUMIS Met Input"): the range of weather under which the burn may be
// carried out (wind speeds and their unit, the clockwise range of wind directions, the range
// of stability in one of two classifications, the mixing height and its unit, and the met
// limitation). It follows the burn windows and leads to the receptor window.

#include "ui/InputForm.h"
#include "ui/NumberEntry.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace fumis::ui {

class MetInputForm final : public InputForm {
    Q_OBJECT
public:
    // Loads the window: fills it from the record and sets its loaded flag.
    MetInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent = nullptr);

    // RefreshMetForm: fills the window from the record and shows Run.
    bool Refresh() override;

protected:
    // The unload stores every control into the record, without the range checks.
    void StoreOnUnload() override;

private:
    void Fill();
    void FillClassLists(const std::string& stabilityType);
    int ClassOffset() const; // class number minus list position
    bool ValidateSpeed(std::size_t box);
    bool ValidateDirection(std::size_t box);
    bool ValidateMixingHeight();
    // The checks of a speed box and of the mixing height box, in the unit shown beside them.
    NumberEntry SpeedEntry(std::size_t box) const;
    NumberEntry MixingHeightEntry() const;
    void StoreMixingHeight(double height);
    // Stores the three shown speeds and their unit when all three hold numbers.
    bool StoreShownSpeeds();
    // Stores the window; with `check`, stops at a failed range check (false, message shown).
    bool Store(bool check);
    void StabilityTypeSelected();
    void StabilityClassSelected(std::size_t list);
    void WindSpeedUnitsSelected();
    void MixingHeightUnitsSelected();
    void NextClicked();
    void RunClicked();

    std::array<QLineEdit*, 3> wndspd_ {};
    QComboBox* wsUnits_;
    std::array<QComboBox*, 2> wnddir_ {};
    std::array<QComboBox*, 3> stability_ {};
    QLineEdit* mixh_;
    QComboBox* mixhUnits_;
    QComboBox* metlim_;
    bool filling_ = false;
};

} // namespace fumis::ui
