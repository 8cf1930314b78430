#pragma once

// What the output window and the view window share: the report page, a fixed-pitch, editable,
// unwrapped text with both scroll bars, whose text is handed in and out with CR LF line ends.

#include <QWidget>

#include <string>

class QPlainTextEdit;

namespace fumis::ui {

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget* parent = nullptr);

    QPlainTextEdit& Page() { return *page_; }

    // The page text with CR LF between lines (no line end after the last line).
    QString Text() const;
    // Replaces the page text; CR LF and LF both end a line.
    void SetText(const QString& text);
    // Appends to the page text as it stands (no separator added).
    void AppendText(const QString& text);

    // The report font: "Courier New" 12, or the system's fixed-pitch font where it is missing.
    static QFont ReportFont();

private:
    QPlainTextEdit* page_;
};

// Report text from the core is single-byte text; these convert it for the page and back.
QString ReportTextFromBytes(const std::string& bytes);
std::string ReportTextToBytes(const QString& text);

} // namespace fumis::ui
