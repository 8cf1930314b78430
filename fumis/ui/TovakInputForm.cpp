#include "ui/TovakInputForm.h"

#include "scenario/TextFormat.h"
#include "ui/BurnDateCheck.h"
#include "ui/BurnInputControls.h"
#include "ui/ContextHelp.h"
#include "ui/ErrorForm.h"
#include "ui/InputWindowSupport.h"
#include "ui/ModalInteractions.h"
#include "ui/NumberEntry.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace fumis::ui {

namespace tovakforms {

QLabel* AddLabel(QWidget& form, const QString& objectName, const QString& caption)
{
    auto* label = new QLabel(caption, &form);
    label->setObjectName(objectName);
    return label;
}

QString IndexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

} // namespace tovakforms

namespace {

using namespace tovakforms;

const QStringList kMonths = { QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
    QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"),
    QStringLiteral("AUG"), QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"),
    QStringLiteral("DEC") };
constexpr TwipsGrid kGrid { .label = { 120, 2400 },
    .box = { 2640, 2040 },
    .unit = { 4800, 1200 },
    .rows = { .firstTop = 480, .pitch = 325, .height = 300 } };

void SelectText(QComboBox& list, const std::string& text)
{
    list.setCurrentIndex(list.findText(ToQt(text)));
}

void StoreText(const QComboBox& list, std::string& field)
{
    // A list showing nothing (a value the list does not hold came from a file) keeps the record.
    if (list.currentIndex() >= 0) {
        field = list.currentText().toStdString();
    }
}

} // namespace

TovakInputForm::TovakInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host), InputWindow::TovakSite, parent)
{
    BuildLayout();
    FitToControls();
    Fill();
    record_.TovakInputFormLoaded = kTrue;
}

void TovakInputForm::StoreOnUnload()
{
    StoreLists();
}

void TovakInputForm::BuildLayout()
{
    ContextHelp* help = help_;

    QFont titleFont = font();
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    AddTitle(QStringLiteral("Tovak  Input"), titleFont, 1680, 60, 3000, 360);

    struct Row {
        int row;
        int labelIndex;
        const char* caption;
        int helpNumber;
    };
    constexpr Row kRows[] = { { 1, 0, "Region", 251 }, { 2, 1, "Ownership", 252 },
        { 3, 2, "North Latitude", 253 }, { 4, 3, "West Longitude", 254 },
        { 5, 4, "Harvest Date", 255 }, { 6, 5, "Snow-Off Month", 256 },
        { 7, 6, "Dominant Species", 257 }, { 8, 10, "Terrain Slope", 258 },
        { 9, 7, "Fuel Moisture Method", 259 }, { 10, 9, "1000 Hr Fuel Moisture", 260 },
        { 11, 11, "10 Hr Fuel Moisture", 261 }, { 12, 12, "Days  Since Rainfall", 262 } };
    for (const Row& row : kRows) {
        QLabel* label = AddLabel(
            *this, IndexedName("NameLabel", row.labelIndex), QString::fromLatin1(row.caption));
        kGrid.PlaceLabel(*label, row.row);
        help->Attach(*label, row.helpNumber);
    }
    struct Unit {
        int row;
        int labelIndex;
        const char* caption;
        int helpNumber;
    };
    constexpr Unit kUnits[] = { { 3, 13, "Degrees", 253 }, { 4, 0, "Degrees", 254 },
        { 8, 2, "Percent", 258 }, { 10, 3, "Percent", 260 }, { 11, 4, "Percent", 261 } };
    for (const Unit& unit : kUnits) {
        QLabel* label = AddLabel(
            *this, IndexedName("UnitLabel", unit.labelIndex), QString::fromLatin1(unit.caption));
        kGrid.PlaceUnits(*label, unit.row);
        help->Attach(*label, unit.helpNumber);
    }

    const auto addList
        = [this](const char* name, const QStringList& items, int row, int left, int width) {
              QComboBox* list = MakeList(*this, name, items);
              kGrid.Place(*list, row, left, width);
              return list;
          };
    region_ = addList("Region", ListItems(lists::kRegions), 1, kGrid.box.left, kGrid.box.width);
    ownership_
        = addList("Ownership", ListItems(lists::kOwnerships), 2, kGrid.box.left, kGrid.box.width);
    harvestMonth_ = addList("HarvMon", kMonths, 5, kGrid.box.left, 780);
    snowMonth_
        = addList("SnowMon", kMonths + QStringList { ToQt(kNeverText) }, 6, kGrid.box.left, 1200);
    species_ = addList("Species", ListItems(lists::kSpecies), 7, kGrid.box.left, kGrid.box.width);
    moistureMethod_ = addList(
        "FMMethod", ListItems(lists::kMoistureMethods), 9, kGrid.box.left, kGrid.box.width);

    QLabel* slash = AddLabel(*this, QStringLiteral("Label1"), QStringLiteral(" /"));
    slash->setFrameShape(QFrame::Box);
    kGrid.Place(*slash, 5, 3456, 240);
    help->Attach(*slash, 255);

    const auto addBox
        = [this](const char* name, ScenarioNumber field, int row, int left, int width) {
              QLineEdit* box = MakeBox(*this, name, {});
              box->setMaxLength(80);
              kGrid.Place(*box, row, left, width);
              SelectAllOnFocus(*box);
              numbers_.push_back({ box, field, QString() });
          };
    // In the order the user meets them, which is the order Next checks them.
    addBox("Latitude", ScenarioNumber::Latitude, 3, kGrid.box.left, kGrid.box.width);
    addBox("Longitude", ScenarioNumber::Longitude, 4, kGrid.box.left, kGrid.box.width);
    addBox("HarvYear", ScenarioNumber::HarvestYear, 5, 3720, 960);
    addBox("Slope", ScenarioNumber::Slope, 8, kGrid.box.left, kGrid.box.width);
    addBox("FM1000", ScenarioNumber::Moisture1000, 10, kGrid.box.left, kGrid.box.width);
    addBox("FM10", ScenarioNumber::Moisture10, 11, kGrid.box.left, kGrid.box.width);
    addBox("DaySinceRain", ScenarioNumber::DaysSinceRain, 12, kGrid.box.left, kGrid.box.width);
    // Leaving a month list or a number box checks it, in the order Next checks them.
    for (QWidget* control : std::initializer_list<QWidget*> { numbers_[0].box, numbers_[1].box,
             harvestMonth_, numbers_[2].box, snowMonth_, numbers_[3].box, numbers_[4].box,
             numbers_[5].box, numbers_[6].box }) {
        leaveCheck_->Watch(*control, [this, control] { return CheckControl(*control); });
    }

    AddNextButton(2400, 4480, 1095, 375, help::kTovakSiteNext);
    AddRunButton(3840, 4480, 1095, 375);
    // A click does not take the focus, so leaving a box for a button checks the box once: in
    // the button's own handler.
    next_->setFocusPolicy(Qt::TabFocus);
    run_->setFocusPolicy(Qt::TabFocus);
    connect(next_, &QPushButton::clicked, this, &TovakInputForm::Next);
    connect(run_, &QPushButton::clicked, this, &TovakInputForm::Run);
}

void TovakInputForm::Fill()
{
    SelectText(*region_, record_.Region);
    SelectText(*ownership_, record_.Ownership);
    SelectText(*species_, record_.Species);
    SelectText(*moistureMethod_, record_.MoistureMethod);
    const int harvestMonth = record_.HarvestMonth;
    harvestMonth_->setCurrentIndex(harvestMonth >= 1 && harvestMonth <= 12 ? harvestMonth - 1 : -1);
    const int snowMonth = record_.SnowOffMonth;
    snowMonth_->setCurrentIndex(snowMonth >= 13 ? 12 : (snowMonth >= 1 ? snowMonth - 1 : -1));
    for (NumberBox& number : numbers_) {
        double value = 0.0;
        QString text;
        switch (number.field) {
        case ScenarioNumber::Latitude:
            value = record_.Latitude;
            break;
        case ScenarioNumber::Longitude:
            value = record_.Longitude;
            break;
        case ScenarioNumber::HarvestYear:
            value = record_.HarvestYear;
            break;
        case ScenarioNumber::Slope:
            value = record_.Slope;
            break;
        case ScenarioNumber::Moisture1000:
            value = record_.Moisture1000;
            break;
        case ScenarioNumber::Moisture10:
            value = record_.Moisture10;
            break;
        case ScenarioNumber::DaysSinceRain:
            value = record_.DaysSinceRain;
            break;
        default: // the window holds only the seven site numbers
            break;
        }
        ShowNumber(*number.box, value);
        // A value the window would refuse (one read from a file) is checked when left.
        number.acceptedText
            = NumberMessage(number.field, value).empty() ? number.box->text() : QString();
    }
}

bool TovakInputForm::Refresh()
{
    Fill();
    run_->setVisible(true);
    return true;
}

void TovakInputForm::StoreLists()
{
    StoreText(*region_, record_.Region);
    StoreText(*ownership_, record_.Ownership);
    StoreText(*species_, record_.Species);
    StoreText(*moistureMethod_, record_.MoistureMethod);
    if (harvestMonth_->currentIndex() >= 0) {
        record_.HarvestMonth = static_cast<std::int16_t>(harvestMonth_->currentIndex() + 1);
    }
    if (const int snow = snowMonth_->currentIndex(); snow >= 0) {
        record_.SnowOffMonth = snow == 12 ? kSnowNeverMonth : static_cast<std::int16_t>(snow + 1);
    }
}

void TovakInputForm::Refuse(const QString& message)
{
    ShowMessage(message);
}

bool TovakInputForm::ValidateNumber(NumberBox& number)
{
    const QString text = number.box->text();
    if (text == number.acceptedText) {
        return true; // already checked and stored (and, for a year, already asked about)
    }
    const NumberEntry entry = CheckFieldEntry(text, number.field);
    if (!entry.value) {
        Refuse(entry.message);
        return false;
    }
    const double value = *entry.value;
    if (number.field == ScenarioNumber::HarvestYear && NeedsFirstCenturyQuestion(value)) {
        if (!ConfirmFirstCenturyYear(context_, context_.mainWindow, help::kTovakSiteWindow)) {
            Refuse(ToQt(kTwoDigitYearRefused));
            return false;
        }
    }
    switch (number.field) {
    case ScenarioNumber::Latitude:
        record_.Latitude = value;
        break;
    case ScenarioNumber::Longitude:
        record_.Longitude = value;
        break;
    case ScenarioNumber::HarvestYear:
        record_.HarvestYear = ToRecordInteger(value);
        break;
    case ScenarioNumber::Slope:
        record_.Slope = value;
        break;
    case ScenarioNumber::Moisture1000:
        record_.Moisture1000 = value;
        break;
    case ScenarioNumber::Moisture10:
        record_.Moisture10 = value;
        break;
    case ScenarioNumber::DaysSinceRain:
        record_.DaysSinceRain = ToRecordInteger(value);
        break;
    default: // the window holds only the seven site numbers
        break;
    }
    number.acceptedText = text;
    return true;
}

bool TovakInputForm::ValidateMonth(QComboBox& list)
{
    const bool snow = &list == snowMonth_;
    const std::optional<int> month
        = MonthListPosition(record_.MonthAbbrev, list.currentText().toStdString(), snow);
    if (!month) {
        Refuse(ToQt(kInvalidMonthMessage));
        return false;
    }
    list.setCurrentIndex(*month - 1);
    if (snow) {
        record_.SnowOffMonth = *month == 13 ? kSnowNeverMonth : static_cast<std::int16_t>(*month);
    } else {
        record_.HarvestMonth = static_cast<std::int16_t>(*month);
    }
    return true;
}

bool TovakInputForm::CheckControl(QWidget& control)
{
    bool accepted = true;
    if (&control == harvestMonth_ || &control == snowMonth_) {
        accepted = ValidateMonth(static_cast<QComboBox&>(control));
    }
    for (NumberBox& number : numbers_) {
        if (number.box == &control) {
            accepted = ValidateNumber(number);
        }
    }
    return accepted;
}

bool TovakInputForm::ValidateAll()
{
    const auto number = [this](ScenarioNumber field) -> QWidget& {
        for (const NumberBox& box : numbers_) {
            if (box.field == field) {
                return *box.box;
            }
        }
        return *this;
    };
    QWidget* const order[] = { &number(ScenarioNumber::Latitude),
        &number(ScenarioNumber::Longitude), harvestMonth_, &number(ScenarioNumber::HarvestYear),
        snowMonth_, &number(ScenarioNumber::Slope), &number(ScenarioNumber::Moisture1000),
        &number(ScenarioNumber::Moisture10), &number(ScenarioNumber::DaysSinceRain) };
    for (QWidget* control : order) {
        if (!LeaveControl(*control)) {
            return false;
        }
    }
    return true;
}

void TovakInputForm::Next()
{
    if (!ValidateAll()) {
        return;
    }
    StoreLists();
    HideWindow(*this);
    if (host_.showNext) {
        host_.showNext(InputWindow::TovakIgnition);
    }
}

void TovakInputForm::Run()
{
    if (!ValidateAll()) {
        return;
    }
    StoreLists();
    RunFromHere();
}

} // namespace fumis::ui
