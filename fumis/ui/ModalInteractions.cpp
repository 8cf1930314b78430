#include "ui/ModalInteractions.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace fumis::ui {

namespace {

const QString kQuestionCaption = QStringLiteral("Fumis");

Answer ToAnswer(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> RunFileDialog(
    QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.selectedFilter);
    // "FUMIS files (*.lst)": a name typed without an extension is given ".lst".
    const qsizetype star = request.selectedFilter.indexOf(QStringLiteral("*."));
    if (star >= 0 && mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(request.selectedFilter.mid(star + 2).chopped(1));
    }
    if (!request.presetPath.isEmpty()) {
        dialog.selectFile(request.presetPath);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

void DialogInteractions::ExecModal(QDialog& dialog)
{
    dialog.exec();
}

Answer DialogInteractions::AskYesNo(QWidget* parent, const QString& question)
{
    return ToAnswer(QMessageBox::question(
        parent, kQuestionCaption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
}

Answer DialogInteractions::AskYesNoCancel(QWidget* parent, const QString& question)
{
    // No is the default: Enter pressed out of habit never accepts the unusual answer.
    return ToAnswer(QMessageBox::question(parent, kQuestionCaption, question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No));
}

std::optional<QString> DialogInteractions::ChooseFileToOpen(
    QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> DialogInteractions::ChooseFileToSave(
    QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

bool DialogInteractions::ChoosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace fumis::ui
