#include "ui/InputWindowSupport.h"

#include "ui/FUMIS4.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <vector>

namespace fumis::ui {

namespace {

const std::array<const char*, 16> kCompassPoints = { "N", "NNE", "NE", "ENE", "E", "ESE", "SE",
    "SSE", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW" };

// Selects the whole text of a box when it gains the focus.
class SelectAllFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void LeaveCheck::Watch(QWidget& box, QLineEdit& text, std::function<bool()> check)
{
    boxes_[&box] = Watched { &text, std::move(check), boxes_.size(), false, QString() };
    box.installEventFilter(this);
    if (&text != &box) {
        text.installEventFilter(this);
    }
}

bool LeaveCheck::Run(QWidget& box, Watched& watched, bool quietWhenShown)
{
    if (quietWhenShown && watched.failed && watched.text->text() == watched.failedText) {
        return false;
    }
    checking_ = true;
    const bool passed = watched.check();
    checking_ = false;
    watched.failed = !passed;
    watched.failedText = passed ? QString() : watched.text->text();
    if (!passed) {
        // The focus returns once the message box has gone.
        QPointer<QWidget> target(&box);
        QPointer<QLineEdit> line(watched.text);
        QTimer::singleShot(0, this, [target, line] {
            if (target && target->isVisible()) {
                target->setFocus(Qt::OtherFocusReason);
                if (line) {
                    line->selectAll();
                }
            }
        });
    }
    return passed;
}

bool LeaveCheck::Check(QWidget& box)
{
    const auto found = boxes_.find(&box);
    return found == boxes_.end() || checking_ || Run(box, found->second, false);
}

bool LeaveCheck::CheckAll()
{
    std::vector<std::pair<std::size_t, QWidget*>> ordered;
    for (auto& [box, watched] : boxes_) {
        ordered.emplace_back(watched.order, box);
    }
    std::sort(ordered.begin(), ordered.end());
    for (const auto& [order, box] : ordered) {
        if (!Run(*box, boxes_.at(box), true)) {
            return false;
        }
    }
    return true;
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !checking_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            for (auto& [box, entry] : boxes_) {
                if (box == watched || entry.text == watched) {
                    // The edit line of a list hands the focus to its list: not a leave.
                    QWidget* now = QApplication::focusWidget();
                    if (now != nullptr && (now == box || box->isAncestorOf(now))) {
                        break;
                    }
                    Run(*box, entry, false);
                    break;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlaceInTwips(QWidget& widget, int left, int top, int width, int height)
{
    const QWidget& reference = widget.parentWidget() != nullptr ? *widget.parentWidget() : widget;
    widget.setGeometry(TwipsToPixels(reference, left), TwipsToPixels(reference, top),
        TwipsToPixels(reference, width), TwipsToPixels(reference, height));
}

QLabel* MakeLabel(
    QWidget& parent, const QString& objectName, const QString& text, const QFont& font, bool framed)
{
    auto* label = new QLabel(text, &parent);
    label->setObjectName(objectName);
    label->setFont(font);
    if (framed) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    return label;
}

void PrepareCompassList(QComboBox& list)
{
    list.setEditable(true);
    list.setInsertPolicy(QComboBox::NoInsert);
    list.setCompleter(nullptr);
    for (const char* point : kCompassPoints) {
        list.addItem(QString::fromLatin1(point));
    }
    QLineEdit* line = list.lineEdit();
    QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
        const QString capitals = text.toUpper();
        if (capitals != text) {
            const int cursor = line->cursorPosition();
            line->setText(capitals);
            line->setCursorPosition(cursor);
        }
    });
}

int CompassPointPosition(const QString& text)
{
    for (std::size_t i = 0; i < kCompassPoints.size(); ++i) {
        if (text == QLatin1String(kCompassPoints[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SelectAllOnFocus(QLineEdit& box)
{
    box.installEventFilter(new SelectAllFilter(&box));
}

void HideWindow(QWidget& window)
{
    if (window.parentWidget() != nullptr) {
        window.parentWidget()->hide();
    } else {
        window.hide();
    }
}

void RunFromWindow(QWidget& window, FUMIS4& frame)
{
    QPointer<QWidget> guarded(&window);
    HideWindow(window);
    if (!frame.StartRun() && guarded) {
        if (QWidget* child = guarded->parentWidget()) {
            child->show();
        }
        guarded->show();
    }
}

bool PressDefaultOnEnter(const QKeyEvent& event, QPushButton& defaultButton)
{
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && defaultButton.isVisible()
        && defaultButton.isEnabled()) {
        defaultButton.click();
        return true;
    }
    return false;
}

} // namespace fumis::ui
