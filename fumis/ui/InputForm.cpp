#include "ui/InputForm.h"

#include "scenario/HelpTopics.h"
#include "ui/ContextHelp.h"
#include "ui/ErrorForm.h"
#include "ui/InputWindowSupport.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace fumis::ui {

namespace {

constexpr double kWindowPointSize = 8.25;
constexpr const char* kNumberBoxProperty = "fumisNumberBox";

// The room kept between a widened control and the one it pushed aside.
constexpr int kGapTwips = 60;
// The room kept between the outermost controls and the window's edge.
constexpr int kMarginTwips = 120;

QFont ButtonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

} // namespace

const InputWindowLayout& LayoutOf(InputWindow window)
{
    // In the order of InputWindow.
    static constexpr std::array<InputWindowLayout, 7> kLayouts = { {
        { "GetInput", "General Input Info", 5184, 4476, help::kCalculationTypeWindow,
            &ScenarioRecord::GetInputLoaded },
        { "ClassicInputForm", "Classic FUMIS Input", 7404, 4800, help::kClassicWindow,
            &ScenarioRecord::ClassicFormLoaded },
        { "NewInputForm", "New FUMIS Input", 6756, 5088, help::kNewWindow,
            &ScenarioRecord::NewFormLoaded, true },
        { "TovakInputForm", "TovakInput", 7032, 4896, help::kTovakSiteWindow,
            &ScenarioRecord::TovakInputFormLoaded },
        { "TovakContForm", "Tovak Input Continued", 6972, 4524, help::kIgnitionWindow,
            &ScenarioRecord::TovakContFormLoaded, true },
        { "MetInputForm", "FUMIS Met Input", 6996, 4884, help::kWeatherWindow,
            &ScenarioRecord::MetFormLoaded, true },
        { "RecInputForm", "FUMIS Receptor Input", 6936, 4464, help::kReceptorWindow,
            &ScenarioRecord::RecFormLoaded, true },
    } };
    return kLayouts.at(static_cast<std::size_t>(window));
}

InputForm::InputForm(
    ProgramContext& context, InputWindowHost host, InputWindow window, QWidget* parent)
    : InputForm(context, std::move(host), LayoutOf(window), parent)
{
}

InputForm::InputForm(
    ProgramContext& context, InputWindowHost host, const InputWindowLayout& layout, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , record_(context.record)
    , host_(std::move(host))
    , help_(new ContextHelp(context.help, this))
    , leaveCheck_(new LeaveCheck(*this))
    , layout_(layout)
{
    setObjectName(QString::fromLatin1(layout.objectName));
    setWindowTitle(QString::fromLatin1(layout.title));
    ApplyWindowBackground(*this);
    // The type the windows were laid out for: their twips places fit its widths.
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSizeF(kWindowPointSize);
    windowFont.setBold(layout.boldText);
    setFont(windowFont);
    setFixedSize(TwipsToPixels(*this, layout.widthTwips), TwipsToPixels(*this, layout.heightTwips));
    help_->Attach(*this, layout.helpContextId);
    leaveCheck_->SetDefaultAction([this] {
        for (QPushButton* button : { next_, run_ }) {
            if (button != nullptr && button->isDefault() && button->isVisible()
                && button->isEnabled()) {
                button->click();
                return;
            }
        }
    });
}

InputForm::~InputForm()
{
    // A window deleted without its unload (the frame itself going) stores nothing.
    record_.*layout_.loadedFlag = kFalse;
}

void InputForm::Unload()
{
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    StoreOnUnload();
    record_.*layout_.loadedFlag = kFalse;
}

void InputForm::DeleteControlsFirst()
{
    delete leaveCheck_;
    leaveCheck_ = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

bool InputForm::LeaveControl(QWidget& control)
{
    return leaveCheck_->Check(control);
}

void InputForm::SetRunButtonVisible(bool visible)
{
    if (run_ != nullptr) {
        run_->setVisible(visible);
    }
}

bool InputForm::RunButtonVisible() const
{
    return run_ != nullptr && !run_->isHidden();
}

QSize InputForm::sizeHint() const
{
    return size();
}

QSize InputForm::minimumSizeHint() const
{
    return size();
}

namespace {

// A plain container of controls (a borderless frame), not a control itself.
bool IsContainer(const QWidget& widget)
{
    return !widget.isWindow() && qobject_cast<const QLabel*>(&widget) == nullptr
        && qobject_cast<const QComboBox*>(&widget) == nullptr
        && qobject_cast<const QLineEdit*>(&widget) == nullptr
        && qobject_cast<const QAbstractButton*>(&widget) == nullptr
        && !widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool ShareARow(const QWidget& one, const QWidget& other)
{
    return one.y() < other.y() + other.height() && other.y() < one.y() + one.height();
}

// Widens the controls inside the container, left to right. A control that grows into one
// beginning to its right on its row moves that column over: every control that begins at or
// beyond the grown control's old right edge moves right by the same amount, so the columns of
// the layout stay aligned.
void WidenInside(QWidget& container, int gap)
{
    QList<QWidget*> controls;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        if (IsContainer(*child)) {
            WidenInside(*child, gap);
            const QRect used = child->childrenRect();
            child->resize(
                child->size().expandedTo(QSize(used.right() + 1 + gap, used.bottom() + 1)));
        }
        controls << child;
    }
    std::sort(controls.begin(), controls.end(),
        [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* control : controls) {
        const int needed = WidthForText(*control);
        if (needed <= control->width()) {
            continue;
        }
        const int oldRight = control->x() + control->width();
        control->resize(needed, control->height());
        const int newRight = control->x() + needed;
        int shift = 0;
        for (const QWidget* other : controls) {
            if (other != control && other->x() >= oldRight - 1 && ShareARow(*control, *other)) {
                shift = std::max(shift, newRight + gap - other->x());
            }
        }
        if (shift > 0) {
            for (QWidget* other : controls) {
                if (other != control && other->x() >= oldRight - 1) {
                    other->move(other->x() + shift, other->y());
                }
            }
        }
    }
}

} // namespace

void InputForm::WidenControlsToTheirTexts()
{
    WidenInside(*this, TwipsToPixels(*this, kGapTwips));
}

void InputForm::FitToControls()
{
    WidenControlsToTheirTexts();
    QRect used;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            used = used.united(child->geometry());
        }
    }
    const int margin = TwipsToPixels(*this, kMarginTwips);
    const QSize needed(used.right() + 1 + margin, used.bottom() + 1 + margin);
    setFixedSize(size().expandedTo(needed));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->resize(size());
    }
}

QLabel* InputForm::AddTitle(
    const QString& text, const QFont& font, int left, int top, int width, int height)
{
    QLabel* title = MakeLabel(*this, QStringLiteral("Title"), text, font, true);
    title->setAlignment(Qt::AlignCenter);
    PlaceInTwips(*title, left, top, width, height);
    help_->Attach(*title, layout_.helpContextId);
    return title;
}

QPushButton* InputForm::AddButton(
    const char* caption, int left, int top, int width, int height, int helpContextId)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(caption));
    button->setFont(ButtonFont());
    PlaceInTwips(*button, left, top, width, height);
    help_->Attach(*button, helpContextId);
    return button;
}

QPushButton* InputForm::AddNextButton(int left, int top, int width, int height, int helpContextId)
{
    next_ = AddButton("Next", left, top, width, height, helpContextId);
    next_->setDefault(true);
    return next_;
}

QPushButton* InputForm::AddRunButton(int left, int top, int width, int height)
{
    run_ = AddButton("Run", left, top, width, height, help::kRun);
    run_->setVisible(false); // until a run has been made
    return run_;
}

void InputForm::ShowMessage(const QString& message)
{
    ShowMessage(layout_.helpContextId, message);
}

void InputForm::ShowMessage(int helpContextId, const QString& message)
{
    record_.HelpContextId = helpContextId;
    ShowErrorBox(context_, message);
}

void InputForm::RunFromHere()
{
    RunFromWindow(*this, host_.run);
}

bool InputForm::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        MakeBorderlessChild(*this);
    }
    if (event->type() == QEvent::Show) {
        // A refresh may have filled a list with longer items.
        FitToControls();
    }
    return QWidget::event(event);
}

void MarkAsNumberBox(QLineEdit& box)
{
    box.setProperty(kNumberBoxProperty, true);
}

int WidthForText(const QWidget& control)
{
    constexpr int kTextMargin = 6;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) {
            return 0;
        }
        return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth()
            + label->margin() * 2 + label->indent() + kTextMargin;
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        const QFontMetrics metrics = list->fontMetrics();
        int widest = metrics.horizontalAdvance(list->currentText());
        for (int i = 0; i < list->count(); ++i) {
            widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
        }
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        return list->style()
            ->sizeFromContents(
                QStyle::CT_ComboBox, &option, QSize(widest + kTextMargin, list->height()), list)
            .width();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        // A number box shows any value a conversion gives: fifteen digits, a sign and a point.
        QString longest = box->text();
        if (box->property(kNumberBoxProperty).toBool()) {
            const QString widestNumber = QStringLiteral("-0.000000000000000");
            if (box->fontMetrics().horizontalAdvance(widestNumber)
                > box->fontMetrics().horizontalAdvance(longest)) {
                longest = widestNumber;
            }
        }
        const QMargins margins = box->textMargins();
        return box->fontMetrics().horizontalAdvance(longest) + margins.left() + margins.right()
            + 2 * kTextMargin;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        if (button->text().isEmpty()) {
            return 0;
        }
        return button->sizeHint().width();
    }
    return 0;
}

void InputForm::keyPressEvent(QKeyEvent* event)
{
    for (QPushButton* button : { next_, run_ }) {
        if (button != nullptr && button->isDefault() && PressDefaultOnEnter(*event, *button)) {
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

std::span<const InputWindow> MethodWindowsOf(CalcType type)
{
    static constexpr InputWindow kClassic[] = { InputWindow::Classic };
    static constexpr InputWindow kNew[] = { InputWindow::New };
    static constexpr InputWindow kTovak[]
        = { InputWindow::New, InputWindow::TovakSite, InputWindow::TovakIgnition };
    switch (type) {
    case CalcType::Classic:
        return kClassic;
    case CalcType::New:
        return kNew;
    case CalcType::Tovak:
        return kTovak;
    case CalcType::Unknown:
        break;
    }
    return {};
}

void UnloadOtherBurnWindows(CalcType type, const std::function<void(InputWindow)>& unload)
{
    for (const InputWindow window : kBurnWindows) {
        if (!IsMethodWindowOf(type, window)) {
            unload(window);
        }
    }
}

bool IsMethodWindowOf(CalcType type, InputWindow window)
{
    const std::span<const InputWindow> windows = MethodWindowsOf(type);
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

void MakeBorderlessChild(QWidget& window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        frame->setWindowFlags(Qt::FramelessWindowHint);
        frame->resize(window.size());
    }
}

} // namespace fumis::ui
