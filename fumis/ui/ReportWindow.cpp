#include "ui/ReportWindow.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace fumis::ui {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

ReportWindow::ReportWindow(QWidget* parent)
    : QWidget(parent)
    , page_(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("FUMIS Output"));
    page_->setObjectName(QStringLiteral("Page"));
    page_->setFrameShape(QFrame::NoFrame);
    page_->setLineWrapMode(QPlainTextEdit::NoWrap);
    page_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page_->setFont(ReportFont());
    page_->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
}

QFont ReportWindow::ReportFont()
{
    QFont font(QStringLiteral("Courier New"), 12);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(12);
    }
    return font;
}

QString ReportWindow::Text() const
{
    QString text = page_->toPlainText();
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

void ReportWindow::SetText(const QString& text)
{
    QString plain = text;
    plain.replace(kCrLf, QStringLiteral("\n"));
    page_->setPlainText(plain);
}

void ReportWindow::AppendText(const QString& text)
{
    SetText(Text() + text);
}

QString ReportTextFromBytes(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ReportTextToBytes(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return { bytes.constData(), static_cast<std::size_t>(bytes.size()) };
}

} // namespace fumis::ui
