#pragma once

// The rows the classic and the new burn windows share, made, checked, filled and stored the same
// way in both: the burn's name and date, the burn type, the fire duration, the burned area (the
// pile volume for a pile burn) and the number of piles. Each window places them on its own grid
// and keeps the rows that are its own (fuel type and loadings) between them.

#include "ui/InputWindowSupport.h"
#include "ui/ProgramContext.h"

#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace fumis::ui {

class BurnDateEntry;
class ContextHelp;
class UnitList;

class BurnWindowRows {
public:
    struct Setup {
        int helpContextId = 0; // the window's topic, for its messages
        TwipsGrid grid;
        QString negativeYearMessage; // the window's own wording of a negative year
        // The window's own rows that a burn-type switch opens or closes, and stores.
        std::function<void(bool piled)> applyOwnLayout;
        std::function<void()> storeOwnPileRows;
    };

    BurnWindowRows(ProgramContext& context, QWidget& window, Setup setup);
    ~BurnWindowRows();
    BurnWindowRows(const BurnWindowRows&) = delete;
    BurnWindowRows& operator=(const BurnWindowRows&) = delete;

    // The controls are made in these steps, so that the window's own rows come between them in
    // the order Tab takes.
    void CreateNameAndDate(int nameWidth); // rows 1 and 2
    void CreateBurnType(int width); // row 3
    void CreateDuration(int row, const QString& text);
    // The area row's and the pile row's labels are the window's; a switch changes them.
    void CreateAreaAndPiles(int areaRow, int pileRow, QLabel& areaLabel, QLabel& pileCountLabel);

    // The checks made when a control is left, each storing what it accepts.
    void WatchNameAndDate(LeaveCheck& check);
    void WatchDuration(LeaveCheck& check);
    void WatchAreaAndPiles(LeaveCheck& check);
    void AttachDateHelp(ContextHelp& help);

    // Filling from the record: the burn type's layout is taken without storing anything.
    void FillNameDateAndType();
    void FillDurationAndArea();

    // Storing into the record, as Next and Run do (`unloading`: as the window's unload does).
    void StoreNameDateAndType(bool unloading);
    void StoreDurationAreaAndPiles(bool unloading);
    // A value is stored with the unit selected beside it.
    void StoreDuration();
    void StoreAreaOrVolume();
    void StorePileCount();

    BurnDateEntry& Date() { return *date_; }
    QComboBox& BurnType() const { return *burnType_; }

private:
    void ApplyLayout(bool piled);
    void BurnTypeSelected();

    ProgramContext& context_;
    ScenarioRecord& record_;
    QWidget& window_;
    Setup setup_;
    bool piledLayout_ = false;

    QLineEdit* nameText_ = nullptr;
    QComboBox* mon_ = nullptr;
    QComboBox* day_ = nullptr;
    QLineEdit* year_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* burnType_ = nullptr;
    QLineEdit* duration_ = nullptr;
    QComboBox* durationUnits_ = nullptr;
    QLineEdit* area_ = nullptr;
    QComboBox* areaUnits_ = nullptr;
    QLineEdit* numPiles_ = nullptr;
    QLabel* areaLabel_ = nullptr;
    QLabel* pileCountLabel_ = nullptr;

    std::unique_ptr<BurnDateEntry> date_;
    std::unique_ptr<UnitList> durationList_;
    std::unique_ptr<UnitList> areaList_;
};

} // namespace fumis::ui
