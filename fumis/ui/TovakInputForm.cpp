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

#include <span>
#include <type_traits>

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

    // NameLabel(i) captions in the label column, UnitLabel(i) captions in the unit column.
    struct Caption {
        int row;
        int labelIndex;
        const char* text;
        int helpNumber;
    };
    constexpr Caption kNames[] = { { 1, 0, "Region", 251 }, { 2, 1, "Ownership", 252 },
        { 3, 2, "North Latitude", 253 }, { 4, 3, "West Longitude", 254 },
        { 5, 4, "Harvest Date", 255 }, { 6, 5, "Snow-Off Month", 256 },
        { 7, 6, "Dominant Species", 257 }, { 8, 10, "Terrain Slope", 258 },
        { 9, 7, "Fuel Moisture Method", 259 }, { 10, 9, "1000 Hr Fuel Moisture", 260 },
        { 11, 11, "10 Hr Fuel Moisture", 261 }, { 12, 12, "Days  Since Rainfall", 262 } };
    constexpr Caption kUnits[] = { { 3, 13, "Degrees", 253 }, { 4, 0, "Degrees", 254 },
        { 8, 2, "Percent", 258 }, { 10, 3, "Percent", 260 }, { 11, 4, "Percent", 261 } };
    const auto addCaptions
        = [this, help](const char* prefix, std::span<const Caption> captions, TwipsColumn column) {
              for (const Caption& caption : captions) {
                  QLabel* label = AddLabel(*this, IndexedName(prefix, caption.labelIndex),
                      QString::fromLatin1(caption.text));
                  kGrid.Place(*label, caption.row, column);
                  help->Attach(*label, caption.helpNumber);
              }
          };
    addCaptions("NameLabel", kNames, kGrid.label);
    addCaptions("UnitLabel", kUnits, kGrid.unit);

    const auto addList
        = [this](const char* name, const QStringList& items, int row, TwipsColumn column) {
              QComboBox* list = MakeList(*this, name, items);
              kGrid.Place(*list, row, column);
              return list;
          };
    region_ = addList("Region", ListItems(lists::kRegions), 1, kGrid.box);
    ownership_ = addList("Ownership", ListItems(lists::kOwnerships), 2, kGrid.box);
    harvestMonth_ = addList("HarvMon", kMonths, 5, { kGrid.box.left, 780 });
    snowMonth_ = addList(
        "SnowMon", kMonths + QStringList { ToQt(kNeverText) }, 6, { kGrid.box.left, 1200 });
    species_ = addList("Species", ListItems(lists::kSpecies), 7, kGrid.box);
    moistureMethod_ = addList("FMMethod", ListItems(lists::kMoistureMethods), 9, kGrid.box);

    QLabel* slash = AddLabel(*this, QStringLiteral("Label1"), QStringLiteral(" /"));
    slash->setFrameShape(QFrame::Box);
    kGrid.Place(*slash, 5, 3456, 240);
    help->Attach(*slash, 255);

    // A box and the record field it holds: whole-number fields keep the rounded value.
    const auto addBox = [this]<typename Field>(const char* name, ScenarioNumber field,
                            Field ScenarioRecord::*member, int row, TwipsColumn column) {
        QLineEdit* box = MakeBox(*this, name, {});
        box->setMaxLength(80);
        kGrid.Place(*box, row, column);
        SelectAllOnFocus(*box);
        numbers_.push_back(
            { box, field, [this, member] { return static_cast<double>(record_.*member); },
                [this, member](double value) {
                    if constexpr (std::is_same_v<Field, double>) {
                        record_.*member = value;
                    } else {
                        record_.*member = ToRecordInteger(value);
                    }
                },
                QString() });
    };
    // In the order the user meets them, which is the order Next checks them.
    addBox("Latitude", ScenarioNumber::Latitude, &ScenarioRecord::Latitude, 3, kGrid.box);
    addBox("Longitude", ScenarioNumber::Longitude, &ScenarioRecord::Longitude, 4, kGrid.box);
    addBox("HarvYear", ScenarioNumber::HarvestYear, &ScenarioRecord::HarvestYear, 5, { 3720, 960 });
    addBox("Slope", ScenarioNumber::Slope, &ScenarioRecord::Slope, 8, kGrid.box);
    addBox("FM1000", ScenarioNumber::Moisture1000, &ScenarioRecord::Moisture1000, 10, kGrid.box);
    addBox("FM10", ScenarioNumber::Moisture10, &ScenarioRecord::Moisture10, 11, kGrid.box);
    addBox("DaySinceRain", ScenarioNumber::DaysSinceRain, &ScenarioRecord::DaysSinceRain, 12,
        kGrid.box);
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
        const double value = number.read();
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
    number.write(value);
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
