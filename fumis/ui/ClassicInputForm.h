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

namespace fumis::ui {

class BurnWindowRows;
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

protected:
    // The window's unload: every control is stored.
    void StoreOnUnload() override;

private:
    void CreateControls();
    void AttachContextHelp();
    void WatchControls();
    void FillFromRecord();
    void UnloadOtherMethodWindows();
    void StoreIntoRecord(bool unloading);
    void StoreLoading();
    void StoreIntensity();

    QLabel* title_ = nullptr;
    QLabel* nameLabels_[9] = {};
    QComboBox* fuelType_ = nullptr;
    QLineEdit* loading_ = nullptr;
    QComboBox* loadUnits_ = nullptr;
    QLineEdit* intensity_ = nullptr;
    QComboBox* intensityUnits_ = nullptr;

    // Name, date, burn type, duration, area and piles, as the new burn window has them.
    std::unique_ptr<BurnWindowRows> rows_;
    std::unique_ptr<UnitList> loadingList_;
    std::unique_ptr<UnitList> intensityList_;
};

} // namespace fumis::ui
