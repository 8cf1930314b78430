#pragma once

// The site and moisture window of the production model (Tovak): region, ownership, position,
// harvest and snow-off dates, dominant species, terrain slope and fuel moisture. It follows
// the new burn window when the calculation type is "Tovak"; its Next leads to the ignition
// schedule window. Its load fills it from the record; its unload stores it back.

#include "scenario/RunScenario.h"
#include "scenario/ScenarioChecks.h"
#include "ui/InputForm.h"
#include "ui/TovakInputFormChecks.h"

#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fumis::ui {

// What the two production-model windows share in their make-up.
namespace tovakforms {
QLabel* AddLabel(QWidget& form, const QString& objectName, const QString& caption);
// A member of a control array: "NameLabel(3)".
QString IndexedName(const char* name, int index);
} // namespace tovakforms

class TovakInputForm final : public InputForm {
    Q_OBJECT
public:
    TovakInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent = nullptr);

    // Fills the loaded window from the record and shows its Run button.
    bool Refresh() override;

protected:
    // Unload: the lists go back to the record; the number boxes stored each accepted entry.
    void StoreOnUnload() override;

private:
    struct NumberBox {
        QLineEdit* box;
        ScenarioNumber field;
        std::function<double()> read; // the record's value
        std::function<void(double)> write; // stores an accepted value into the record
        QString acceptedText; // the text the record's value came from
    };

    void BuildLayout();
    void Fill();
    void StoreLists();
    bool ValidateNumber(NumberBox& number);
    bool ValidateMonth(QComboBox& list);
    // The check of one control, run through the leave check.
    bool CheckControl(QWidget& control);
    // Checks every control the user may have left unchecked; false at the first refusal.
    bool ValidateAll();
    void Refuse(const QString& message);
    void Next();
    void Run();

    QComboBox* region_ = nullptr;
    QComboBox* ownership_ = nullptr;
    QComboBox* harvestMonth_ = nullptr;
    QComboBox* snowMonth_ = nullptr;
    QComboBox* species_ = nullptr;
    QComboBox* moistureMethod_ = nullptr;
    std::vector<NumberBox> numbers_;
};

} // namespace fumis::ui
