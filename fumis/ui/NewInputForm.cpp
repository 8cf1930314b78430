#include "ui/NewInputForm.h"
#include "scenario/CalcType.h"

#include "scenario/units/AreaUnits.h"
#include "scenario/units/DuffUnits.h"
#include "scenario/units/DurationUnits.h"
#include "scenario/units/LoadingUnits.h"
#include "ui/BurnInputControls.h"
#include "ui/ContextHelp.h"
#include "ui/FUMIS4.h"
#include "ui/Twips.h"

#include "scenario/TextFormat.h"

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
constexpr int kWidth = 6756;
constexpr int kHeight = 5088;
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 2220;
constexpr int kBoxLeft = 2400;
constexpr int kBoxWidth = 3000;
constexpr int kUnitLeft = 5520;
constexpr int kUnitWidth = 1116;
constexpr int kFirstRowTop = 520;
constexpr int kRowPitch = 290;
constexpr int kRowHeight = 280;

constexpr int RowTop(int row)
{
    return kFirstRowTop + (row - 1) * kRowPitch;
}

struct LabelSpec {
    const char* caption;
    int row; // 0: right of the name box
    int help;
};
// By NameLabel index.
const LabelSpec kLabels[15] = { { "Burn Name", 1, 102 }, { "Burn Date", 2, 103 },
    { "Burn Type", 3, 104 }, { "KALDR Fuel Model", 4, 205 }, { "Fine (0-1/4\") Loading", 5, 206 },
    { "Small (1/4-1\") Loading", 6, 207 }, { "Large (1-3\") Loading", 7, 208 },
    { "Very Lg (3-9\") Loading", 8, 209 }, { "Extra Lg (9-20\") Loading", 9, 210 },
    { "Fire (charred) Area", 13, 109 }, { "Fire (smoke) Duration", 12, 107 },
    { "Number of Piles", 14, 110 }, { "Duff Depth", 11, 212 }, { "Stump (20+\") Loading", 10, 211 },
    { "30 Characters", 0, 102 } };
constexpr int kPileCountLabel = 11;
constexpr int kAreaLabel = 9;

struct LoadingRowLayout {
    const char* box;
    const char* list;
    int row;
    ScenarioNumber field; // its checks and messages
    int tableColumn;
};
// Fine, small, large, very large, extra large, stump, duff.
const LoadingRowLayout kLoadingRows[7] = {
    { "FineLoading", "FLoadUnits", 5, ScenarioNumber::FineLoading, 1 },
    { "SmallLoading", "SLoadUnits", 6, ScenarioNumber::SmallLoading, 2 },
    { "LargeLoading", "LLoadUnits", 7, ScenarioNumber::LargeLoading, 3 },
    { "LiveLoading", "LvLoadUnits", 8, ScenarioNumber::VeryLargeLoading, 4 },
    { "XLargeLoading", "XLoadUnits", 9, ScenarioNumber::ExtraLargeLoading, 6 },
    { "StumpLoading", "StLoadUnits", 10, ScenarioNumber::StumpLoading, 7 },
    { "DuffDepth", "DDepthUnits", 11, ScenarioNumber::DuffDepth, 5 },
};

const char* const kFuelModels[20] = { "A Western annual grasslands", "B Dense tall brush",
    "C Open pine perennial grass understory", "D Pine with Palmetto-gallberry understory",
    "E Leaf fall from hardwood and mixed", "F Mature closed chemise and oakbrush",
    "G Dense conifer with heavy downed and duff", "H Short-needle conifers with thin litter",
    "I Clearcut conifer slash, > 56030 kg/ha < 6 in",
    "J Clearcut/heavily thinned conifer > 56030 kg for < 6 in",
    "K Light conifer slash/partial cuts", "L 'Western perennial grasslands", "N Reedy marsh fuels",
    "O Southeast brushlike fuels", "P Closed long-needled southern pine",
    "Q Dense Alaskan black spruce and shrubs", "R Hardwoods after leafout",
    "S Alaskan and alpine tundra", "T Sagebrush-grasslands",
    "U Closed western long-needled pines" };

// The default loadings are shown with exactly three decimals.
constexpr std::string_view kDefaultLoadingMask = "#######0.000";

} // namespace

NewInputForm::NewInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host),
        { "NewInputForm", "New FUMIS Input", kWidth, kHeight, help::kNewWindow,
            &ScenarioRecord::NewFormLoaded },
        parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    CreateControls();
    AttachContextHelp();
    WatchControls();
    FitToControls();

    FillFromRecord();
    UnloadOtherWindows();
    SetCalculationTypeEnabling(false);
    record_.NewFormLoaded = kTrue;
}

NewInputForm::~NewInputForm()
{
    // The controls go before the rest of the window, so that nothing they signal on their way
    // out reaches a window that is half gone.
    delete leaveCheck_;
    leaveCheck_ = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void NewInputForm::StoreOnUnload()
{
    StoreIntoRecord(true);
}

void NewInputForm::CreateControls()
{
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

    title_ = new QLabel(QStringLiteral("New FUMIS Input"), this);
    title_->setObjectName(QStringLiteral("Title"));
    QFont titleFont = title_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title_->setFont(titleFont);
    title_->setFrameShape(QFrame::Box);
    title_->setAlignment(Qt::AlignCenter);
    PlaceInTwips(*title_, 1500, 60, 3800, 400);

    for (std::size_t i = 0; i < nameLabels_.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(kLabels[i].caption), this);
        label->setObjectName(QStringLiteral("NameLabel%1").arg(i));
        if (kLabels[i].row == 0) {
            PlaceInTwips(*label, 4700, RowTop(1), 1900, kRowHeight);
        } else {
            PlaceInTwips(*label, kLabelLeft, RowTop(kLabels[i].row), kLabelWidth, kRowHeight);
        }
        nameLabels_[i] = label;
    }

    nameText_ = box("NameText", "New Burn");
    nameText_->setMaxLength(80);
    PlaceInTwips(*nameText_, kBoxLeft, RowTop(1), 2200, kRowHeight);

    mon_ = new QComboBox(this);
    mon_->setObjectName(QStringLiteral("Mon"));
    day_ = new QComboBox(this);
    day_->setObjectName(QStringLiteral("Day"));
    for (QComboBox* dateList : { mon_, day_ }) {
        dateList->setEditable(true);
        dateList->setInsertPolicy(QComboBox::NoInsert);
        dateList->setCompleter(nullptr);
    }
    label1_ = new QLabel(QStringLiteral(" /"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral(" /"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    year_ = box("Year", "2000");
    PlaceInTwips(*mon_, kBoxLeft, RowTop(2), 900, kRowHeight);
    PlaceInTwips(*label1_, 3320, RowTop(2), 240, kRowHeight);
    PlaceInTwips(*day_, 3580, RowTop(2), 720, kRowHeight);
    PlaceInTwips(*label2_, 4320, RowTop(2), 240, kRowHeight);
    PlaceInTwips(*year_, 4580, RowTop(2), 820, kRowHeight);

    burnType_ = list("BurnType", ListItems(lists::kBurnTypes));
    PlaceInTwips(*burnType_, kBoxLeft, RowTop(3), 2200, kRowHeight);
    defMod_ = new QPushButton(QStringLiteral("Default"), this);
    defMod_->setObjectName(QStringLiteral("DefMod"));
    PlaceInTwips(*defMod_, 5520, RowTop(3), 1116, kRowHeight);
    connect(defMod_, &QPushButton::clicked, this, &NewInputForm::DefaultClicked);

    QStringList models;
    for (const char* model : kFuelModels) {
        models << QString::fromLatin1(model);
    }
    fuelModel_ = list("FuelModel", models);
    PlaceInTwips(*fuelModel_, kBoxLeft, RowTop(4), 4236, kRowHeight);

    CreateLoadingRows();

    duration_ = box("Duration", "4");
    durationUnits_ = list("DurationUnits", ListItems(kDurationUnits));
    PlaceInTwips(*duration_, kBoxLeft, RowTop(12), kBoxWidth, kRowHeight);
    PlaceInTwips(*durationUnits_, kUnitLeft, RowTop(12), kUnitWidth, kRowHeight);
    area_ = box("Area", "20");
    areaUnits_ = list("AreaUnits", ListItems(kAreaUnits));
    PlaceInTwips(*area_, kBoxLeft, RowTop(13), kBoxWidth, kRowHeight);
    PlaceInTwips(*areaUnits_, kUnitLeft, RowTop(13), kUnitWidth, kRowHeight);
    numPiles_ = box("NumPiles", "10");
    PlaceInTwips(*numPiles_, kBoxLeft, RowTop(14), kBoxWidth, kRowHeight);
    nameLabels_[kPileCountLabel]->setVisible(false);
    numPiles_->setVisible(false);

    AddNextButton(3300, 4620, 1400, 380, help::kNewNext);
    AddRunButton(5000, 4620, 1400, 380);
    connect(next_, &QPushButton::clicked, this, &NewInputForm::NextClicked);
    connect(run_, &QPushButton::clicked, this, &NewInputForm::RunClicked);

    date_ = std::make_unique<BurnDateEntry>(context_, *this, help::kNewWindow,
        BurnDateEntry::Controls { mon_, day_, year_ },
        QStringLiteral("The Year cannot have a negative value"));
    date_->FillLists();

    auto unitList = [this](QComboBox* units, QLineEdit* quantity, std::string& remembered,
                        UnitList::Converter convert, std::function<ScenarioNumber()> field) {
        return std::make_unique<UnitList>(context_, help::kNewWindow,
            UnitList::Setup { units, quantity, &remembered, std::move(convert), units->objectName(),
                std::move(field) });
    };
    durationList_ = unitList(durationUnits_, duration_, record_.PrevDurationUnits, ConvertDuration,
        FieldOf(ScenarioNumber::Duration));
    // The area list converts by the burn type selected beside it.
    areaList_ = unitList(
        areaUnits_, area_, record_.PrevAreaUnits,
        [this](double value, std::string_view from, std::string_view to) {
            return ConvertAreaOrVolume(value, from, to, IsPiled(*burnType_));
        },
        [this] { return AreaFieldOf(*burnType_); });
    areaList_->afterConversion = [this] { StoreAreaOrVolume(); };
    connect(burnType_, &QComboBox::currentIndexChanged, this, [this](int) { BurnTypeSelected(); });
}

void NewInputForm::CreateLoadingRows()
{
    ScenarioRecord& r = record_;
    const std::array<std::tuple<double*, std::string*, std::string*>, 7> fields = { {
        { &r.FineLoading, &r.FineLoadingUnits, &r.PrevFineLoadingUnits },
        { &r.SmallLoading, &r.SmallLoadingUnits, &r.PrevSmallLoadingUnits },
        { &r.LargeLoading, &r.LargeLoadingUnits, &r.PrevLargeLoadingUnits },
        { &r.VeryLargeLoading, &r.VeryLargeLoadingUnits, &r.PrevVeryLargeLoadingUnits },
        { &r.ExtraLargeLoading, &r.ExtraLargeLoadingUnits, &r.PrevExtraLargeLoadingUnits },
        { &r.StumpLoading, &r.StumpLoadingUnits, &r.PrevStumpLoadingUnits },
        { &r.DuffDepth, &r.DuffDepthUnits, &r.PrevDuffDepthUnits },
    } };
    for (std::size_t i = 0; i < loadings_.size(); ++i) {
        const LoadingRowLayout& layout = kLoadingRows[i];
        const bool duff = static_cast<int>(i) == kDuffRow;
        LoadingRow& row = loadings_[i];
        row.box = new QLineEdit(duff ? QStringLiteral("4") : QStringLiteral("2.75"), this);
        row.box->setObjectName(QString::fromLatin1(layout.box));
        row.list = new QComboBox(this);
        row.list->setObjectName(QString::fromLatin1(layout.list));
        row.list->addItems(duff ? ListItems(kDuffUnits) : ListItems(kLoadingUnits));
        PlaceInTwips(*row.box, kBoxLeft, RowTop(layout.row), kBoxWidth, kRowHeight);
        PlaceInTwips(*row.list, kUnitLeft, RowTop(layout.row), kUnitWidth, kRowHeight);
        row.value = std::get<0>(fields[i]);
        row.unit = std::get<1>(fields[i]);
        row.tableColumn = layout.tableColumn;
        row.units = std::make_unique<UnitList>(context_, help::kNewWindow,
            UnitList::Setup { row.list, row.box, std::get<2>(fields[i]),
                duff ? UnitList::Converter(ConvertDuff) : UnitList::Converter(ConvertLoading),
                row.list->objectName(), FieldOf(layout.field) });
    }
}

void NewInputForm::AttachContextHelp()
{
    ContextHelp& help = *help_;
    help.Attach(*title_, help::kNewWindow);
    for (std::size_t i = 0; i < nameLabels_.size(); ++i) {
        help.Attach(*nameLabels_[i], kLabels[i].help);
    }
    help.Attach(*label1_, 103);
    help.Attach(*label2_, 103);
    help.Attach(*defMod_, 213);
}

void NewInputForm::WatchControls()
{
    leaveCheck_->Watch(
        *nameText_, [this] { return CheckBurnName(context_, help::kNewWindow, *nameText_); });
    leaveCheck_->Watch(*mon_, [this] { return date_->CheckMonth(); });
    leaveCheck_->Watch(*day_, [this] { return date_->CheckDay(); });
    leaveCheck_->Watch(*year_, [this] { return date_->CheckYear(); });
    CapitaliseTyping(*mon_);

    for (std::size_t i = 0; i < loadings_.size(); ++i) {
        leaveCheck_->Watch(*loadings_[i].box, [this, i] {
            const LoadingRow& row = loadings_[i];
            const LoadingRowLayout& layout = kLoadingRows[i];
            if (!CheckNumberBox(
                    context_, help::kNewWindow, *row.box, layout.field, row.list->currentText())) {
                return false;
            }
            StoreLoadingRow(row);
            return true;
        });
        SelectAllOnFocus(*loadings_[i].box);
    }
    leaveCheck_->Watch(*duration_, [this] {
        if (!CheckNumberBox(context_, help::kNewWindow, *duration_, ScenarioNumber::Duration,
                durationUnits_->currentText())) {
            return false;
        }
        StoreDuration();
        return true;
    });
    leaveCheck_->Watch(*area_, [this] {
        if (!CheckNumberBox(context_, help::kNewWindow, *area_, AreaFieldOf(*burnType_),
                areaUnits_->currentText())) {
            return false;
        }
        StoreAreaOrVolume();
        return true;
    });
    leaveCheck_->Watch(*numPiles_, [this] {
        const std::optional<std::int16_t> count
            = CheckPileCount(context_, help::kNewWindow, *numPiles_);
        if (count) {
            record_.NumPiles = *count;
        }
        return count.has_value();
    });
    for (QLineEdit* box : { nameText_, year_, duration_, area_, numPiles_ }) {
        SelectAllOnFocus(*box);
    }
}

bool NewInputForm::LeaveControl(QWidget& control)
{
    return leaveCheck_->Check(control);
}

// ---- Filling ----------------------------------------------------------------------------------

void NewInputForm::FillFromRecord()
{
    nameText_->setText(FromRecordText(record_.BurnName));
    date_->Fill();

    record_.PrevBurnType = record_.BurnType;
    const bool piled = record_.BurnType == "PILED";
    if (piled != piledLayout_) {
        ApplyBurnTypeLayout(piled);
    }
    SelectItem(*burnType_, FromRecordText(record_.BurnType));
    const std::size_t model = record_.FuelModel.size() == 1
        ? record_.FuelModelCodes.find(record_.FuelModel)
        : std::string::npos;
    if (model != std::string::npos && model < kFuelModelCount) {
        const QSignalBlocker quiet(fuelModel_);
        fuelModel_->setCurrentIndex(static_cast<int>(model));
    }

    if (!IsSet(record_.ScenarioOpen)) {
        for (std::size_t i = 0; i < loadings_.size(); ++i) {
            *loadings_[i].unit = static_cast<int>(i) == kDuffRow ? "in" : "T/A";
        }
        DefaultClicked();
    } else if (record_.BurnType == "BROADCAST") {
        for (LoadingRow& row : loadings_) {
            ShowNumber(*row.box, *row.value);
            row.units->ShowIn(*row.unit);
        }
    }

    ShowNumber(*duration_, record_.Duration);
    durationList_->ShowIn(record_.DurationUnits);
    ShowNumber(*area_, record_.BurnArea);
    areaList_->ShowIn(record_.AreaUnits);
    if (piled) {
        numPiles_->setText(QString::number(record_.NumPiles));
    }
}

bool NewInputForm::Refresh()
{
    FillFromRecord();
    UnloadOtherWindows();
    SetCalculationTypeEnabling(true);
    SetRunButtonVisible(true);
    return true;
}

void NewInputForm::UnloadOtherWindows()
{
    host_.unload(InputWindow::Classic);
    if (CalcTypeOf(record_.CalcType) != CalcType::Tovak) {
        host_.unload(InputWindow::TovakSite);
        host_.unload(InputWindow::TovakIgnition);
    }
}

// The load only closes what a calculation type does not use; a refresh also opens what it does.
void NewInputForm::SetCalculationTypeEnabling(bool bothWays)
{
    LoadingRow& stump = loadings_[kStumpRow];
    if (CalcTypeOf(record_.CalcType) == CalcType::New) {
        SetInputEnabled(*stump.box, false);
        SetInputEnabled(*stump.list, false);
        if (bothWays) {
            SetInputEnabled(*burnType_, true);
        }
    } else if (CalcTypeOf(record_.CalcType) == CalcType::Tovak) {
        SetInputEnabled(*burnType_, false);
        if (bothWays) {
            SetInputEnabled(*stump.box, true);
            SetInputEnabled(*stump.list, true);
        }
    }
}

// ---- Burn type --------------------------------------------------------------------------------

void NewInputForm::ApplyBurnTypeLayout(bool piled)
{
    nameLabels_[kPileCountLabel]->setVisible(piled);
    numPiles_->setVisible(piled);
    for (std::size_t i = 0; i < loadings_.size(); ++i) {
        if (static_cast<int>(i) != kStumpRow) {
            SetInputEnabled(*loadings_[i].box, !piled);
            SetInputEnabled(*loadings_[i].list, !piled);
        }
    }
    nameLabels_[kAreaLabel]->setText(
        piled ? QStringLiteral("Pile Volume") : QStringLiteral("Burn Area"));
    RefillList(*areaUnits_, piled ? ListItems(kPileVolumeUnits) : ListItems(kAreaUnits));
    piledLayout_ = piled;
}

void NewInputForm::BurnTypeSelected()
{
    SwitchBurnType(context_, help::kNewWindow, burnType_->currentText(), *areaList_, *area_,
        *numPiles_,
        { [this](bool piled) { ApplyBurnTypeLayout(piled); },
            [this](bool piled) {
                StoreAreaOrVolume();
                StorePileBurnRows();
                if (piled) {
                    StorePileCount();
                }
            } });
}

// ---- Default loadings -------------------------------------------------------------------------

void NewInputForm::DefaultClicked()
{
    const int model = fuelModel_->currentIndex() + 1;
    if (model < 1 || model > kFuelModelCount) {
        return;
    }
    const auto& defaults = record_.FuelModelTable[static_cast<std::size_t>(model)];
    for (LoadingRow& row : loadings_) {
        row.units->ShowIn("kg/ha");
        ShowNumber(*row.box, defaults[static_cast<std::size_t>(row.tableColumn)] * 1000.0);
    }
    for (LoadingRow& row : loadings_) {
        row.units->Select(*row.unit);
    }
    for (LoadingRow& row : loadings_) {
        if (const std::optional<double> value = ValidBoxValue(*row.box)) {
            row.box->setText(QString::fromStdString(FormatMask(*value, kDefaultLoadingMask)));
        }
    }
}

// ---- Storing ----------------------------------------------------------------------------------

// A value is stored with the unit selected beside it, and only when the box holds a valid
// one, so that the record never pairs a value with another unit or takes a refused entry.
void NewInputForm::StoreLoadingRow(const LoadingRow& row)
{
    if (const auto value = ValidBoxValue(*row.box)) {
        *row.value = *value;
        *row.unit = ToRecordText(row.list->currentText());
    }
}

// The rows a pile burn closes: the five size classes and the duff, each into its own field.
void NewInputForm::StorePileBurnRows()
{
    for (std::size_t i = 0; i < loadings_.size(); ++i) {
        if (static_cast<int>(i) != kStumpRow) {
            StoreLoadingRow(loadings_[i]);
        }
    }
}

void NewInputForm::StoreAreaOrVolume()
{
    if (const auto value = ValidBoxValue(*area_)) {
        record_.BurnArea = *value;
        record_.AreaUnits = ToRecordText(areaUnits_->currentText());
    }
}

void NewInputForm::StoreDuration()
{
    if (const auto value = ValidBoxValue(*duration_)) {
        record_.Duration = *value;
        record_.DurationUnits = ToRecordText(durationUnits_->currentText());
    }
}

void NewInputForm::StorePileCount()
{
    if (const auto count = ValidPileCount(*numPiles_)) {
        record_.NumPiles = *count;
    }
}

void NewInputForm::StoreIntoRecord(bool unloading)
{
    record_.BurnName = ToRecordText(nameText_->text());
    if (unloading) {
        date_->StoreAll();
    }
    record_.BurnDate = record_.BurnMonth + "/" + record_.BurnDay + "/" + record_.BurnYear;
    record_.BurnType = ToRecordText(burnType_->currentText());
    const QString model = fuelModel_->currentText();
    if (!model.isEmpty()) {
        record_.FuelModel = ToRecordText(model.left(1));
    }
    for (const LoadingRow& row : loadings_) {
        StoreLoadingRow(row);
    }
    StoreDuration();
    StoreAreaOrVolume();
    if (unloading || IsPiled(*burnType_)) {
        StorePileCount();
    }
}

// ---- Buttons ----------------------------------------------------------------------------------

void NewInputForm::NextClicked()
{
    if (!leaveCheck_->CheckFocusedControl()) {
        return;
    }
    StoreIntoRecord(false);
    HideWindow(*this);
    const InputWindow following = CalcTypeOf(record_.CalcType) == CalcType::Tovak
        ? InputWindow::TovakSite
        : InputWindow::Met;
    host_.showNext(following);
}

void NewInputForm::RunClicked()
{
    if (!leaveCheck_->CheckFocusedControl()) {
        return;
    }
    StoreIntoRecord(false);
    RunFromHere();
}

} // namespace fumis::ui
