#include "ui/OutputForm.h"

namespace fumis::ui {

OutputForm::OutputForm(ScenarioRecord& record, QWidget* parent)
    : ReportWindow(parent)
    , record_(record)
{
    setObjectName(QStringLiteral("OutputForm"));
    record_.OutputFormLoaded = kTrue;
}

OutputForm::~OutputForm()
{
    record_.OutputFormLoaded = kFalse;
}

} // namespace fumis::ui
