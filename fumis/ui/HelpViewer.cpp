#include "ui/HelpViewer.h"

#include "ui/ErrorForm.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fumis::ui {

namespace {
const QString kHelpDocument = QStringLiteral("FUMIS4.html");
const QString kContentsPage = QStringLiteral("contents.html");
const QString kDefaultAnchor = QStringLiteral("overview");
} // namespace

HelpViewer::HelpViewer(const std::filesystem::path& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , helpFolder_(programFolder / "help")
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("FUMIS Help"));
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({ QString::fromStdString(helpFolder_.string()) });

    auto* contents = new QPushButton(QStringLiteral("Contents"), this);
    contents->setObjectName(QStringLiteral("contentsButton"));
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    back->setObjectName(QStringLiteral("backButton"));
    connect(contents, &QPushButton::clicked, this, [this] { ShowContents(); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 560);
}

QString HelpViewer::TopicAnchor(int contextNumber)
{
    return QStringLiteral("t%1").arg(contextNumber);
}

void HelpViewer::ShowTopic(int contextNumber)
{
    // Context 0 names no topic of its own; it opens the default topic.
    if (contextNumber == 0) {
        ShowDefaultTopic();
        return;
    }
    Open(kHelpDocument, TopicAnchor(contextNumber));
}

void HelpViewer::ShowDefaultTopic()
{
    Open(kHelpDocument, kDefaultAnchor);
}

void HelpViewer::ShowContents()
{
    Open(kContentsPage, QString());
}

QString HelpViewer::CurrentPage() const
{
    const QUrl source = browser_->source();
    if (source.isEmpty()) {
        return {};
    }
    QString page = QFileInfo(source.path()).fileName();
    if (source.hasFragment()) {
        page += QLatin1Char('#') + source.fragment();
    }
    return page;
}

bool HelpViewer::Open(const QString& fileName, const QString& anchor)
{
    const auto path = helpFolder_ / fileName.toStdString();
    if (!std::filesystem::exists(path)) {
        if (context_ != nullptr) {
            context_->record.HelpContextId = help::kMissingFile;
            ShowErrorBox(*context_,
                QStringLiteral("The file %1 is missing, please reinstall.")
                    .arg(QString::fromStdString(path.string())));
        }
        return false;
    }
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
    if (!anchor.isEmpty()) {
        url.setFragment(anchor);
    }
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace fumis::ui
