#include "ui/ErrorForm.h"

#include "ui/ModalInteractions.h"
#include "ui/Twips.h"

#include <QFont>
#include <QPainter>
#include <QTextDocument>
#include <qdrawutil.h>

#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace fumis::ui {

ErrorForm::ErrorForm(ProgramContext& context, const QString& message, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , context_(context)
    , msgText_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("ErrorForm"));
    setModal(true);
    ApplyWindowBackground(*this);
    setFixedSize(TwipsToPixels(*this, 4212), TwipsToPixels(*this, 2844));

    msgText_->setObjectName(QStringLiteral("msgText"));
    msgText_->setGeometry(TwipsToPixels(*this, 240), TwipsToPixels(*this, 600),
        TwipsToPixels(*this, 3765), TwipsToPixels(*this, 1455));
    msgText_->setFrameShape(QFrame::NoFrame);
    msgText_->setReadOnly(true);
    msgText_->setEnabled(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14.4);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    msgText_->setFont(font);
    QPalette palette = msgText_->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Text, QColor(128, 0, 0));
        palette.setColor(group, QPalette::Base, kWindowBackground);
    }
    msgText_->setPalette(palette);
    msgText_->setPlainText(message);

    // A long message (a full path) makes the box taller rather than being cut off.
    msgText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgText_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int margins = 2 * static_cast<int>(msgText_->document()->documentMargin()) + 4;
    const QRect needed = msgText_->fontMetrics().boundingRect(
        QRect(0, 0, msgText_->width() - margins, 10000), Qt::TextWordWrap, message);
    const int extraHeight = std::max(0, needed.height() + margins - msgText_->height());
    if (extraHeight > 0) {
        msgText_->resize(msgText_->width(), msgText_->height() + extraHeight);
        setFixedSize(width(), height() + extraHeight);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Help"));
    const int buttonTop = TwipsToPixels(*this, 2220) + extraHeight;
    const int buttonWidth = TwipsToPixels(*this, 1215);
    const int buttonHeight = TwipsToPixels(*this, 375);
    ok->setGeometry(TwipsToPixels(*this, 600), buttonTop, buttonWidth, buttonHeight);
    help->setGeometry(TwipsToPixels(*this, 2400), buttonTop, buttonWidth, buttonHeight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] {
        context_.help.ShowTopic(context_.record.HelpContextId);
        accept();
    });

    context_.record.ErrorFormLoaded = kTrue;
}

ErrorForm::~ErrorForm()
{
    context_.record.ErrorFormLoaded = kFalse;
}

void ErrorForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The raised edge inside the outline: light on the top and left, shadow on the right and
    // bottom.
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, kFrameWidth - 1);
}

QString ErrorForm::Message() const
{
    return msgText_->toPlainText();
}

void ShowErrorBox(ProgramContext& context, const QString& message)
{
    ErrorForm box(context, message, context.mainWindow);
    context.modal.ExecModal(box);
}

} // namespace fumis::ui
