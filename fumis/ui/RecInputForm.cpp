#include "ui/RecInputForm.h"

#include "scenario/TextFormat.h"
#include "scenario/units/UnitLists.h"
#include "ui/ContextHelp.h"
#include "ui/ErrorForm.h"
#include "ui/FUMIS4.h"
#include "ui/InputWindowSupport.h"
#include "ui/NumberEntry.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <charconv>

namespace fumis::ui {

namespace {

constexpr int kHelpChange = 405;
constexpr int kHelpRemove = 407;
constexpr int kLongestName = 10;

// Rows and columns of the window, in twips.
constexpr TwipsGrid kGrid { .label = { 60, 2500 },
    .box = { 2640, 1800 },
    .unit = { 4560, 1000 },
    .rows = { .firstTop = 1000, .pitch = 500, .height = 360 } };

// SelectedReceptorIndex as a number; -1 for "-1" or anything that is not a number.
int SelectedNumber(const std::string& text)
{
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

} // namespace

RecInputForm::RecInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host), InputWindow::Receptor, parent)
    , recNameList_(new QComboBox(this))
    , dist_(new QLineEdit(QStringLiteral("5.0"), this))
    , distUnits_(new QComboBox(this))
    , direc_(new QComboBox(this))
{
    // The receptor window's Run is always shown: it is the end of the input.
    run_ = new QPushButton(this);
    const QFont bold = font();
    ContextHelp* help = help_;

    QFont titleFont = bold;
    titleFont.setPointSizeF(18);
    AddTitle(QStringLiteral("FUMIS Receptor Input"), titleFont, 960, 120, 5016, 600);

    // NameLabel(i): caption, place, help topic.
    struct Label {
        int index;
        const char* caption;
        int row;
        TwipsColumn column;
        int helpTopic;
    };
    const Label labels[] = { { 3, "Receptor Name", 1, kGrid.label, 401 },
        { 4, "10 Characters", 1, { kGrid.unit.left, 1455 }, 401 },
        { 1, "Fire Distance from Receptor", 2, kGrid.label, 402 },
        { 2, "Fire Direction from Receptor", 3, kGrid.label, 403 } };
    for (const Label& label : labels) {
        QLabel* created = MakeLabel(*this, QStringLiteral("NameLabel%1").arg(label.index),
            QString::fromLatin1(label.caption), bold, false);
        kGrid.Place(*created, label.row, label.column);
        help->Attach(*created, label.helpTopic);
    }

    recNameList_->setObjectName(QStringLiteral("RecNameList"));
    MakeTyped(*recNameList_);
    recNameList_->setEditText(QStringLiteral("Recep #1"));
    kGrid.PlaceBox(*recNameList_, 1);
    leaveCheck_->Watch(*recNameList_, [this] { return ValidateName(); });
    connect(recNameList_, &QComboBox::activated, this, &RecInputForm::PickReceptor);
    connect(
        recNameList_->lineEdit(), &QLineEdit::textEdited, this, [this] { pickedPosition_ = -1; });

    dist_->setObjectName(QStringLiteral("Dist"));
    dist_->setAlignment(Qt::AlignRight);
    kGrid.PlaceBox(*dist_, 2);
    SelectAllOnFocus(*dist_);
    leaveCheck_->Watch(*dist_, [this] { return ValidateDistance(); });
    distUnits_->setObjectName(QStringLiteral("DistUnits"));
    distUnits_->addItems(ListItems(kDistanceUnits));
    kGrid.PlaceUnits(*distUnits_, 2);
    connect(
        distUnits_, &QComboBox::currentIndexChanged, this, &RecInputForm::DistanceUnitsSelected);

    direc_->setObjectName(QStringLiteral("Direc"));
    PrepareCompassList(*direc_);
    direc_->setCurrentIndex(-1);
    direc_->setEditText(QStringLiteral("Direc"));
    kGrid.PlaceBox(*direc_, 3);
    leaveCheck_->Watch(*direc_, [this] { return ValidateDirection(); });

    struct Button {
        QPushButton* button;
        const char* name;
        const char* caption;
        int left;
        int top;
        int helpTopic;
        void (RecInputForm::*clicked)();
    };
    const Button buttons[] = {
        { new QPushButton(this), "AddBtn", "Add", 1080, 2760, 404, &RecInputForm::AddClicked },
        { new QPushButton(this), "ChangeBtn", "Change", 2880, 2760, kHelpChange,
            &RecInputForm::ChangeClicked },
        { new QPushButton(this), "RemoveBtn", "Remove", 4680, 2760, kHelpRemove,
            &RecInputForm::RemoveClicked },
        { new QPushButton(this), "NoneBtn", "None", 1980, 3480, 406, &RecInputForm::NoneClicked },
        { run_, "Run", "Run", 3780, 3480, help::kRun, &RecInputForm::RunClicked },
    };
    for (const Button& button : buttons) {
        button.button->setObjectName(QString::fromLatin1(button.name));
        button.button->setText(QString::fromLatin1(button.caption));
        PlaceInTwips(*button.button, button.left, button.top, 1200, 390);
        help->Attach(*button.button, button.helpTopic);
        connect(button.button, &QPushButton::clicked, this, button.clicked);
    }
    run_->setDefault(true);
    FitToControls();

    Fill();
    record_.RecFormLoaded = kTrue;
}

void RecInputForm::StoreOnUnload()
{
    const int listed = std::min<int>(record_.ReceptorCount, recNameList_->count());
    for (int i = 0; i < listed; ++i) {
        record_.ReceptorName[static_cast<std::size_t>(i) + 1]
            = recNameList_->itemText(i).toStdString();
    }
}

void RecInputForm::Fill()
{
    filling_ = true;
    recNameList_->clear();
    const int count = std::clamp<int>(record_.ReceptorCount, 0, kMaxReceptors);
    for (int number = 1; number <= count; ++number) {
        recNameList_->addItem(ToQt(record_.ReceptorName[static_cast<std::size_t>(number)]));
    }
    filling_ = false;
    if (count > 0) {
        PickReceptor(count - 1);
        return;
    }
    filling_ = true;
    recNameList_->setEditText(ToQt(record_.DefaultReceptorName));
    ShowNumber(*dist_, record_.DefaultReceptorDistance);
    record_.PrevReceptorDistanceUnits = record_.DefaultReceptorDistanceUnits;
    distUnits_->setCurrentIndex(distUnits_->findText(ToQt(record_.DefaultReceptorDistanceUnits)));
    const int direction = record_.DefaultReceptorDirection - 1;
    direc_->setCurrentIndex(direction >= 0 && direction < direc_->count() ? direction : -1);
    filling_ = false;
    pickedPosition_ = -1;
    record_.SelectedReceptorIndex = "-1";
}

void RecInputForm::PickReceptor(int position)
{
    if (position < 0 || position >= recNameList_->count() || position >= record_.ReceptorCount) {
        return;
    }
    pickedPosition_ = position;
    recNameList_->setCurrentIndex(position);
    recNameList_->setEditText(recNameList_->itemText(position));
    record_.SelectedReceptorName = recNameList_->itemText(position).toStdString();
    ShowReceptor(position + 1);
}

void RecInputForm::ShowReceptor(int number)
{
    const auto entry = static_cast<std::size_t>(number);
    filling_ = true;
    record_.PrevReceptorDistanceUnits = record_.ReceptorDistanceUnits[entry];
    distUnits_->setCurrentIndex(distUnits_->findText(ToQt(record_.ReceptorDistanceUnits[entry])));
    ShowNumber(*dist_, record_.ReceptorDistance[entry]);
    const int direction = record_.ReceptorDirection[entry] - 1;
    direc_->setCurrentIndex(direction >= 0 && direction < direc_->count() ? direction : -1);
    filling_ = false;
    record_.SelectedReceptorIndex = std::to_string(number);
}

bool RecInputForm::Refresh()
{
    Fill();
    return true;
}

bool RecInputForm::ValidateName()
{
    if (recNameList_->currentText().size() > kLongestName) {
        ShowMessage(QStringLiteral("Receptor name can only be 10 characters"));
        return false;
    }
    // A name picked from the list makes its receptor current; one already current keeps the
    // values the user may have edited since.
    if (pickedPosition_ >= 0
        && SelectedNumber(record_.SelectedReceptorIndex) != pickedPosition_ + 1) {
        PickReceptor(pickedPosition_);
    }
    return true;
}

bool RecInputForm::ValidateDistance()
{
    const NumberEntry entry = CheckFieldEntry(
        dist_->text(), ScenarioNumber::ReceptorDistance, distUnits_->currentText());
    if (!entry.value) {
        ShowMessage(entry.message);
        return false;
    }
    return true;
}

bool RecInputForm::ValidateDirection()
{
    const int position = CompassPointPosition(direc_->currentText().toUpper());
    if (position < 0) {
        ShowMessage(QStringLiteral("Select from list or type a valid fire to receptor direction"));
        return false;
    }
    direc_->setCurrentIndex(position);
    direc_->setEditText(direc_->itemText(position));
    return true;
}

void RecInputForm::DistanceUnitsSelected()
{
    if (filling_ || distUnits_->currentIndex() < 0) {
        return;
    }
    if (!ConvertBoxesToSelectedUnit(
            *distUnits_, { &dist_, 1 }, record_.PrevReceptorDistanceUnits, ConvertDistance)) {
        ShowMessage(QStringLiteral("Illegal part of DistUnits_Click"));
    }
}

void RecInputForm::StoreBoxesInto(int number)
{
    const auto entry = static_cast<std::size_t>(number);
    record_.ReceptorName[entry] = recNameList_->currentText().toStdString();
    record_.ReceptorDirection[entry] = static_cast<std::int16_t>(direc_->currentIndex() + 1);
    // Only called once the distance box has passed its check.
    record_.ReceptorDistance[entry] = ParseNumberText(dist_->text()).value_or(0.0);
    record_.ReceptorDistanceUnits[entry] = distUnits_->currentText().toStdString();
}

void RecInputForm::AddClicked()
{
    if (record_.ReceptorCount >= kMaxReceptors) {
        ShowMessage(QStringLiteral("You have already entered the maximum of 10 receptors."));
        return;
    }
    if (!leaveCheck_->CheckAll()) {
        return; // nothing is added from a box that has been refused
    }
    const QString name = recNameList_->currentText();
    record_.ReceptorCount = static_cast<std::int16_t>(record_.ReceptorCount + 1);
    StoreBoxesInto(record_.ReceptorCount);
    filling_ = true;
    recNameList_->addItem(name);
    filling_ = false;
    // The box proposes the name of the next receptor: typed text, no listed receptor picked.
    recNameList_->setEditText(QStringLiteral("Rec # %1").arg(record_.ReceptorCount + 1));
    pickedPosition_ = -1;
}

void RecInputForm::ChangeClicked()
{
    const int number = SelectedNumber(record_.SelectedReceptorIndex);
    if (number < 1 || number > record_.ReceptorCount) {
        ShowMessage(kHelpChange,
            QStringLiteral("You must add a new receptor or select an old receptor name to "
                           "change it."));
        return;
    }
    if (!leaveCheck_->CheckAll()) {
        return;
    }
    const QString name = recNameList_->currentText();
    StoreBoxesInto(number);
    recNameList_->setItemText(number - 1, name);
    recNameList_->setEditText(name);
}

void RecInputForm::RemoveClicked()
{
    if (record_.ReceptorCount <= 0) {
        ShowMessage(QStringLiteral("You have already removed all the receptors."));
        return;
    }
    if (pickedPosition_ < 0 || pickedPosition_ >= record_.ReceptorCount) {
        ShowMessage(kHelpRemove,
            QStringLiteral("Pick the name of the receptor to remove from the list of "
                           "receptor names."));
        return;
    }
    const int removed = pickedPosition_ + 1;
    const int count = record_.ReceptorCount;
    for (int number = removed; number < count; ++number) {
        const auto to = static_cast<std::size_t>(number);
        const auto from = to + 1;
        record_.ReceptorName[to] = record_.ReceptorName[from];
        record_.ReceptorDirection[to] = record_.ReceptorDirection[from];
        record_.ReceptorDistance[to] = record_.ReceptorDistance[from];
        record_.ReceptorDistanceUnits[to] = record_.ReceptorDistanceUnits[from];
    }
    record_.ReceptorCount = static_cast<std::int16_t>(count - 1);
    const QString shownName = recNameList_->currentText();
    recNameList_->removeItem(removed - 1);
    pickedPosition_ = -1;
    if (record_.ReceptorCount == 0) {
        // The boxes keep the removed receptor's values, ready to be added again.
        recNameList_->setEditText(shownName);
        record_.SelectedReceptorIndex = "-1";
        return;
    }
    // The last one removed: the new last one is current; otherwise the receptor that took the
    // removed one's place.
    PickReceptor(removed == count ? record_.ReceptorCount - 1 : removed - 1);
}

void RecInputForm::NoneClicked()
{
    record_.ReceptorCount = 0;
    recNameList_->clear();
    pickedPosition_ = -1;
    record_.SelectedReceptorIndex = "-1";
    RunFromHere();
}

void RecInputForm::RunClicked()
{
    if (recNameList_->count() != record_.ReceptorCount) {
        ShowMessage(QStringLiteral("Error saving number of recptors"));
        return;
    }
    RunFromHere();
}

} // namespace fumis::ui
