#pragma once

// The view window: shows a part of the report again (input, emissions or dispersion reports),
// rebuilt from scratch by each View item.

#include "scenario/ScenarioRecord.h"
#include "ui/ReportWindow.h"

namespace fumis::ui {

class ViewForm final : public ReportWindow {
    Q_OBJECT
public:
    ViewForm(ScenarioRecord& record, QWidget* parent = nullptr);
    ~ViewForm() override;
    ViewForm(const ViewForm&) = delete;
    ViewForm& operator=(const ViewForm&) = delete;

private:
    ScenarioRecord& record_;
};

} // namespace fumis::ui
