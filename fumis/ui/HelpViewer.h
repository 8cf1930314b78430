#pragma once

// The program's help window: shows the HTML help shipped in the program folder's help folder,
// one topic per context number (anchor "t<number>" in FUMIS4.html), the default topic, and
// the contents page with its index.

#include "ui/ProgramContext.h"

#include <QWidget>

class QTextBrowser;

namespace fumis::ui {

class HelpViewer final : public QWidget, public HelpRequests {
    Q_OBJECT
public:
    explicit HelpViewer(const std::filesystem::path& programFolder, QWidget* parent = nullptr);

    // Set after construction: the help viewer reports a missing help file through the error
    // box, which needs the program context that holds this viewer.
    void SetContext(ProgramContext* context) { context_ = context; }

    void ShowTopic(int contextNumber) override;
    void ShowDefaultTopic() override;
    void ShowContents() override;

    // The page and anchor shown now, e.g. "FUMIS4.html#t100"; empty before any request.
    QString CurrentPage() const;

    static QString TopicAnchor(int contextNumber);

private:
    bool Open(const QString& fileName, const QString& anchor);

    std::filesystem::path helpFolder_;
    ProgramContext* context_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

} // namespace fumis::ui
