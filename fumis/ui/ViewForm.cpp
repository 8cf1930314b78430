#include "ui/ViewForm.h"

#include <QPlainTextEdit>

namespace fumis::ui {

ViewForm::ViewForm(ScenarioRecord& record, QWidget* parent)
    : ReportWindow(parent)
    , record_(record)
{
    setObjectName(QStringLiteral("ViewForm"));
    Page().setVisible(true);
    record_.ViewFormLoaded = kTrue;
}

ViewForm::~ViewForm()
{
    record_.ViewFormLoaded = kFalse;
}

} // namespace fumis::ui
