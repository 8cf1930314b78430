#pragma once

// Every modal interaction of the program goes through this one seam: the error and About
// boxes, the yes/no questions, the file dialogs and the print dialog. The program uses
// DialogInteractions, which shows real dialogs; widget tests use a scripted implementation
// so they run without a display and without a person answering.

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace fumis::ui {

enum class Answer { Yes, No, Cancel };

struct FileDialogRequest {
    QString caption;
    QStringList filters; // Qt filter texts, e.g. "FUMIS files (*.lst)"
    QString selectedFilter; // one of filters
    QString presetPath; // file name (or full path) the dialog starts with
};

class ModalInteractions {
public:
    virtual ~ModalInteractions() = default;
    // Shows one of the program's own modal windows (error box, About box) until it closes.
    virtual void ExecModal(QDialog& dialog) = 0;
    virtual Answer AskYesNo(QWidget* parent, const QString& question) = 0;
    // A question whose unusual answer is Yes (a year of the first century): No is the default
    // button.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& question) = 0;
    // The chosen full path, or nothing when the user cancels.
    virtual std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogRequest&) = 0;
    virtual std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogRequest&) = 0;
    // Lets the user choose and set up the printer; false when the user cancels.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The real dialogs of the platform.
class DialogInteractions final : public ModalInteractions {
public:
    void ExecModal(QDialog& dialog) override;
    Answer AskYesNo(QWidget* parent, const QString& question) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& question) override;
    std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogRequest&) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogRequest&) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

} // namespace fumis::ui
