#pragma once

// The ignition schedule window of the production model (Tovak): the time of the first
// ignition and a list of one to ten ignition periods, each with its ignition duration, the
// wait before the next one and the share of the area it burns. Add, Change and Remove edit
// the periods in the record; Next (to the weather window) and Run first check the schedule.

#include "ui/InputForm.h"
#include "ui/TovakContFormChecks.h"
#include "ui/TovakInputForm.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace fumis::ui {

class TovakContForm final : public InputForm {
    Q_OBJECT
public:
    TovakContForm(ProgramContext& context, InputWindowHost host, QWidget* parent = nullptr);

    // Fills the loaded window from the record (the period list rebuilt from the record's
    // periods, the last one shown) and shows its Run button.
    bool Refresh() override;

protected:
    // Unload: the ignition time as shown (when it is one) and the number of listed periods.
    void StoreOnUnload() override;

private:
    void BuildLayout();
    void Fill();
    void RebuildPeriodList(int count);
    void SelectPeriod(int number);
    void ShowPeriod(int number);
    void ShowDefaults();
    bool ValidateClock(QComboBox& list);
    bool ValidateBox(QLineEdit& box);
    // The check of the ignition time or a period box when it is left. It stores nothing: the
    // buttons do.
    bool CheckControl(QWidget& control);
    // The three boxes checked in order; nothing when one was refused.
    std::optional<IgnitionPeriod> CheckedPeriodBoxes();
    void Refuse(const QString& message);
    void Tell(const std::string& message, std::int32_t helpContextId);
    void Add();
    void Change();
    void Remove();
    // Next and Run: store the ignition time and check the schedule; false when refused.
    bool StoreAndCheckSchedule();
    void Next();
    void Run();

    QComboBox* hour_ = nullptr;
    QComboBox* minute_ = nullptr;
    QComboBox* periods_ = nullptr;
    QLineEdit* duration_ = nullptr;
    QLineEdit* wait_ = nullptr;
    QLineEdit* percent_ = nullptr;
};

} // namespace fumis::ui
