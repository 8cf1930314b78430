#pragma once

// The new burn input window, shared by the new method and the production model: the burn's
// name and date, burn type, fire-danger fuel model, the fuel loadings by size class, stumps,
// duff, fire duration and burned area (pile volume and number of piles for a pile burn), each
// quantity with a unit list that converts the shown value; its Default button fills the
// loadings with those of the chosen fuel model. For the production model the burn type is
// fixed and the stump row is open; for the new method the stump row is closed.

#include "ui/InputForm.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fumis::ui {

class BurnWindowRows;
class UnitList;

class NewInputForm final : public InputForm {
    Q_OBJECT
public:
    // The window's load: filled from the record; the classic window (and, unless the
    // calculation type is "Tovak", the production-model windows) are unloaded; NewFormLoaded
    // is set.
    NewInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent = nullptr);
    ~NewInputForm() override;
    NewInputForm(const NewInputForm&) = delete;
    NewInputForm& operator=(const NewInputForm&) = delete;

    bool Refresh() override;

    // The buttons, as clicking them does.
    void NextClicked();
    void RunClicked();
    void DefaultClicked();

protected:
    // The window's unload: every control is stored.
    void StoreOnUnload() override;

private:
    // One loading-type row: a size class, the stumps or the duff.
    struct LoadingRow {
        QLineEdit* box = nullptr;
        QComboBox* list = nullptr;
        std::unique_ptr<UnitList> units;
        double* value = nullptr;
        std::string* unit = nullptr;
        int tableColumn = 0; // column of FuelModelTable
    };
    static constexpr int kStumpRow = 5;
    static constexpr int kDuffRow = 6;

    void CreateControls();
    void CreateLoadingRows();
    void AttachContextHelp();
    void WatchControls();
    void FillFromRecord();
    void UnloadOtherWindows();
    void SetCalculationTypeEnabling(bool bothWays);
    void StoreIntoRecord(bool unloading);
    void StoreLoadingRow(const LoadingRow& row);
    void StorePileBurnRows();

    QLabel* title_ = nullptr;
    std::array<QLabel*, 15> nameLabels_ {};
    QPushButton* defMod_ = nullptr;
    QComboBox* fuelModel_ = nullptr;
    std::array<LoadingRow, 7> loadings_; // fine, small, large, very large, extra large, stump, duff

    // Name, date, burn type, duration, area and piles, as the classic burn window has them.
    std::unique_ptr<BurnWindowRows> rows_;
};

} // namespace fumis::ui
