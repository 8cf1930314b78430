#pragma once

// What every window of the program shares: the one scenario record, the seam for modal
// interactions, the help viewer and the folders the program uses. Created once by the program (or a
// test) and passed by reference; no window holds a hidden global.

#include "scenario/ScenarioRecord.h"

#include <concepts>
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

// Where the program finds its engines and its data (key tables, standards, help), and where a
// run writes its work and report files. In the build tree's program folder all three are the
// one folder, which is what a single folder converts to.
struct ProgramPlaces {
    ProgramPlaces() = default;
    template <typename Folder>
    requires std::constructible_from<std::filesystem::path, const Folder&> ProgramPlaces(
        const Folder& folder) // NOLINT(google-explicit-constructor): one folder for all
        : engines(folder)
        , data(folder)
        , work(folder)
    {
    }
    ProgramPlaces(std::filesystem::path engineFolder, std::filesystem::path dataFolder,
        std::filesystem::path workFolder)
        : engines(std::move(engineFolder))
        , data(std::move(dataFolder))
        , work(std::move(workFolder))
    {
    }

    std::filesystem::path engines;
    std::filesystem::path data;
    std::filesystem::path work;
};

struct ProgramContext {
    ScenarioRecord& record;
    ModalInteractions& modal;
    HelpRequests& help;
    ProgramPlaces places;
    QWidget* mainWindow = nullptr; // parent of the modal boxes once the main window exists
};

} // namespace fumis::ui
