#pragma once

// The classic burn input window: the burn's name and date, burn type, fuel type, fuel loading,
// fire duration, fireline intensity, burned area (pile volume and number of piles for a pile
// burn), each quantity with a unit list that converts the shown value. It is filled from the
// record when loaded or refreshed and writes into the record as entries pass their checks,
// and when Next, Run or its unload stores it.

#include "ui/InputForm.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fumis::ui {

class BurnDateEntry;
class UnitList;

class ClassicInputForm final : public InputForm {
    Q_OBJECT
public:
    // The window's load: filled from the record; the new-method and production-model windows
    // are unloaded; ClassicFormLoaded is set.
    ClassicInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent = nullptr);
    ~ClassicInputForm() override;
    ClassicInputForm(const ClassicInputForm&) = delete;
    ClassicInputForm& operator=(const ClassicInputForm&) = delete;

    // Fills the loaded window from the record, unloads the other method's windows and shows
    // Run.
    bool Refresh() override;

    // Next and Run, as their buttons do.
    void NextClicked();
    void RunClicked();

    // The check made when a control is left (the controls are found by their names).
    bool LeaveControl(QWidget& control);

protected:
    // The window's unload: every control is stored.
    void StoreOnUnload() override;

private:
    void CreateControls();
    void AttachContextHelp();
    void WatchControls();
    void FillFromRecord();
    void UnloadOtherMethodWindows();
    void ApplyBurnTypeLayout(bool piled);
    void BurnTypeSelected();
    void StoreIntoRecord(bool unloading);
    void StoreLoading();
    void StoreAreaOrVolume();
    void StoreDuration();
    void StoreIntensity();
    void StorePileCount();

    bool piledLayout_ = false;

    QLabel* title_ = nullptr;
    QLabel* nameLabels_[9] = {};
    QLineEdit* nameText_ = nullptr;
    QComboBox* mon_ = nullptr;
    QComboBox* day_ = nullptr;
    QLineEdit* year_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* burnType_ = nullptr;
    QComboBox* fuelType_ = nullptr;
    QLineEdit* loading_ = nullptr;
    QComboBox* loadUnits_ = nullptr;
    QLineEdit* duration_ = nullptr;
    QComboBox* durationUnits_ = nullptr;
    QLineEdit* intensity_ = nullptr;
    QComboBox* intensityUnits_ = nullptr;
    QLineEdit* area_ = nullptr;
    QComboBox* areaUnits_ = nullptr;
    QLineEdit* numPiles_ = nullptr;

    std::unique_ptr<BurnDateEntry> date_;
    std::unique_ptr<UnitList> loadingList_;
    std::unique_ptr<UnitList> durationList_;
    std::unique_ptr<UnitList> intensityList_;
    std::unique_ptr<UnitList> areaList_;
};

} // namespace fumis::ui
