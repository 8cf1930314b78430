#pragma once

// The receptor window ("FUMIS Receptor Input"), the last input window of every calculation
// type: up to ten receptors, each a name, the distance of the fire with its unit and the
// direction of the fire as seen from the receptor, added, changed and removed one at a time
// through one set of boxes. Run and None start the run.

#include "ui/InputForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace fumis::ui {

class RecInputForm final : public InputForm {
    Q_OBJECT
public:
    // Loads the window: fills it from the record and sets its loaded flag.
    RecInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent = nullptr);

    // RefreshReceptorForm: fills the window from the record.
    bool Refresh() override;

    // Picks the receptor at the 0-based position of the name list, as choosing it there does.
    void PickReceptor(int position);

protected:
    // The unload takes the receptor names from the name list.
    void StoreOnUnload() override;

private:
    void Fill();
    void ShowReceptor(int number); // 1-based
    bool ValidateName();
    bool ValidateDistance();
    bool ValidateDirection();
    void DistanceUnitsSelected();
    void AddClicked();
    void ChangeClicked();
    void RemoveClicked();
    void NoneClicked();
    void RunClicked();
    // The receptor values the boxes hold, into entry `number` (1-based).
    void StoreBoxesInto(int number);

    QComboBox* recNameList_;
    QLineEdit* dist_;
    QComboBox* distUnits_;
    QComboBox* direc_;
    // The name-list position picked (or selected by the window), -1 when the name box holds
    // typed text.
    int pickedPosition_ = -1;
    bool filling_ = false;
};

} // namespace fumis::ui
