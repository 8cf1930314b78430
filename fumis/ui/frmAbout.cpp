#include "ui/frmAbout.h"

#include "ui/ErrorForm.h"
#include "ui/ModalInteractions.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>
#include <QVBoxLayout>

namespace fumis::ui {

namespace {

const QString kProgramTitle = QStringLiteral("Fumis");
constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 1;
constexpr int kVersionRevision = 0;

QFrame* SeparatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

frmAbout::frmAbout(ProgramContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , context_(context)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + kProgramTitle);
    ApplyWindowBackground(*this);
    setMinimumSize(TwipsToPixels(*this, 5736), TwipsToPixels(*this, 3720));

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    auto* lblTitle = new QLabel(kProgramTitle, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    auto* lblVersion = new QLabel(QStringLiteral("Version %1.%2.%3")
                                      .arg(kVersionMajor)
                                      .arg(kVersionMinor)
                                      .arg(kVersionRevision),
        this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    auto* lblDescription = new QLabel(
        QStringLiteral("Unified system of programs for determination of fuel consumption, "
                       "emission production, and smoke dispersion from prescribed burning of "
                       "forest and range lands along with comparison to air quality standards."
                       "\n\nFor copies of the program and its help, contact the office that "
                       "distributed it to you, or the Fumis program team."),
        this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    auto* lblDisclaimer = new QLabel(
        QStringLiteral("Programming questions and problem reports: the Fumis program team. "
                       "Include the scenario file (.fu4) and the report (.lst) with a report."),
        this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    // Where a run leaves its work and report files, for a user who wants to find or clear them.
    auto* lblWorkFolder
        = new QLabel(QStringLiteral("Work files are kept in: %1")
                         .arg(QString::fromStdString(context_.places.work.string())),
            this);
    lblWorkFolder->setObjectName(QStringLiteral("lblWorkFolder"));
    lblWorkFolder->setWordWrap(true);
    lblWorkFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* btnTovak = new QPushButton(QStringLiteral("Tovak"), this);
    btnTovak->setObjectName(QStringLiteral("btnTovak"));
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(btnTovak, &QPushButton::clicked, this,
        [this] { context_.help.ShowTopic(help::kTovakModel); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::ShowSystemInformation);

    auto* heading = new QHBoxLayout;
    heading->addWidget(picIcon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblVersion);
    titles->addWidget(lblDescription);
    titles->addWidget(lblWorkFolder);
    heading->addLayout(titles, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(btnTovak);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    auto* footer = new QHBoxLayout;
    footer->addWidget(lblDisclaimer, 1);
    footer->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(SeparatorLine(this));
    layout->addLayout(footer);
    layout->addWidget(SeparatorLine(this));

    context_.record.AboutLoaded = kTrue;
}

frmAbout::~frmAbout()
{
    context_.record.AboutLoaded = kFalse;
}

QString frmAbout::SystemInformation()
{
    const QString product = QSysInfo::prettyProductName();
    const QString kernel = QSysInfo::kernelType();
    if (product.isEmpty() || kernel.isEmpty() || product == QStringLiteral("Unknown")) {
        return {};
    }
    return QStringLiteral("Operating system: %1\nKernel: %2 %3\nProcessor architecture: %4\n"
                          "Qt version: %5 (built with %6)\nHost name: %7")
        .arg(product, kernel, QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture(),
            QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR),
            QSysInfo::machineHostName());
}

void frmAbout::ShowSystemInformation()
{
    const QString information = SystemInformation();
    if (information.isEmpty()) {
        ShowErrorBox(context_, QStringLiteral("System Information Is Unavailable At This Time"));
        return;
    }
    QDialog box(this);
    box.setObjectName(QStringLiteral("SystemInformation"));
    box.setWindowTitle(QStringLiteral("System Information"));
    auto* text = new QPlainTextEdit(information, &box);
    text->setReadOnly(true);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    connect(close, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addWidget(close);
    box.resize(480, 220);
    context_.modal.ExecModal(box);
}

void ShowAboutBox(ProgramContext& context)
{
    frmAbout box(context, context.mainWindow);
    context.modal.ExecModal(box);
}

} // namespace fumis::ui
