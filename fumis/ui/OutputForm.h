#pragma once

// The output window: holds the report of the last run, made afresh by each run.

#include "scenario/ScenarioRecord.h"
#include "ui/ReportWindow.h"

namespace fumis::ui {

class OutputForm final : public ReportWindow {
    Q_OBJECT
public:
    OutputForm(ScenarioRecord& record, QWidget* parent = nullptr);
    ~OutputForm() override;
    OutputForm(const OutputForm&) = delete;
    OutputForm& operator=(const OutputForm&) = delete;

private:
    ScenarioRecord& record_;
};

} // namespace fumis::ui
