#include "ui/NewInputForm.h"
#include "scenario/CalcType.h"

#include "scenario/units/DuffUnits.h"
#include "scenario/units/UnitLists.h"
#include "ui/BurnInputControls.h"
#include "ui/BurnWindowRows.h"
#include "ui/ContextHelp.h"
#include "ui/FUMIS4.h"
#include "ui/Twips.h"

#include "scenario/TextFormat.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace fumis::ui {

namespace {

// Labels on the left, input boxes, then the unit lists; one row per line.
constexpr TwipsGrid kGrid { .label = { 120, 2220 },
    .box = { 2400, 3000 },
    .unit = { 5520, 1116 },
    .rows = { .firstTop = 520, .pitch = 290, .height = 280 } };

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
    : InputForm(context, std::move(host), InputWindow::New, parent)
    , rows_(std::make_unique<BurnWindowRows>(context, *this,
          BurnWindowRows::Setup { help::kNewWindow, kGrid,
              QStringLiteral("The Year cannot have a negative value"),
              [this](bool piled) {
                  for (std::size_t i = 0; i < loadings_.size(); ++i) {
                      if (static_cast<int>(i) != kStumpRow) {
                          SetInputEnabled(*loadings_[i].box, !piled);
                          SetInputEnabled(*loadings_[i].list, !piled);
                      }
                  }
              },
              [this] { StorePileBurnRows(); } }))
{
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
    DeleteControlsFirst();
}

void NewInputForm::StoreOnUnload()
{
    StoreIntoRecord(true);
}

void NewInputForm::CreateControls()
{
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title_ = AddTitle(QStringLiteral("New FUMIS Input"), titleFont, 1500, 60, 3800, 400);

    for (std::size_t i = 0; i < nameLabels_.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(kLabels[i].caption), this);
        label->setObjectName(QStringLiteral("NameLabel%1").arg(i));
        if (kLabels[i].row == 0) {
            kGrid.Place(*label, 1, 4700, 1900);
        } else {
            kGrid.PlaceLabel(*label, kLabels[i].row);
        }
        nameLabels_[i] = label;
    }

    rows_->CreateNameAndDate(2200);
    rows_->CreateBurnType(2200);
    defMod_ = new QPushButton(QStringLiteral("Default"), this);
    defMod_->setObjectName(QStringLiteral("DefMod"));
    kGrid.Place(*defMod_, 3, 5520, 1116);
    connect(defMod_, &QPushButton::clicked, this, &NewInputForm::DefaultClicked);

    QStringList models;
    for (const char* model : kFuelModels) {
        models << QString::fromLatin1(model);
    }
    fuelModel_ = MakeList(*this, "FuelModel", models);
    kGrid.Place(*fuelModel_, 4, kGrid.box.left, 4236);

    CreateLoadingRows();
    rows_->CreateDuration(12, QStringLiteral("4"));
    rows_->CreateAreaAndPiles(13, 14, *nameLabels_[kAreaLabel], *nameLabels_[kPileCountLabel]);

    AddNextButton(3300, 4620, 1400, 380, help::kNewNext);
    AddRunButton(5000, 4620, 1400, 380);
    connect(next_, &QPushButton::clicked, this, &NewInputForm::NextClicked);
    connect(run_, &QPushButton::clicked, this, &NewInputForm::RunClicked);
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
        row.box = MakeBox(*this, layout.box, duff ? QStringLiteral("4") : QStringLiteral("2.75"));
        row.list
            = MakeList(*this, layout.list, duff ? ListItems(kDuffUnits) : ListItems(kLoadingUnits));
        kGrid.PlaceBox(*row.box, layout.row);
        kGrid.PlaceUnits(*row.list, layout.row);
        row.value = std::get<0>(fields[i]);
        row.unit = std::get<1>(fields[i]);
        row.tableColumn = layout.tableColumn;
        row.units = std::make_unique<UnitList>(context_, help::kNewWindow,
            UnitList::Setup { row.list, row.box, std::get<2>(fields[i]),
                duff ? UnitList::Converter(ConvertDuff) : UnitList::Converter(ConvertLoading),
                FieldOf(layout.field) });
    }
}

void NewInputForm::AttachContextHelp()
{
    ContextHelp& help = *help_;
    for (std::size_t i = 0; i < nameLabels_.size(); ++i) {
        help.Attach(*nameLabels_[i], kLabels[i].help);
    }
    rows_->AttachDateHelp(help);
    help.Attach(*defMod_, 213);
}

void NewInputForm::WatchControls()
{
    rows_->WatchNameAndDate(*leaveCheck_);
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
    rows_->WatchDuration(*leaveCheck_);
    rows_->WatchAreaAndPiles(*leaveCheck_);
}

// ---- Filling ----------------------------------------------------------------------------------

void NewInputForm::FillFromRecord()
{
    rows_->FillNameDateAndType();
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

    rows_->FillDurationAndArea();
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
            SetInputEnabled(rows_->BurnType(), true);
        }
    } else if (CalcTypeOf(record_.CalcType) == CalcType::Tovak) {
        SetInputEnabled(rows_->BurnType(), false);
        if (bothWays) {
            SetInputEnabled(*stump.box, true);
            SetInputEnabled(*stump.list, true);
        }
    }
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

void NewInputForm::StoreLoadingRow(const LoadingRow& row)
{
    StoreWithUnit(*row.box, *row.list, *row.value, *row.unit);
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

void NewInputForm::StoreIntoRecord(bool unloading)
{
    rows_->StoreNameDateAndType(unloading);
    const QString model = fuelModel_->currentText();
    if (!model.isEmpty()) {
        record_.FuelModel = FromQt(model.left(1));
    }
    for (const LoadingRow& row : loadings_) {
        StoreLoadingRow(row);
    }
    rows_->StoreDurationAreaAndPiles(unloading);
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
