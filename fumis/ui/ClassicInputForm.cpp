#include "ui/ClassicInputForm.h"

#include "scenario/units/UnitLists.h"
#include "ui/BurnInputControls.h"
#include "ui/BurnWindowRows.h"
#include "ui/ContextHelp.h"
#include "ui/FUMIS4.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fumis::ui {

namespace {

// Labels on the left, input boxes, then the unit lists; one row per line.
constexpr TwipsGrid kGrid { .label = { 120, 2100 },
    .box = { 2280, 3000 },
    .unit = { 5436, 1800 },
    .rows = { .firstTop = 720, .pitch = 390, .height = 330 } };

const char* const kLabelCaptions[9]
    = { "Burn Name (30 char)", "Burn Date", "Burn Type", "Fuel Type", "Fuel Loading",
          "Fire (smoke) Duration", "Fireline Intensity", "Burn (charred) Area", "Number of Piles" };
const int kLabelHelp[9] = { 102, 103, 104, 105, 106, 107, 108, 109, 110 };

} // namespace

ClassicInputForm::ClassicInputForm(ProgramContext& context, InputWindowHost host, QWidget* parent)
    : InputForm(context, std::move(host), InputWindow::Classic, parent)
    , rows_(std::make_unique<BurnWindowRows>(context, *this,
          BurnWindowRows::Setup { help::kClassicWindow, kGrid,
              QStringLiteral("The year cannot have a negative value"),
              [this](bool piled) {
                  SetInputEnabled(*loading_, !piled);
                  SetInputEnabled(*loadUnits_, !piled);
              },
              [this] { StoreLoading(); } }))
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
    DeleteControlsFirst();
}

void ClassicInputForm::StoreOnUnload()
{
    StoreIntoRecord(true);
}

void ClassicInputForm::CreateControls()
{
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title_ = AddTitle(QStringLiteral("Classic FUMIS Input"), titleFont, 1800, 120, 3800, 480);

    for (int i = 0; i < 9; ++i) {
        nameLabels_[i] = new QLabel(QString::fromLatin1(kLabelCaptions[i]), this);
        nameLabels_[i]->setObjectName(QStringLiteral("NameLabel%1").arg(i));
        kGrid.PlaceLabel(*nameLabels_[i], i + 1);
    }

    rows_->CreateNameAndDate(kGrid.box.width);
    rows_->CreateBurnType(kGrid.box.width);
    fuelType_ = MakeList(*this, "FuelType", ListItems(lists::kFuelTypes));
    kGrid.PlaceBox(*fuelType_, 4);

    loading_ = MakeBox(*this, "Loading", QStringLiteral("2.75"));
    loadUnits_ = MakeList(*this, "LoadUnits", ListItems(kLoadingUnits));
    kGrid.PlaceBox(*loading_, 5);
    kGrid.PlaceUnits(*loadUnits_, 5);
    rows_->CreateDuration(6, QStringLiteral("4.0"));
    intensity_ = MakeBox(*this, "Intensity", QStringLiteral("200"));
    intensityUnits_ = MakeList(*this, "IntensityUnits", ListItems(kIntensityUnits));
    kGrid.PlaceBox(*intensity_, 7);
    kGrid.PlaceUnits(*intensityUnits_, 7);
    rows_->CreateAreaAndPiles(8, 9, *nameLabels_[7], *nameLabels_[8]);

    AddNextButton(3600, 4260, 1500, 420, help::kClassicNext);
    AddRunButton(kGrid.unit.left, 4260, 1500, 420);
    connect(next_, &QPushButton::clicked, this, &ClassicInputForm::NextClicked);
    connect(run_, &QPushButton::clicked, this, &ClassicInputForm::RunClicked);

    loadingList_ = std::make_unique<UnitList>(context_, help::kClassicWindow,
        UnitList::Setup { loadUnits_, loading_, &record_.PrevLoadingUnits, ConvertLoading,
            FieldOf(ScenarioNumber::Loading) });
    intensityList_ = std::make_unique<UnitList>(context_, help::kClassicWindow,
        UnitList::Setup { intensityUnits_, intensity_, &record_.PrevIntensityUnits,
            ConvertIntensity, FieldOf(ScenarioNumber::Intensity) });
}

void ClassicInputForm::AttachContextHelp()
{
    ContextHelp& help = *help_;
    for (int i = 0; i < 9; ++i) {
        help.Attach(*nameLabels_[i], kLabelHelp[i]);
    }
    rows_->AttachDateHelp(help);
}

void ClassicInputForm::WatchControls()
{
    auto watchNumber = [this](QLineEdit* box, const QComboBox* units, ScenarioNumber field,
                           std::function<void()> store) {
        leaveCheck_->Watch(*box, [this, box, units, field, store = std::move(store)] {
            if (!CheckNumberBox(
                    context_, help::kClassicWindow, *box, field, units->currentText())) {
                return false;
            }
            store();
            return true;
        });
        SelectAllOnFocus(*box);
    };
    rows_->WatchNameAndDate(*leaveCheck_);
    watchNumber(loading_, loadUnits_, ScenarioNumber::Loading, [this] { StoreLoading(); });
    rows_->WatchDuration(*leaveCheck_);
    watchNumber(
        intensity_, intensityUnits_, ScenarioNumber::Intensity, [this] { StoreIntensity(); });
    rows_->WatchAreaAndPiles(*leaveCheck_);
}

// ---- Filling ----------------------------------------------------------------------------------

void ClassicInputForm::FillFromRecord()
{
    rows_->FillNameDateAndType();
    SelectItem(*fuelType_, ToQt(record_.FuelType));
    if (record_.BurnType == "BROADCAST") {
        ShowNumber(*loading_, record_.Loading);
        loadingList_->ShowIn(record_.LoadingUnits);
    }
    ShowNumber(*intensity_, record_.Intensity);
    intensityList_->ShowIn(record_.IntensityUnits);
    rows_->FillDurationAndArea();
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
    UnloadOtherBurnWindows(CalcType::Classic, host_.unload);
}

// ---- Storing ----------------------------------------------------------------------------------

void ClassicInputForm::StoreLoading()
{
    StoreWithUnit(*loading_, *loadUnits_, record_.Loading, record_.LoadingUnits);
}

void ClassicInputForm::StoreIntensity()
{
    StoreWithUnit(*intensity_, *intensityUnits_, record_.Intensity, record_.IntensityUnits);
}

void ClassicInputForm::StoreIntoRecord(bool unloading)
{
    rows_->StoreNameDateAndType(unloading);
    record_.FuelType = FromQt(fuelType_->currentText());
    StoreLoading();
    StoreIntensity();
    rows_->StoreDurationAreaAndPiles(unloading);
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
