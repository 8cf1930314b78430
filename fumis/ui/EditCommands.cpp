#include "ui/EditCommands.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace fumis::ui {

namespace {

// The selection of a text control and a way to replace it, whatever the control's kind.
struct TextSelection {
    QString selected;
    std::function<void(const QString&)> replace;
};

QString PlainSelection(const QTextCursor& cursor)
{
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

std::optional<TextSelection> SelectionOf(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
        widget = combo->lineEdit();
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget); line && !line->isReadOnly()) {
        return TextSelection { line->selectedText(),
            [line](const QString& text) { line->insert(text); } };
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget); plain && !plain->isReadOnly()) {
        return TextSelection { PlainSelection(plain->textCursor()),
            [plain](const QString& text) { plain->textCursor().insertText(text); } };
    }
    if (auto* rich = qobject_cast<QTextEdit*>(widget); rich && !rich->isReadOnly()) {
        return TextSelection { PlainSelection(rich->textCursor()),
            [rich](const QString& text) { rich->textCursor().insertText(text); } };
    }
    return std::nullopt;
}

} // namespace

bool ApplyEditCommand(EditCommand command, QWidget* focused)
{
    if (focused == nullptr) {
        return false;
    }
    const auto selection = SelectionOf(focused);
    if (!selection) {
        return false;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (command) {
    case EditCommand::Cut:
        clipboard->clear();
        clipboard->setText(selection->selected);
        selection->replace(QString());
        break;
    case EditCommand::Copy:
        clipboard->clear();
        clipboard->setText(selection->selected);
        break;
    case EditCommand::Paste:
        selection->replace(clipboard->text());
        break;
    case EditCommand::Clear:
        selection->replace(QString());
        break;
    }
    return true;
}

} // namespace fumis::ui
