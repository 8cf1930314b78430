#include "ui/ScenarioRunForm.h"

#include "ui/Twips.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fumis::ui {

ScenarioRunForm::ScenarioRunForm(ScenarioRecord& record, std::function<bool()> run, QWidget* parent)
    : InputForm(parent)
    , record_(record)
    , run_(std::move(run))
    , description_(new QLabel(this))
    , runButton_(new QPushButton(QStringLiteral("Run"), this))
{
    setObjectName(QStringLiteral("ScenarioRunForm"));
    setWindowTitle(QStringLiteral("Scenario"));
    description_->setObjectName(QStringLiteral("Description"));
    description_->setWordWrap(true);
    description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    runButton_->setObjectName(QStringLiteral("Run"));
    auto* note = new QLabel(QStringLiteral("Run uses the scenario's values as they stand; after a "
                                           "run, View/Input lists them. File/Open reads another "
                                           "scenario file."),
        this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(description_);
    layout->addWidget(note);
    layout->addStretch();
    layout->addWidget(runButton_, 0, Qt::AlignRight);
    ApplyWindowBackground(*this);
    resize(TwipsToPixels(*this, 5200), TwipsToPixels(*this, 2600));
    connect(runButton_, &QPushButton::clicked, this, &ScenarioRunForm::Run);
    Refresh();
    record_.GetInputLoaded = kTrue;
}

ScenarioRunForm::~ScenarioRunForm()
{
    record_.GetInputLoaded = kFalse;
}

QString ScenarioRunForm::Description() const
{
    const QString scenario = record_.InputFileName.empty()
        ? QStringLiteral("new scenario (default values)")
        : QFileInfo(QString::fromStdString(record_.InputFileName)).fileName();
    return QStringLiteral("Scenario: %1\nBurn: %2\nCalculation type: %3")
        .arg(scenario, QString::fromStdString(record_.BurnName),
            QString::fromStdString(record_.CalcType));
}

bool ScenarioRunForm::Refresh()
{
    description_->setText(Description());
    return true;
}

void ScenarioRunForm::SetRunButtonVisible(bool visible)
{
    runButton_->setVisible(visible);
}

void ScenarioRunForm::Run()
{
    // As every Run button: the window hides itself, then the run starts; after a run that
    // ended at a message it comes back so that the user can try again.
    parentWidget()->hide();
    if (!run_()) {
        Refresh();
        parentWidget()->show();
    }
}

} // namespace fumis::ui
