#include "ui/BurnWindowRows.h"

#include "scenario/units/UnitLists.h"
#include "ui/BurnInputControls.h"
#include "ui/ContextHelp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace fumis::ui {

namespace {

// The burn date's topic, which its two slashes open as its label does.
constexpr int kBurnDateTopic = 103;

// Whether the burn-type list shows a pile burn; the area box then holds the pile volume.
bool IsPiled(const QComboBox& burnType)
{
    return burnType.currentText() == QStringLiteral("PILED");
}

ScenarioNumber AreaFieldOf(const QComboBox& burnType)
{
    return IsPiled(burnType) ? ScenarioNumber::PileVolume : ScenarioNumber::BurnArea;
}

} // namespace

BurnWindowRows::BurnWindowRows(ProgramContext& context, QWidget& window, Setup setup)
    : context_(context)
    , record_(context.record)
    , window_(window)
    , setup_(std::move(setup))
{
}

BurnWindowRows::~BurnWindowRows() = default;

// ---- Making ----------------------------------------------------------------------------------

void BurnWindowRows::CreateNameAndDate(int nameWidth)
{
    const TwipsGrid& grid = setup_.grid;
    nameText_ = MakeBox(window_, "NameText", QStringLiteral("New Burn"));
    nameText_->setMaxLength(80);
    grid.Place(*nameText_, 1, grid.box.left, nameWidth);

    mon_ = MakeTypedList(window_, "Mon");
    day_ = MakeTypedList(window_, "Day");
    label1_ = new QLabel(QStringLiteral(" /"), &window_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral(" /"), &window_);
    label2_->setObjectName(QStringLiteral("Label2"));
    year_ = MakeBox(window_, "Year", QStringLiteral("2000"));
    // Month, slash, day, slash and year from the box column's left edge.
    const int left = grid.box.left;
    grid.Place(*mon_, 2, left, 900);
    grid.Place(*label1_, 2, left + 920, 240);
    grid.Place(*day_, 2, left + 1180, 720);
    grid.Place(*label2_, 2, left + 1920, 240);
    grid.Place(*year_, 2, left + 2180, 820);

    date_ = std::make_unique<BurnDateEntry>(context_, window_, setup_.helpContextId,
        BurnDateEntry::Controls { mon_, day_, year_ }, setup_.negativeYearMessage);
    date_->FillLists();
}

void BurnWindowRows::CreateBurnType(int width)
{
    burnType_ = MakeList(window_, "BurnType", ListItems(lists::kBurnTypes));
    setup_.grid.Place(*burnType_, 3, setup_.grid.box.left, width);
    QObject::connect(
        burnType_, &QComboBox::currentIndexChanged, &window_, [this](int) { BurnTypeSelected(); });
}

void BurnWindowRows::CreateDuration(int row, const QString& text)
{
    duration_ = MakeBox(window_, "Duration", text);
    durationUnits_ = MakeList(window_, "DurationUnits", ListItems(kDurationUnits));
    setup_.grid.PlaceBox(*duration_, row);
    setup_.grid.PlaceUnits(*durationUnits_, row);
    durationList_ = std::make_unique<UnitList>(context_, setup_.helpContextId,
        UnitList::Setup { durationUnits_, duration_, &record_.PrevDurationUnits, ConvertDuration,
            FieldOf(ScenarioNumber::Duration) });
    durationList_->afterConversion = [this] { StoreDuration(); };
}

void BurnWindowRows::CreateAreaAndPiles(
    int areaRow, int pileRow, QLabel& areaLabel, QLabel& pileCountLabel)
{
    areaLabel_ = &areaLabel;
    pileCountLabel_ = &pileCountLabel;
    area_ = MakeBox(window_, "Area", QStringLiteral("20"));
    areaUnits_ = MakeList(window_, "AreaUnits", ListItems(kAreaUnits));
    setup_.grid.PlaceBox(*area_, areaRow);
    setup_.grid.PlaceUnits(*areaUnits_, areaRow);
    numPiles_ = MakeBox(window_, "NumPiles", QStringLiteral("10"));
    setup_.grid.PlaceBox(*numPiles_, pileRow);
    pileCountLabel_->setVisible(false);
    numPiles_->setVisible(false);

    // The area list converts by the burn type selected beside it.
    areaList_ = std::make_unique<UnitList>(context_, setup_.helpContextId,
        UnitList::Setup { areaUnits_, area_, &record_.PrevAreaUnits,
            [this](double value, std::string_view from, std::string_view to) {
                return ConvertAreaOrVolume(value, from, to, IsPiled(*burnType_));
            },
            [this] { return AreaFieldOf(*burnType_); } });
    areaList_->afterConversion = [this] { StoreAreaOrVolume(); };
}

// ---- Checking --------------------------------------------------------------------------------

void BurnWindowRows::WatchNameAndDate(LeaveCheck& check)
{
    check.Watch(
        *nameText_, [this] { return CheckBurnName(context_, setup_.helpContextId, *nameText_); });
    check.Watch(*mon_, [this] { return date_->CheckMonth(); });
    check.Watch(*day_, [this] { return date_->CheckDay(); });
    check.Watch(*year_, [this] { return date_->CheckYear(); });
    CapitaliseTyping(*mon_);
    SelectAllOnFocus(*nameText_);
    SelectAllOnFocus(*year_);
}

void BurnWindowRows::WatchDuration(LeaveCheck& check)
{
    check.Watch(*duration_, [this] {
        if (!CheckNumberBox(context_, setup_.helpContextId, *duration_, ScenarioNumber::Duration,
                durationUnits_->currentText())) {
            return false;
        }
        StoreDuration();
        return true;
    });
    SelectAllOnFocus(*duration_);
}

void BurnWindowRows::WatchAreaAndPiles(LeaveCheck& check)
{
    check.Watch(*area_, [this] {
        if (!CheckNumberBox(context_, setup_.helpContextId, *area_, AreaFieldOf(*burnType_),
                areaUnits_->currentText())) {
            return false;
        }
        StoreAreaOrVolume();
        return true;
    });
    check.Watch(*numPiles_, [this] {
        const std::optional<std::int16_t> count
            = CheckPileCount(context_, setup_.helpContextId, *numPiles_);
        if (count) {
            record_.NumPiles = *count;
        }
        return count.has_value();
    });
    SelectAllOnFocus(*area_);
    SelectAllOnFocus(*numPiles_);
}

void BurnWindowRows::AttachDateHelp(ContextHelp& help)
{
    help.Attach(*label1_, kBurnDateTopic);
    help.Attach(*label2_, kBurnDateTopic);
}

// ---- Filling ---------------------------------------------------------------------------------

void BurnWindowRows::FillNameDateAndType()
{
    nameText_->setText(ToQt(record_.BurnName));
    date_->Fill();

    record_.PrevBurnType = record_.BurnType;
    const bool piled = record_.BurnType == "PILED";
    if (piled != piledLayout_) {
        ApplyLayout(piled);
    }
    SelectItem(*burnType_, ToQt(record_.BurnType));
}

void BurnWindowRows::FillDurationAndArea()
{
    ShowNumber(*duration_, record_.Duration);
    durationList_->ShowIn(record_.DurationUnits);
    ShowNumber(*area_, record_.BurnArea);
    areaList_->ShowIn(record_.AreaUnits);
    if (record_.BurnType == "PILED") {
        numPiles_->setText(QString::number(record_.NumPiles));
    }
}

// ---- Burn type -------------------------------------------------------------------------------

void BurnWindowRows::ApplyLayout(bool piled)
{
    pileCountLabel_->setVisible(piled);
    numPiles_->setVisible(piled);
    setup_.applyOwnLayout(piled);
    areaLabel_->setText(piled ? QStringLiteral("Pile Volume") : QStringLiteral("Burn Area"));
    RefillList(*areaUnits_, piled ? ListItems(kPileVolumeUnits) : ListItems(kAreaUnits));
    piledLayout_ = piled;
}

// A selection compared with the remembered burn type: a real switch takes the other layout,
// shows that type's default area or volume (and 10 piles) and stores what it changed; the same
// type changes nothing; any other text is refused with "Illegal part of BurnType_Click" and
// BurnType becomes "BROADCAST".
void BurnWindowRows::BurnTypeSelected()
{
    const std::string selected = FromQt(burnType_->currentText());
    const std::string remembered = record_.PrevBurnType;
    const bool toPiled = selected == "PILED" && remembered == "BROADCAST";
    const bool toBroadcast = selected == "BROADCAST" && remembered == "PILED";
    if (toPiled || toBroadcast) {
        ApplyLayout(toPiled);
        areaList_->ShowIn(toPiled ? "Cu feet" : "Acres");
        area_->setText(toPiled ? QStringLiteral("1500") : QStringLiteral("20"));
        if (toPiled) {
            numPiles_->setText(QStringLiteral("10"));
        }
        record_.PrevBurnType = selected;
        StoreAreaOrVolume();
        setup_.storeOwnPileRows();
        if (toPiled) {
            StorePileCount();
        }
        record_.BurnType = selected;
    } else if (selected != remembered) {
        ShowInputMessage(
            context_, setup_.helpContextId, QStringLiteral("Illegal part of BurnType_Click"));
        record_.BurnType = "BROADCAST";
    }
}

// ---- Storing ---------------------------------------------------------------------------------

void BurnWindowRows::StoreDuration()
{
    StoreWithUnit(*duration_, *durationUnits_, record_.Duration, record_.DurationUnits);
}

void BurnWindowRows::StoreAreaOrVolume()
{
    StoreWithUnit(*area_, *areaUnits_, record_.BurnArea, record_.AreaUnits);
}

void BurnWindowRows::StorePileCount()
{
    if (const auto count = ValidPileCount(*numPiles_)) {
        record_.NumPiles = *count;
    }
}

void BurnWindowRows::StoreNameDateAndType(bool unloading)
{
    record_.BurnName = FromQt(nameText_->text());
    if (unloading) {
        date_->StoreAll();
    }
    record_.BurnDate = record_.BurnMonth + "/" + record_.BurnDay + "/" + record_.BurnYear;
    record_.BurnType = FromQt(burnType_->currentText());
}

void BurnWindowRows::StoreDurationAreaAndPiles(bool unloading)
{
    StoreDuration();
    StoreAreaOrVolume();
    if (unloading || IsPiled(*burnType_)) {
        StorePileCount();
    }
}

} // namespace fumis::ui
