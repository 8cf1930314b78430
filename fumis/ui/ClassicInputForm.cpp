#include "ui/ClassicInputForm.h"

#include "scenario/units/AreaUnits.h"
#include "scenario/units/DurationUnits.h"
#include "scenario/units/IntensityUnits.h"
#include "scenario/units/LoadingUnits.h"
#include "ui/BurnInputControls.h"
#include "ui/ContextHelp.h"
#include "ui/FUMIS4.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace fumis::ui {

namespace {

// Layout in twips: labels on the left, input boxes, then the unit lists; one row per line.
constexpr int kWidth = 7404;
constexpr int kHeight = 4800;
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 2100;
constexpr int kBoxLeft = 2280;
constexpr int kBoxWidth = 3000;
constexpr int kUnitLeft = 5436;
constexpr int kUnitWidth = 1800;
constexpr int kFirstRowTop = 720;
constexpr int kRowPitch = 390;
constexpr int kRowHeight = 330;

constexpr int RowTop(int row)
{
    return kFirstRowTop + (row - 1) * kRowPitch;
}

const char* const kLabelCaptions[9]
    = { "Burn Name (30 char)", "Burn Date", "Burn Type", "Fuel Type", "Fuel Loading",
          "Fire (smoke) Duration", "Fireline Intensity", "Burn (charred) Area", "Number of Piles" };
const int kLabelHelp[9] = { 102, 103, 104, 105, 106, 107, 108, 109, 110 };

} // namespace

ClassicInputForm::ClassicInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host),
        { "ClassicInputForm", "Classic FUMIS Input", kWidth, kHeight, help::kClassicWindow,
            &ScenarioRecord::ClassicFormLoaded },
        parent)
{
    CreateControls();
    AttachContextHelp();
    WatchControls();
    FitToControls();

    FillFromRecord();
    UnloadOtherMethodWindows();
    record_.ClassicFormLoaded = kTrue;
}

ClassicInputForm::~ClassicInputForm()
{
    // The controls go before the rest of the window, so that nothing they signal on their way
    // out reaches a window that is half gone.
    delete leaveCheck_;
    leaveCheck_ = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void ClassicInputForm::StoreOnUnload()
{
    StoreIntoRecord(true);
}

void ClassicInputForm::CreateControls()
{
    auto label = [this](const QString& name, const QString& caption) {
        auto* created = new QLabel(caption, this);
        created->setObjectName(name);
        return created;
    };
    auto box = [this](const char* name, const char* text) {
        auto* created = new QLineEdit(QString::fromLatin1(text), this);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    auto list = [this](const char* name, const QStringList& items) {
        auto* created = new QComboBox(this);
        created->setObjectName(QString::fromLatin1(name));
        created->addItems(items);
        return created;
    };

    title_ = label(QStringLiteral("Title"), QStringLiteral("Classic FUMIS Input"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title_->setFont(titleFont);
    title_->setFrameShape(QFrame::Box);
    title_->setAlignment(Qt::AlignCenter);
    PlaceInTwips(*title_, 1800, 120, 3800, 480);

    for (int i = 0; i < 9; ++i) {
        nameLabels_[i]
            = label(QStringLiteral("NameLabel%1").arg(i), QString::fromLatin1(kLabelCaptions[i]));
        PlaceInTwips(*nameLabels_[i], kLabelLeft, RowTop(i + 1), kLabelWidth, kRowHeight);
    }

    nameText_ = box("NameText", "New Burn");
    nameText_->setMaxLength(80);
    PlaceInTwips(*nameText_, kBoxLeft, RowTop(1), kBoxWidth, kRowHeight);

    mon_ = new QComboBox(this);
    mon_->setObjectName(QStringLiteral("Mon"));
    mon_->setEditable(true);
    mon_->setInsertPolicy(QComboBox::NoInsert);
    mon_->setCompleter(nullptr);
    day_ = new QComboBox(this);
    day_->setObjectName(QStringLiteral("Day"));
    day_->setEditable(true);
    day_->setInsertPolicy(QComboBox::NoInsert);
    day_->setCompleter(nullptr);
    label1_ = label(QStringLiteral("Label1"), QStringLiteral(" /"));
    label2_ = label(QStringLiteral("Label2"), QStringLiteral(" /"));
    year_ = box("Year", "2000");
    PlaceInTwips(*mon_, kBoxLeft, RowTop(2), 900, kRowHeight);
    PlaceInTwips(*label1_, 3200, RowTop(2), 240, kRowHeight);
    PlaceInTwips(*day_, 3460, RowTop(2), 720, kRowHeight);
    PlaceInTwips(*label2_, 4200, RowTop(2), 240, kRowHeight);
    PlaceInTwips(*year_, 4460, RowTop(2), 820, kRowHeight);

    burnType_ = list("BurnType", ListItems(lists::kBurnTypes));
    PlaceInTwips(*burnType_, kBoxLeft, RowTop(3), kBoxWidth, kRowHeight);
    fuelType_ = list("FuelType", ListItems(lists::kFuelTypes));
    PlaceInTwips(*fuelType_, kBoxLeft, RowTop(4), kBoxWidth, kRowHeight);

    loading_ = box("Loading", "2.75");
    loadUnits_ = list("LoadUnits", ListItems(kLoadingUnits));
    duration_ = box("Duration", "4.0");
    durationUnits_ = list("DurationUnits", ListItems(kDurationUnits));
    intensity_ = box("Intensity", "200");
    intensityUnits_ = list("IntensityUnits", ListItems(kIntensityUnits));
    area_ = box("Area", "20");
    areaUnits_ = list("AreaUnits", ListItems(kAreaUnits));
    const std::pair<QLineEdit*, QComboBox*> quantities[] = { { loading_, loadUnits_ },
        { duration_, durationUnits_ }, { intensity_, intensityUnits_ }, { area_, areaUnits_ } };
    int row = 5;
    for (const auto& [quantity, units] : quantities) {
        PlaceInTwips(*quantity, kBoxLeft, RowTop(row), kBoxWidth, kRowHeight);
        PlaceInTwips(*units, kUnitLeft, RowTop(row), kUnitWidth, kRowHeight);
        ++row;
    }
    numPiles_ = box("NumPiles", "10");
    PlaceInTwips(*numPiles_, kBoxLeft, RowTop(9), kBoxWidth, kRowHeight);
    nameLabels_[8]->setVisible(false);
    numPiles_->setVisible(false);

    AddNextButton(3600, 4260, 1500, 420, help::kClassicNext);
    AddRunButton(kUnitLeft, 4260, 1500, 420);
    connect(next_, &QPushButton::clicked, this, &ClassicInputForm::NextClicked);
    connect(run_, &QPushButton::clicked, this, &ClassicInputForm::RunClicked);

    date_ = std::make_unique<BurnDateEntry>(context_, *this, help::kClassicWindow,
        BurnDateEntry::Controls { mon_, day_, year_ },
        QStringLiteral("The year cannot have a negative value"));
    date_->FillLists();
    SelectItem(*mon_, QStringLiteral("JAN"));
    SelectItem(*day_, QStringLiteral("01"));

    auto unitList = [this](QComboBox* units, QLineEdit* quantity, std::string& remembered,
                        UnitList::Converter convert, std::function<ScenarioNumber()> field) {
        return std::make_unique<UnitList>(context_, help::kClassicWindow,
            UnitList::Setup { units, quantity, &remembered, std::move(convert), units->objectName(),
                std::move(field) });
    };
    loadingList_ = unitList(loadUnits_, loading_, record_.PrevLoadingUnits, ConvertLoading,
        FieldOf(ScenarioNumber::Loading));
    durationList_ = unitList(durationUnits_, duration_, record_.PrevDurationUnits, ConvertDuration,
        FieldOf(ScenarioNumber::Duration));
    intensityList_ = unitList(intensityUnits_, intensity_, record_.PrevIntensityUnits,
        ConvertIntensity, FieldOf(ScenarioNumber::Intensity));
    // The area list converts by the burn type selected beside it.
    areaList_ = unitList(
        areaUnits_, area_, record_.PrevAreaUnits,
        [this](double value, std::string_view from, std::string_view to) {
            return ConvertAreaOrVolume(value, from, to, IsPiled(*burnType_));
        },
        [this] { return AreaFieldOf(*burnType_); });
    durationList_->afterConversion = [this] { StoreDuration(); };
    areaList_->afterConversion = [this] { StoreAreaOrVolume(); };
    connect(burnType_, &QComboBox::currentIndexChanged, this, [this](int) { BurnTypeSelected(); });
}

void ClassicInputForm::AttachContextHelp()
{
    ContextHelp& help = *help_;
    help.Attach(*title_, help::kClassicWindow);
    for (int i = 0; i < 9; ++i) {
        help.Attach(*nameLabels_[i], kLabelHelp[i]);
    }
    help.Attach(*label1_, 103);
    help.Attach(*label2_, 103);
}

void ClassicInputForm::WatchControls()
{
    leaveCheck_->Watch(
        *nameText_, [this] { return CheckBurnName(context_, help::kClassicWindow, *nameText_); });
    leaveCheck_->Watch(*mon_, [this] { return date_->CheckMonth(); });
    leaveCheck_->Watch(*day_, [this] { return date_->CheckDay(); });
    leaveCheck_->Watch(*year_, [this] { return date_->CheckYear(); });
    CapitaliseTyping(*mon_);

    auto watchNumber = [this](QLineEdit* box, const QComboBox* units,
                           std::function<ScenarioNumber()> field, std::function<void()> store) {
        leaveCheck_->Watch(
            *box, [this, box, units, field = std::move(field), store = std::move(store)] {
                if (!CheckNumberBox(
                        context_, help::kClassicWindow, *box, field(), units->currentText())) {
                    return false;
                }
                store();
                return true;
            });
    };
    watchNumber(loading_, loadUnits_, FieldOf(ScenarioNumber::Loading), [this] { StoreLoading(); });
    watchNumber(
        duration_, durationUnits_, FieldOf(ScenarioNumber::Duration), [this] { StoreDuration(); });
    watchNumber(intensity_, intensityUnits_, FieldOf(ScenarioNumber::Intensity),
        [this] { StoreIntensity(); });
    watchNumber(
        area_, areaUnits_, [this] { return AreaFieldOf(*burnType_); },
        [this] { StoreAreaOrVolume(); });
    leaveCheck_->Watch(*numPiles_, [this] {
        const std::optional<std::int16_t> count
            = CheckPileCount(context_, help::kClassicWindow, *numPiles_);
        if (count) {
            record_.NumPiles = *count;
        }
        return count.has_value();
    });
    for (QLineEdit* box : { nameText_, year_, loading_, duration_, intensity_, area_, numPiles_ }) {
        SelectAllOnFocus(*box);
    }
}

bool ClassicInputForm::LeaveControl(QWidget& control)
{
    return leaveCheck_->Check(control);
}

// ---- Filling ----------------------------------------------------------------------------------

void ClassicInputForm::FillFromRecord()
{
    nameText_->setText(FromRecordText(record_.BurnName));
    date_->Fill();

    record_.PrevBurnType = record_.BurnType;
    const bool piled = record_.BurnType == "PILED";
    if (piled != piledLayout_) {
        ApplyBurnTypeLayout(piled);
    }
    SelectItem(*burnType_, FromRecordText(record_.BurnType));
    SelectItem(*fuelType_, FromRecordText(record_.FuelType));
    if (record_.BurnType == "BROADCAST") {
        ShowNumber(*loading_, record_.Loading);
        loadingList_->ShowIn(record_.LoadingUnits);
    }
    ShowNumber(*duration_, record_.Duration);
    durationList_->ShowIn(record_.DurationUnits);
    ShowNumber(*intensity_, record_.Intensity);
    intensityList_->ShowIn(record_.IntensityUnits);
    ShowNumber(*area_, record_.BurnArea);
    areaList_->ShowIn(record_.AreaUnits);
    if (piled) {
        numPiles_->setText(QString::number(record_.NumPiles));
    }
}

bool ClassicInputForm::Refresh()
{
    FillFromRecord();
    UnloadOtherMethodWindows();
    SetRunButtonVisible(true);
    return true;
}

void ClassicInputForm::UnloadOtherMethodWindows()
{
    for (const InputWindow other :
        { InputWindow::New, InputWindow::TovakSite, InputWindow::TovakIgnition }) {
        host_.unload(other);
    }
}

// ---- Burn type --------------------------------------------------------------------------------

void ClassicInputForm::ApplyBurnTypeLayout(bool piled)
{
    nameLabels_[8]->setVisible(piled);
    numPiles_->setVisible(piled);
    SetInputEnabled(*loading_, !piled);
    SetInputEnabled(*loadUnits_, !piled);
    nameLabels_[7]->setText(piled ? QStringLiteral("Pile Volume") : QStringLiteral("Burn Area"));
    RefillList(*areaUnits_, piled ? ListItems(kPileVolumeUnits) : ListItems(kAreaUnits));
    piledLayout_ = piled;
}

void ClassicInputForm::BurnTypeSelected()
{
    SwitchBurnType(context_, help::kClassicWindow, burnType_->currentText(), *areaList_, *area_,
        *numPiles_,
        { [this](bool piled) { ApplyBurnTypeLayout(piled); },
            [this](bool piled) {
                StoreAreaOrVolume();
                StoreLoading();
                if (piled) {
                    StorePileCount();
                }
            } });
}

// ---- Storing ----------------------------------------------------------------------------------

// A value is stored with the unit selected beside it, and only when the box holds a valid
// one, so that the record never pairs a value with another unit or takes a refused entry.
void ClassicInputForm::StoreLoading()
{
    if (const auto value = ValidBoxValue(*loading_)) {
        record_.Loading = *value;
        record_.LoadingUnits = ToRecordText(loadUnits_->currentText());
    }
}

void ClassicInputForm::StoreAreaOrVolume()
{
    if (const auto value = ValidBoxValue(*area_)) {
        record_.BurnArea = *value;
        record_.AreaUnits = ToRecordText(areaUnits_->currentText());
    }
}

void ClassicInputForm::StoreDuration()
{
    if (const auto value = ValidBoxValue(*duration_)) {
        record_.Duration = *value;
        record_.DurationUnits = ToRecordText(durationUnits_->currentText());
    }
}

void ClassicInputForm::StoreIntensity()
{
    if (const auto value = ValidBoxValue(*intensity_)) {
        record_.Intensity = *value;
        record_.IntensityUnits = ToRecordText(intensityUnits_->currentText());
    }
}

void ClassicInputForm::StorePileCount()
{
    if (const auto count = ValidPileCount(*numPiles_)) {
        record_.NumPiles = *count;
    }
}

void ClassicInputForm::StoreIntoRecord(bool unloading)
{
    record_.BurnName = ToRecordText(nameText_->text());
    if (unloading) {
        date_->StoreAll();
    }
    record_.BurnDate = record_.BurnMonth + "/" + record_.BurnDay + "/" + record_.BurnYear;
    record_.BurnType = ToRecordText(burnType_->currentText());
    record_.FuelType = ToRecordText(fuelType_->currentText());
    StoreLoading();
    StoreIntensity();
    StoreDuration();
    StoreAreaOrVolume();
    if (unloading || IsPiled(*burnType_)) {
        StorePileCount();
    }
}

// ---- Buttons ----------------------------------------------------------------------------------

void ClassicInputForm::NextClicked()
{
    if (!leaveCheck_->CheckFocusedControl()) {
        return;
    }
    StoreIntoRecord(false);
    HideWindow(*this);
    host_.showNext(InputWindow::Met);
}

void ClassicInputForm::RunClicked()
{
    if (!leaveCheck_->CheckFocusedControl()) {
        return;
    }
    StoreIntoRecord(false);
    RunFromHere();
}

} // namespace fumis::ui
