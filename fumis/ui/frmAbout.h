#pragma once

// The About box: program title and version, what the program is for, where the work files
// are kept, the contacts, the Tovak button that opens the production model's help topic, OK,
// and System Info.

#include "ui/ProgramContext.h"

#include <QDialog>

namespace fumis::ui {

class frmAbout final : public QDialog { // NOLINT(readability-identifier-naming): window name
    Q_OBJECT
public:
    explicit frmAbout(ProgramContext& context, QWidget* parent = nullptr);
    ~frmAbout() override;
    frmAbout(const frmAbout&) = delete;
    frmAbout& operator=(const frmAbout&) = delete;

    // What Qt and the operating system report about this system, or empty when they report
    // nothing usable.
    static QString SystemInformation();

private:
    void ShowSystemInformation();

    ProgramContext& context_;
};

// Help/"About...": shows the About box modally, then unloads it.
void ShowAboutBox(ProgramContext& context);

} // namespace fumis::ui
