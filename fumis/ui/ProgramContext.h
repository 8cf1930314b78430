#pragma once

// What every window of the program shares: the one scenario record, the seam for modal
// interactions, the help viewer and the program folder. Created once by the program (or a
// test) and passed by reference; no window holds a hidden global.

#include "scenario/ScenarioRecord.h"

#include <filesystem>

class QWidget;

namespace fumis::ui {

class ModalInteractions;

// The three help requests of the program, answered by the help viewer.
class HelpRequests {
public:
    virtual ~HelpRequests() = default;
    virtual void ShowTopic(int contextNumber) = 0;
    virtual void ShowDefaultTopic() = 0;
    virtual void ShowContents() = 0;
};

struct ProgramContext {
    ScenarioRecord& record;
    ModalInteractions& modal;
    HelpRequests& help;
    std::filesystem::path programFolder; // the folder of the program file
    QWidget* mainWindow = nullptr; // parent of the modal boxes once the main window exists
};

} // namespace fumis::ui
