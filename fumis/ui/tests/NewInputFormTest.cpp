// The new burn input window in the main window, offscreen, for the new method and the
// production model: filling from the record, the default loadings of a fuel model, the duff and
// loading lists, the burn type switch, the checks and their messages, Next and Run.

#include "UiTestSupport.h"

#include "ui/NewInputForm.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace fumis::ui::testing {
namespace {

using Strings = std::vector<std::string>;

class NewInputFormTest : public MainWindowTest {
protected:
    NewInputFormTest()
    {
        core.runScenario
            = [this](ScenarioRecord& r, const std::filesystem::path&, RunWindowSteps&) {
                  runs.push_back(r);
                  RunOutcome outcome;
                  outcome.completed = true;
                  return outcome;
              };
        LoadMainWindow();
        // Model C: 2.5, 1, 0.5, 0.25 t/ha in the size classes, 10 in the duff, 0.1 and 0.
        auto& modelC = record.FuelModelTable[3];
        const double c[] = { 2.5, 1.0, 0.5, 0.25, 10.0, 0.1, 0.0 };
        for (std::size_t column = 1; column <= 7; ++column) {
            modelC[column] = c[column - 1];
        }
        window->RegisterInputWindow(InputWindow::New, [this](ProgramContext& shared) {
            return new NewInputForm(shared, InputWindowHostOf(*window));
        });
        for (const auto kind : { InputWindow::TovakSite, InputWindow::TovakIgnition }) {
            window->RegisterInputWindow(kind, [this, kind](ProgramContext&) {
                return new SampleInputForm(context,
                    kind == InputWindow::TovakSite ? &ScenarioRecord::TovakInputFormLoaded
                                                   : &ScenarioRecord::TovakContFormLoaded,
                    refreshes);
            });
        }
        record.CalcType = "NewFumis";
        record.ScenarioOpen = kTrue;
    }

    NewInputForm& Form()
    {
        window->ShowInputWindow(InputWindow::New);
        auto* form = dynamic_cast<NewInputForm*>(window->LoadedInputWindow(InputWindow::New));
        EXPECT_NE(form, nullptr);
        return *form;
    }
    template <typename T = QLineEdit> T& Control(const char* name)
    {
        T* control = Form().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    QString Text(const char* name) { return Control(name).text(); }
    QString Selected(const char* name) { return Control<QComboBox>(name).currentText(); }
    bool Enter(const char* name, const QString& text)
    {
        Control(name).setText(text);
        return Form().LeaveControl(Control(name));
    }
    void Select(const char* list, const char* item)
    {
        auto& combo = Control<QComboBox>(list);
        const int index = combo.findText(QString::fromLatin1(item));
        ASSERT_GE(index, 0) << item;
        combo.setCurrentIndex(index);
    }
    Strings Messages() const
    {
        Strings texts;
        for (const QString& message : modal.errorMessages) {
            texts.push_back(message.toStdString());
        }
        return texts;
    }

    std::vector<ScenarioRecord> runs;
};

const char* const kLoadingBoxes[] = { "FineLoading", "SmallLoading", "LargeLoading", "LiveLoading",
    "XLargeLoading", "StumpLoading" };
const char* const kLoadingLists[]
    = { "FLoadUnits", "SLoadUnits", "LLoadUnits", "LvLoadUnits", "XLoadUnits", "StLoadUnits" };

TEST_F(NewInputFormTest, OpenScenarioShowsTheRecordsLoadingsAndClosesTheStumpRow)
{
    NewInputForm& form = Form();
    EXPECT_TRUE(IsSet(record.NewFormLoaded));
    for (const char* box : kLoadingBoxes) {
        EXPECT_EQ(Text(box), "2.75") << box;
    }
    EXPECT_EQ(Text("DuffDepth"), "1.83");
    EXPECT_EQ(Selected("DDepthUnits"), "in");
    EXPECT_EQ(Selected("FuelModel"), "C Open pine perennial grass understory");
    EXPECT_EQ(Control<QComboBox>("FuelModel").count(), 20);
    EXPECT_EQ(Control<QLabel>("NameLabel7").text(), "Very Lg (3-9\") Loading");
    EXPECT_FALSE(Control("StumpLoading").isEnabled());
    EXPECT_FALSE(Control<QComboBox>("StLoadUnits").isEnabled());
    EXPECT_TRUE(Control<QComboBox>("BurnType").isEnabled());
    EXPECT_TRUE(Control("NumPiles").isHidden());
    EXPECT_TRUE(Control<QPushButton>("Run").isHidden());
    // The window's own size, grown where its controls need more room.
    EXPECT_GE(form.width(), TwipsToPixels(form, 6756));
    EXPECT_GE(form.height(), TwipsToPixels(form, 5088));
    // The unit column stands where laid out, or further right when a box was widened.
    EXPECT_GE(Control<QComboBox>("DDepthUnits").x(), TwipsToPixels(form, 5520));

    window->UnloadInputWindow(InputWindow::New);
    EXPECT_FALSE(IsSet(record.NewFormLoaded));
}

TEST_F(NewInputFormTest, WithoutAnOpenScenarioTheModelsDefaultsAreShown)
{
    record.ScenarioOpen = kFalse;
    record.FineLoadingUnits = "kg/ha";
    record.DuffDepthUnits = "mm";
    Form();
    // The units become tons per acre and inches, the values the model's, three decimals.
    EXPECT_EQ(record.FineLoadingUnits, "T/A");
    EXPECT_EQ(record.DuffDepthUnits, "in");
    EXPECT_EQ(Text("FineLoading"), "1.115"); // 2500 kg/ha
    EXPECT_EQ(Text("SmallLoading"), "0.446");
    EXPECT_EQ(Text("LiveLoading"), "0.112");
    EXPECT_EQ(Text("XLargeLoading"), "0.045");
    EXPECT_EQ(Text("StumpLoading"), "0.000");
    EXPECT_EQ(Text("DuffDepth"), "0.410"); // 10000 kg/ha at 6 lb per cubic foot
    EXPECT_EQ(record.FineLoading, 2.75); // the record takes them only when stored
}

TEST_F(NewInputFormTest, DefaultButtonConvertsIntoEachRowsUnitAndChangesOnlyTheWindow)
{
    record.SmallLoadingUnits = "kg/ha";
    record.LargeLoadingUnits = "lb/sq ft";
    Form();
    Select("SLoadUnits", "kg/ha");
    Select("LLoadUnits", "lb/sq ft");
    Control<QPushButton>("DefMod").click();
    EXPECT_EQ(Text("FineLoading"), "1.115");
    EXPECT_EQ(Text("SmallLoading"), "1000.000");
    EXPECT_EQ(Text("LargeLoading"), "0.010"); // 500 kg/ha
    EXPECT_EQ(record.FineLoading, 2.75);
    Control<QPushButton>("Next").click();
    EXPECT_EQ(record.FineLoading, 1.115);
    EXPECT_EQ(record.SmallLoading, 1000.0);
    EXPECT_EQ(record.SmallLoadingUnits, "kg/ha");
    EXPECT_EQ(record.FuelModel, "C");
}

TEST_F(NewInputFormTest, DuffListConvertsBetweenDepthAndLoading)
{
    Form();
    Select("DDepthUnits", "mm");
    EXPECT_EQ(Text("DuffDepth"), "46.482");
    Control("DuffDepth").setText(QStringLiteral("50.8"));
    Select("DDepthUnits", "in");
    EXPECT_EQ(Text("DuffDepth"), "2");
    Select("DDepthUnits", "lb/sq ft");
    EXPECT_EQ(Text("DuffDepth"), "1");
    Select("DDepthUnits", "T/A");
    EXPECT_EQ(Text("DuffDepth"), "21.78");
    // The record takes the new value and unit when the box is left.
    EXPECT_EQ(record.DuffDepthUnits, "in");
    EXPECT_TRUE(Form().LeaveControl(Control("DuffDepth")));
    EXPECT_EQ(record.DuffDepth, 21.78);
    EXPECT_EQ(record.DuffDepthUnits, "T/A");

    record.PrevDuffDepthUnits = "cm";
    Select("DDepthUnits", "in");
    EXPECT_EQ(Text("DuffDepth"), "21.78");
    EXPECT_EQ(Messages(), Strings { "Illegal part of DDepthUnits_Click" });
}

TEST_F(NewInputFormTest, EveryLoadingListConvertsThereAndBack)
{
    record.CalcType = "Tovak"; // the stump row is open
    Form();
    for (std::size_t i = 0; i < std::size(kLoadingBoxes); ++i) {
        Control(kLoadingBoxes[i]).setText(QStringLiteral("1"));
        Select(kLoadingLists[i], "lb/sq ft");
        Control(kLoadingBoxes[i]).setText(QStringLiteral("1"));
        Select(kLoadingLists[i], "kg/ha");
        EXPECT_EQ(Text(kLoadingBoxes[i]), "48823.2432711125") << kLoadingLists[i];
        Select(kLoadingLists[i], "lb/sq ft");
        EXPECT_EQ(Text(kLoadingBoxes[i]), "1") << kLoadingLists[i];
    }
    Control("DuffDepth").setText(QStringLiteral("1"));
    Select("DDepthUnits", "lb/sq ft");
    Control("DuffDepth").setText(QStringLiteral("1"));
    Select("DDepthUnits", "kg/ha");
    Select("DDepthUnits", "lb/sq ft");
    EXPECT_EQ(Text("DuffDepth"), "1");
    EXPECT_TRUE(Messages().empty());
}

// The duration and area rows are the classic window's: converted and stored at once.
TEST_F(NewInputFormTest, DurationAndAreaListsConvertAndStoreAsTheClassicOnes)
{
    record.Duration = 4;
    record.DurationUnits = "Hr";
    record.BurnArea = 20;
    record.AreaUnits = "Acres";
    Form();
    Select("DurationUnits", "Sec");
    EXPECT_EQ(Text("Duration"), "14400");
    EXPECT_EQ(record.Duration, 14400.0);
    EXPECT_EQ(record.DurationUnits, "Sec");
    Select("AreaUnits", "Hectares");
    EXPECT_EQ(record.BurnArea, 8.09372533943061);
    EXPECT_EQ(record.AreaUnits, "Hectares");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NewInputFormTest, EachBoxHasItsOwnMessages)
{
    record.CalcType = "Tovak";
    Form();
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        { "FineLoading", "x", "Fine Fuel Loading is not a number" },
        { "FineLoading", "-1", "The Fine Fuel Loading cannot have a negative value" },
        { "SmallLoading", "-1", "The SmallLoading cannot have a negative value" },
        { "LargeLoading", "x", "Large Fuel Loading is not a number" },
        { "LiveLoading", "-1", "The Live Fuel Loading cannot have a negative value" },
        { "XLargeLoading", "x", "Extra Large Fuel Loading is not a number" },
        { "XLargeLoading", "-1", "The Extra Large Loading cannot have a negative value" },
        { "StumpLoading", "x", "Stump Fuel Loading is not a number" },
        { "StumpLoading", "-1", "The Stump Loading cannot have a negative value" },
        { "DuffDepth", "x", "Duff Depth is not a number" },
        { "Duration", "-1", "The Burn Duration cannot have a negative value" },
        { "Area", "x", "Burn Area is not a number" },
        { "Year", "-1", "The Year cannot have a negative value" },
        { "NameText", "1234567890123456789012345678901", "Fire name can only be 30 characters" },
    };
    for (const Case& c : cases) {
        modal.errorMessages.clear();
        EXPECT_FALSE(Enter(c.box, QString::fromLatin1(c.text))) << c.box;
        EXPECT_EQ(Messages(), Strings { c.message }) << c.box;
    }
    EXPECT_EQ(record.HelpContextId, help::kNewWindow);
    EXPECT_EQ(record.FineLoading, 2.75);

    EXPECT_TRUE(Enter("XLargeLoading", QStringLiteral("0")));
    EXPECT_EQ(record.ExtraLargeLoading, 0.0);
}

TEST_F(NewInputFormTest, PileBurnClosesTheSizeClassesAndDuffButNotTheStumps)
{
    record.CalcType = "Tovak";
    Form();
    EXPECT_TRUE(Enter("XLargeLoading", QStringLiteral("9")));
    Control("DuffDepth").setText(QStringLiteral("3"));
    // The production model's burn type is fixed in the window; the list still switches here.
    EXPECT_FALSE(Control<QComboBox>("BurnType").isEnabled());
    Select("BurnType", "PILED");
    for (const char* name : { "FineLoading", "SmallLoading", "LargeLoading", "LiveLoading",
             "XLargeLoading", "DuffDepth" }) {
        EXPECT_FALSE(Control(name).isEnabled()) << name;
    }
    EXPECT_TRUE(Control("StumpLoading").isEnabled());
    EXPECT_TRUE(Control<QComboBox>("StLoadUnits").isEnabled());
    EXPECT_FALSE(Control("NumPiles").isHidden());
    EXPECT_EQ(Control<QLabel>("NameLabel9").text(), "Pile Volume");
    EXPECT_EQ(Text("Area"), "1500");
    EXPECT_EQ(Selected("AreaUnits"), "Cu feet");
    EXPECT_EQ(record.NumPiles, 10);
    EXPECT_EQ(record.DuffDepth, 3.0);

    Control("XLargeLoading").setText(QStringLiteral("11"));
    Select("BurnType", "BROADCAST");
    EXPECT_TRUE(Control("XLargeLoading").isEnabled());
    EXPECT_EQ(record.ExtraLargeLoading, 11.0);
    EXPECT_EQ(record.VeryLargeLoading, 2.75);
    EXPECT_EQ(record.AreaUnits, "Acres");
    EXPECT_EQ(Control<QLabel>("NameLabel9").text(), "Burn Area");
}

TEST_F(NewInputFormTest, PileScenarioOpensWithItsOwnVolumeAndPiles)
{
    record.BurnType = "PILED";
    record.BurnArea = 800;
    record.AreaUnits = "Cu meters";
    record.NumPiles = 3;
    record.FineLoading = 5;
    Form();
    EXPECT_EQ(Text("Area"), "800");
    EXPECT_EQ(Selected("AreaUnits"), "Cu meters");
    EXPECT_EQ(Text("NumPiles"), "3");
    EXPECT_FALSE(Control("FineLoading").isEnabled());
    EXPECT_EQ(Text("FineLoading"), "2.75"); // a pile burn keeps what the boxes show
}

TEST_F(NewInputFormTest, FuelModelIsStoredAsItsLetter)
{
    Form();
    Control<QComboBox>("FuelModel").setCurrentIndex(12);
    EXPECT_EQ(Selected("FuelModel"), "N Reedy marsh fuels");
    Control<QPushButton>("Next").click();
    EXPECT_EQ(record.FuelModel, "N");
    record.FuelModel = "L";
    Form().Refresh();
    EXPECT_EQ(Selected("FuelModel"), "L 'Western perennial grasslands");
}

TEST_F(NewInputFormTest, NextLeadsToTheWeatherOrTheFirstProductionModelWindow)
{
    NewInputForm& form = Form();
    Control("NameText").setText(QStringLiteral("North unit"));
    Control<QPushButton>("Next").click();
    EXPECT_EQ(record.BurnName, "North unit");
    EXPECT_FALSE(form.parentWidget()->isVisible());
    ASSERT_NE(window->LoadedInputWindow(InputWindow::Met), nullptr);
    EXPECT_TRUE(window->LoadedInputWindow(InputWindow::Met)->parentWidget()->isVisible());
    EXPECT_EQ(window->LoadedInputWindow(InputWindow::TovakSite), nullptr);

    record.CalcType = "Tovak";
    window->ShowInputWindow(InputWindow::New);
    Control<QPushButton>("Next").click();
    ASSERT_NE(window->LoadedInputWindow(InputWindow::TovakSite), nullptr);
    QWidget* site = window->LoadedInputWindow(InputWindow::TovakSite)->parentWidget();
    EXPECT_TRUE(site->isVisible());
    EXPECT_EQ(site->pos(), QPoint(0, 0));
}

TEST_F(NewInputFormTest, RefreshSetsTheCalculationTypesEnablingBothWaysAndShowsRun)
{
    Form();
    window->ShowInputWindow(InputWindow::TovakSite);
    EXPECT_FALSE(Control("StumpLoading").isEnabled());
    record.CalcType = "Tovak";
    EXPECT_TRUE(Form().Refresh());
    EXPECT_TRUE(Control("StumpLoading").isEnabled());
    EXPECT_FALSE(Control<QComboBox>("BurnType").isEnabled());
    EXPECT_FALSE(Control<QPushButton>("Run").isHidden());
    EXPECT_TRUE(IsSet(record.TovakInputFormLoaded)); // kept for the production model
    record.CalcType = "NewFumis";
    EXPECT_TRUE(Form().Refresh());
    EXPECT_FALSE(Control("StumpLoading").isEnabled());
    EXPECT_TRUE(Control<QComboBox>("BurnType").isEnabled());
    EXPECT_FALSE(IsSet(record.TovakInputFormLoaded));

    Control("Duration").setText(QStringLiteral("90"));
    Select("DurationUnits", "Min");
    EXPECT_EQ(Text("Duration"), "5400");
    Control<QPushButton>("Run").click();
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs.front().Duration, 5400.0);
    EXPECT_EQ(runs.front().DurationUnits, "Min");
}

TEST_F(NewInputFormTest, EnteringABoxSelectsItsWholeText)
{
    Form();
    Control("Year").setText(QStringLiteral("20001"));
    QLineEdit& duration = Control("Duration");
    duration.setText(QStringLiteral("12.5"));
    duration.deselect();
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&duration, &in);
    QApplication::processEvents();
    EXPECT_EQ(duration.selectedText(), "12.5");
}

} // namespace
} // namespace fumis::ui::testing
