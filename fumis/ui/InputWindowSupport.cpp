#include "ui/InputWindowSupport.h"

#include "scenario/ScenarioChecks.h"
#include "scenario/TextFormat.h"
#include "ui/BurnDateCheck.h"
#include "ui/FUMIS4.h"
#include "ui/ModalInteractions.h"
#include "ui/NumberEntry.h"
#include "ui/ProgramContext.h"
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
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace fumis::ui {

namespace {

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

// The line whose text a control's check reads: the box itself, or an editable list's edit line.
QLineEdit* TextLineOf(QWidget& control)
{
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        return box;
    }
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        return list->lineEdit();
    }
    return nullptr;
}

QString TextOf(QWidget& control)
{
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        return list->currentText();
    }
    QLineEdit* line = TextLineOf(control);
    return line != nullptr ? line->text() : QString();
}

} // namespace

LeaveCheck::LeaveCheck(QWidget& window)
    : QObject(&window)
    , window_(window)
{
}

void LeaveCheck::Watch(QWidget& control, std::function<bool()> check)
{
    controls_[&control] = Watched { std::move(check), controls_.size(), false, QString() };
    control.installEventFilter(this);
    if (QLineEdit* line = TextLineOf(control); line != nullptr && line != &control) {
        line->installEventFilter(this);
    }
}

void LeaveCheck::SetDefaultAction(std::function<void()> action)
{
    defaultAction_ = std::move(action);
}

QWidget* LeaveCheck::WatchedControlOf(QObject* object) const
{
    for (QObject* at = object; at != nullptr; at = at->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(at);
            widget != nullptr && controls_.contains(widget)) {
            return widget;
        }
        if (at == &window_) {
            break;
        }
    }
    return nullptr;
}

bool LeaveCheck::Run(QWidget& control, Watched& watched, bool quietWhenShown)
{
    if (quietWhenShown && watched.failed && TextOf(control) == watched.failedText) {
        return false;
    }
    checking_ = true;
    const bool passed = watched.check();
    checking_ = false;
    watched.failed = !passed;
    watched.failedText = passed ? QString() : TextOf(control);
    if (!passed) {
        // The focus returns once the message box and the focus change that left the control
        // have finished.
        QTimer::singleShot(0, this, [target = QPointer<QWidget>(&control)] {
            if (target && target->isVisible()) {
                target->setFocus(Qt::OtherFocusReason);
                if (QLineEdit* line = TextLineOf(*target)) {
                    line->selectAll();
                }
            }
        });
    }
    return passed;
}

bool LeaveCheck::Check(QWidget& control)
{
    const auto found = controls_.find(&control);
    return found == controls_.end() || checking_ || Run(control, found->second, false);
}

bool LeaveCheck::CheckAll()
{
    std::vector<std::pair<std::size_t, QWidget*>> ordered;
    for (auto& [control, watched] : controls_) {
        ordered.emplace_back(watched.order, control);
    }
    std::sort(ordered.begin(), ordered.end());
    for (const auto& [order, control] : ordered) {
        if (!Run(*control, controls_.at(control), true)) {
            return false;
        }
    }
    return true;
}

bool LeaveCheck::CheckFocusedControl()
{
    QWidget* control = WatchedControlOf(QApplication::focusWidget());
    return control == nullptr || checking_ || Run(*control, controls_.at(control), true);
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* control = WatchedControlOf(watched);
        if (control == nullptr || checking_ || !window_.isVisible()
            || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
            break;
        }
        // The edit line of a list hands the focus to its list: not a leave. Nor is a focus
        // that goes nowhere: the program is hiding or closing the window (File/New, Close,
        // Quit), which a window manager reports as a plain focus change.
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || now == control || control->isAncestorOf(now)) {
            break;
        }
        Run(*control, controls_.at(control), false);
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && defaultAction_
            && WatchedControlOf(watched) != nullptr) {
            defaultAction_();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CapitaliseTyping(QComboBox& list)
{
    QLineEdit* line = list.lineEdit();
    if (line == nullptr) {
        return;
    }
    QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
        const QString capitals = text.toUpper();
        if (capitals != text) {
            const int cursor = line->cursorPosition();
            line->setText(capitals);
            line->setCursorPosition(cursor);
        }
    });
}

bool ConfirmFirstCenturyYear(ProgramContext& context, QWidget* parent, int helpContextId)
{
    context.record.HelpContextId = helpContextId;
    const Answer answer = context.modal.AskYesNoCancel(
        parent, QString::fromStdString(std::string(kFirstCenturyQuestion)));
    return answer != Answer::No;
}

void PlaceInTwips(QWidget& widget, int left, int top, int width, int height)
{
    const QWidget& reference = widget.parentWidget() != nullptr ? *widget.parentWidget() : widget;
    widget.setGeometry(TwipsToPixels(reference, left), TwipsToPixels(reference, top),
        TwipsToPixels(reference, width), TwipsToPixels(reference, height));
}

bool SelectItem(QComboBox& list, const QString& text)
{
    const int index = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        return false;
    }
    const QSignalBlocker quiet(list);
    list.setCurrentIndex(index);
    return true;
}

QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text)
{
    return text.toStdString();
}

QStringList ListItems(std::span<const std::string_view> items)
{
    QStringList texts;
    for (const std::string_view item : items) {
        texts << QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
    }
    return texts;
}

void RefillList(QComboBox& list, const QStringList& items)
{
    const QSignalBlocker quiet(list);
    list.clear();
    list.addItems(items);
}

void ShowNumber(QLineEdit& box, double value)
{
    box.setText(ToQt(FormatGeneral(value)));
}

bool ConvertBoxesToSelectedUnit(const QComboBox& list, std::span<QLineEdit* const> boxes,
    std::string& remembered, UnitConversion convert)
{
    const std::string selected = FromQt(list.currentText());
    const bool known = convert(1.0, remembered, selected).has_value();
    if (known) {
        for (QLineEdit* box : boxes) {
            if (const std::optional<double> value = ParseNumberText(box->text())) {
                ShowNumber(*box, *convert(*value, remembered, selected));
            }
        }
    }
    remembered = selected;
    return known;
}

QLineEdit* MakeBox(QWidget& parent, const char* objectName, const QString& text)
{
    auto* box = new QLineEdit(text, &parent);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

QComboBox* MakeList(QWidget& parent, const char* objectName, const QStringList& items)
{
    auto* list = new QComboBox(&parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->addItems(items);
    return list;
}

void MakeTyped(QComboBox& list)
{
    list.setEditable(true);
    list.setInsertPolicy(QComboBox::NoInsert);
    list.setCompleter(nullptr);
}

QComboBox* MakeTypedList(QWidget& parent, const char* objectName)
{
    QComboBox* list = MakeList(parent, objectName);
    MakeTyped(*list);
    return list;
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
    MakeTyped(list);
    list.addItems(ListItems(lists::kCompassPoints));
    CapitaliseTyping(list);
}

int CompassPointPosition(const QString& text)
{
    const std::span<const std::string_view> points = lists::kCompassPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (text == QLatin1String(points[i].data(), static_cast<qsizetype>(points[i].size()))) {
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
    RunFromWindow(window, [&frame] { return frame.StartRun(); });
}

void RunFromWindow(QWidget& window, const std::function<bool()>& startRun)
{
    QPointer<QWidget> guarded(&window);
    HideWindow(window);
    // A run that ends at its message brings the window back so that the user can try again;
    // one that closes every window has unloaded this one.
    if (!(startRun && startRun()) && guarded) {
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
