// The classic burn input window in the main window, offscreen: filling from the record, the
// checks made on leaving a control with their messages, the burn date, the burn type switch,
// the unit lists, storing into the record, and Next and Run.

#include "UiTestSupport.h"

#include "ui/ClassicInputForm.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

namespace fumis::ui::testing {
namespace {

class ClassicInputFormTest : public MainWindowTest {
protected:
    ClassicInputFormTest()
    {
        core.runScenario
            = [this](ScenarioRecord& r, const std::filesystem::path&, RunWindowSteps&) {
                  runs.push_back(r);
                  RunOutcome outcome;
                  outcome.completed = runCompletes;
                  return outcome;
              };
        LoadMainWindow();
        window->RegisterInputWindow(InputWindow::Classic, [this](ProgramContext& shared) {
            return new ClassicInputForm(shared, InputWindowHostOf(*window));
        });
        record.CalcType = "ClassicFumis";
    }

    ClassicInputForm& Form()
    {
        window->ShowInputWindow(InputWindow::Classic);
        auto* form
            = dynamic_cast<ClassicInputForm*>(window->LoadedInputWindow(InputWindow::Classic));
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

    // Types the text into a box and leaves it as a user would.
    bool Enter(const char* name, const QString& text)
    {
        Control(name).setText(text);
        return Form().LeaveControl(Control(name));
    }
    bool EnterInList(const char* name, const QString& text)
    {
        Control<QComboBox>(name).setEditText(text);
        return Form().LeaveControl(Control<QComboBox>(name));
    }
    void Select(const char* list, const char* item)
    {
        auto& combo = Control<QComboBox>(list);
        const int index = combo.findText(QString::fromLatin1(item));
        ASSERT_GE(index, 0) << item;
        combo.setCurrentIndex(index);
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const QString& message : modal.errorMessages) {
            texts.push_back(message.toStdString());
        }
        return texts;
    }

    std::vector<ScenarioRecord> runs;
    bool runCompletes = true;
};

using Strings = std::vector<std::string>;

TEST_F(ClassicInputFormTest, LoadFillsFromTheRecordAndUnloadStoresEveryControl)
{
    ClassicInputForm& form = Form();
    EXPECT_TRUE(IsSet(record.ClassicFormLoaded));
    EXPECT_EQ(Text("NameText"), "New Burn");
    EXPECT_EQ(Selected("Mon"), "DEC");
    EXPECT_EQ(Selected("Day"), "31");
    EXPECT_EQ(Text("Year"), "2000");
    EXPECT_EQ(Selected("BurnType"), "BROADCAST");
    EXPECT_EQ(Selected("FuelType"), "BRUSH");
    EXPECT_EQ(Text("Loading"), "2.75");
    EXPECT_EQ(Text("Duration"), "4");
    EXPECT_EQ(Text("Intensity"), "200");
    EXPECT_EQ(Text("Area"), "20");
    EXPECT_EQ(Selected("AreaUnits"), "Acres");
    EXPECT_TRUE(Control("NumPiles").isHidden());
    EXPECT_TRUE(Control<QPushButton>("Run").isHidden());
    EXPECT_TRUE(Control<QLabel>("NameLabel8").isHidden());
    EXPECT_EQ(Control<QLabel>("Title").text(), "Classic FUMIS Input");
    EXPECT_EQ(form.size(), QSize(TwipsToPixels(form, 7404), TwipsToPixels(form, 4800)));
    EXPECT_EQ(Control("Year").x(), TwipsToPixels(form, 4460));
    EXPECT_EQ(Control<QComboBox>("LoadUnits").x(), TwipsToPixels(form, 5436));

    // Typed but never left: the unload still stores it, and the number of piles whatever the
    // burn type.
    Control("NameText").setText(QStringLiteral("Ridge"));
    Control("NumPiles").setText(QStringLiteral("7"));
    Control("Year").setText(QStringLiteral("2003"));
    Select("FuelType", "WOODY");
    window->UnloadInputWindow(InputWindow::Classic);
    EXPECT_FALSE(IsSet(record.ClassicFormLoaded));
    EXPECT_EQ(record.BurnName, "Ridge");
    EXPECT_EQ(record.NumPiles, 7);
    EXPECT_EQ(record.FuelType, "WOODY");
    EXPECT_EQ(record.BurnDate, "12/31/2003");
}

TEST_F(ClassicInputFormTest, NumberBoxesRefuseTextAndNegativesAndKeepTheRecord)
{
    Form();
    EXPECT_TRUE(Enter("Loading", QStringLiteral("0")));
    EXPECT_EQ(record.Loading, 0.0);
    EXPECT_FALSE(Enter("Loading", QStringLiteral("-1")));
    EXPECT_FALSE(Enter("Loading", QStringLiteral("abc")));
    EXPECT_FALSE(Enter("Duration", QStringLiteral("x")));
    EXPECT_FALSE(Enter("Intensity", QStringLiteral("-3")));
    EXPECT_FALSE(Enter("Area", QStringLiteral("")));
    EXPECT_EQ(Messages(),
        (Strings { "The Fuel Loading cannot have a negative value", "Fuel Loading is not a number",
            "Burn Duration is not a number", "The Fireline Intensity cannot have a negative value",
            "Burn Area is not a number" }));
    EXPECT_EQ(record.Loading, 0.0);
    EXPECT_EQ(record.Duration, 4.0);
    EXPECT_EQ(record.HelpContextId, help::kClassicWindow);

    // A valid value is stored with the unit beside it.
    Control("Intensity").setText(QStringLiteral("200"));
    Select("IntensityUnits", "kW/m");
    EXPECT_TRUE(Enter("Intensity", QStringLiteral("700")));
    EXPECT_EQ(record.Intensity, 700.0);
    EXPECT_EQ(record.IntensityUnits, "kW/m");
}

// The boxes apply the run's own rules: an amount the burn needs, and limits in the unit shown.
TEST_F(ClassicInputFormTest, NumberBoxesApplyTheRunsRulesInTheUnitShown)
{
    Form();
    EXPECT_FALSE(Enter("Duration", QStringLiteral("0")));
    Select("AreaUnits", "Acres");
    EXPECT_FALSE(Enter("Area", QStringLiteral("2e6")));
    Select("LoadUnits", "kg/ha");
    EXPECT_TRUE(Enter("Loading", QStringLiteral("2000")));
    EXPECT_EQ(Messages(),
        (Strings { "The Burn Duration must be greater than zero",
            "The Burn Area cannot be greater than 1000000 Acres" }));
    EXPECT_EQ(record.Duration, 4.0);
    EXPECT_EQ(record.Loading, 2000.0);
    EXPECT_EQ(record.LoadingUnits, "kg/ha");
}

TEST_F(ClassicInputFormTest, TheErrorBoxHelpOpensTheWindowTopic)
{
    Form();
    modal.dialogActions.push_back(ScriptedInteractions::Click("Help"));
    EXPECT_FALSE(Enter("Loading", QStringLiteral("abc")));
    EXPECT_EQ(help.topics, std::vector<int> { 100 });
}

TEST_F(ClassicInputFormTest, LeavingARefusedBoxChecksItOnceAndGivesTheFocusBack)
{
    ClassicInputForm& form = Form();
    QLineEdit& loading = Control("Loading");
    form.activateWindow();
    loading.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &loading);
    loading.setText(QStringLiteral("abc"));
    // The error box taking the focus from the box must not check it a second time.
    modal.dialogActions.push_back([&](QDialog&) {
        QFocusEvent again(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(&loading, &again);
    });
    QTest::keyClick(&loading, Qt::Key_Tab);
    EXPECT_EQ(Messages(), Strings { "Fuel Loading is not a number" });
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &loading);
    EXPECT_EQ(loading.selectedText(), "abc");

    // Another window (a list's popup) taking the focus is not leaving the box, nor is the
    // program taking the focus away to close the window (File/New with a refused entry).
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&loading, &popup);
    loading.clearFocus();
    EXPECT_EQ(Messages().size(), 1U);
}

TEST_F(ClassicInputFormTest, NameOfThirtyCharactersIsTheLongest)
{
    Form();
    EXPECT_TRUE(Enter("NameText", QString(30, QLatin1Char('n'))));
    EXPECT_EQ(record.BurnName, std::string(30, 'n'));
    EXPECT_FALSE(Enter("NameText", QString(31, QLatin1Char('m'))));
    EXPECT_EQ(Messages(), Strings { "Fire name can only be 30 characters" });
    EXPECT_EQ(record.BurnName, std::string(30, 'n'));
    EXPECT_EQ(Control("NameText").maxLength(), 80);
}

TEST_F(ClassicInputFormTest, FebruaryTakesItsLengthFromTheYear)
{
    Form();
    struct Case {
        const char* year;
        const char* day;
        const char* shown;
    };
    for (const Case c : { Case { "2000", "30", "29" }, Case { "1900", "30", "28" },
             Case { "2004", "30", "29" }, Case { "2001", "15", "15" } }) {
        Control("Year").setText(QString::fromLatin1(c.year));
        Control<QComboBox>("Day").setEditText(QString::fromLatin1(c.day));
        EXPECT_TRUE(EnterInList("Mon", QStringLiteral("FEB"))) << c.year;
        EXPECT_EQ(Selected("Day"), c.shown) << c.year;
        EXPECT_EQ(record.BurnMonth, "2");
    }
    EXPECT_TRUE(Messages().empty());
    // FEB 29 in 2000, then the year becomes 2001.
    Control("Year").setText(QStringLiteral("2000"));
    EXPECT_TRUE(EnterInList("Mon", QStringLiteral("FEB")));
    EXPECT_TRUE(EnterInList("Day", QStringLiteral("29")));
    EXPECT_TRUE(Enter("Year", QStringLiteral("2001")));
    EXPECT_EQ(Selected("Day"), "28");
    EXPECT_EQ(record.BurnDate, "2/28/2001");
}

TEST_F(ClassicInputFormTest, MonthAndDayMustComeFromTheirLists)
{
    Form();
    // Letters typed into the month list become capitals.
    QComboBox& mon = Control<QComboBox>("Mon");
    mon.lineEdit()->clear();
    QTest::keyClicks(mon.lineEdit(), QStringLiteral("jan"));
    EXPECT_EQ(mon.currentText(), "JAN");
    EXPECT_TRUE(Form().LeaveControl(mon));
    EXPECT_TRUE(EnterInList("Day", QStringLiteral("5")));
    EXPECT_EQ(Selected("Day"), "05");
    EXPECT_EQ(record.BurnDate, "1/05/2000");

    EXPECT_FALSE(EnterInList("Mon", QStringLiteral("Feb.")));
    EXPECT_FALSE(EnterInList("Mon", QStringLiteral("Feb")));
    EXPECT_TRUE(EnterInList("Mon", QStringLiteral("APR")));
    EXPECT_FALSE(EnterInList("Day", QStringLiteral("31")));
    EXPECT_FALSE(EnterInList("Day", QStringLiteral("x")));
    EXPECT_EQ(Messages(),
        (Strings { "Select from list or type a valid month abbrev",
            "Select from list or type a valid month abbrev",
            "Select from list or type a valid day number",
            "Select from list or type a valid day number" }));
    EXPECT_EQ(record.BurnDate, "4/05/2000");
}

TEST_F(ClassicInputFormTest, YearsBeforeOneHundredAreAskedAbout)
{
    Form();
    modal.answers = { Answer::No, Answer::Yes, Answer::Cancel };
    EXPECT_FALSE(Enter("Year", QStringLiteral("99")));
    EXPECT_EQ(record.BurnYear, "2000");
    EXPECT_TRUE(Enter("Year", QStringLiteral("99")));
    EXPECT_EQ(record.BurnYear, "99");
    EXPECT_TRUE(Enter("Year", QStringLiteral("50")));
    EXPECT_EQ(record.BurnDate, "12/31/50");
    EXPECT_EQ(modal.questions.size(), 3U);
    EXPECT_EQ(modal.questions.front(),
        "Is this an historical fire from the first century (otherwise use a four digit year)");

    EXPECT_FALSE(Enter("Year", QStringLiteral("-1")));
    EXPECT_FALSE(Enter("Year", QStringLiteral("2k")));
    EXPECT_EQ(Messages(),
        (Strings { "Two digit years are only allowed before year 100",
            "The year cannot have a negative value", "Year is not a number" }));
}

TEST_F(ClassicInputFormTest, UnitListsConvertTheShownValue)
{
    Form();
    Select("LoadUnits", "kg/ha");
    EXPECT_EQ(Text("Loading"), "6164.55091806976");
    Select("LoadUnits", "T/A");
    EXPECT_EQ(Text("Loading"), "2.75");
    // Loading and intensity reach the record when their box is left or the window stored.
    Select("IntensityUnits", "kW/m");
    EXPECT_EQ(Text("Intensity"), "692.441");
    EXPECT_EQ(record.IntensityUnits, "Btu/ft/s");
    // Duration and area are stored at once.
    Select("DurationUnits", "Sec");
    EXPECT_EQ(Text("Duration"), "14400");
    EXPECT_EQ(record.Duration, 14400.0);
    EXPECT_EQ(record.DurationUnits, "Sec");
    Select("AreaUnits", "Hectares");
    EXPECT_EQ(record.AreaUnits, "Hectares");
    EXPECT_EQ(record.BurnArea, 8.09372533943061); // as the box shows it

    // A remembered unit that is not the list's is not converted from.
    record.PrevIntensityUnits = "W/cm";
    Select("IntensityUnits", "Btu/ft/s");
    EXPECT_EQ(Text("Intensity"), "692.441");
    EXPECT_EQ(record.PrevIntensityUnits, "Btu/ft/s");
    // A box holding no number is not converted: the list goes back to its unit.
    Control("Loading").setText(QStringLiteral("lots"));
    Select("LoadUnits", "lb/sq ft");
    EXPECT_EQ(Text("Loading"), "lots");
    EXPECT_EQ(Selected("LoadUnits"), "T/A");
    EXPECT_EQ(Messages(),
        (Strings { "Illegal part of IntensityUnits_Click", "Fuel Loading is not a number" }));
}

TEST_F(ClassicInputFormTest, PileBurnShowsItsOwnLayoutAndDefaults)
{
    Form();
    Control("Area").setText(QStringLiteral("75"));
    Select("BurnType", "PILED");
    EXPECT_FALSE(Control("NumPiles").isHidden());
    EXPECT_FALSE(Control<QLabel>("NameLabel8").isHidden());
    EXPECT_FALSE(Control("Loading").isEnabled());
    EXPECT_FALSE(Control<QComboBox>("LoadUnits").isEnabled());
    EXPECT_EQ(Control("Loading").palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(Control<QLabel>("NameLabel7").text(), "Pile Volume");
    EXPECT_EQ(Text("Area"), "1500");
    EXPECT_EQ(Selected("AreaUnits"), "Cu feet");
    EXPECT_EQ(Control<QComboBox>("AreaUnits").count(), 3);
    EXPECT_EQ(Text("NumPiles"), "10");
    EXPECT_EQ(record.BurnType, "PILED");
    EXPECT_EQ(record.BurnArea, 1500.0);
    EXPECT_EQ(record.AreaUnits, "Cu feet");
    EXPECT_EQ(record.NumPiles, 10);

    Select("AreaUnits", "Cu yards");
    EXPECT_EQ(Text("Area"), "55.5555555555556");
    // Selecting the same burn type again keeps the user's entries.
    Control("NumPiles").setText(QStringLiteral("4"));
    Select("BurnType", "PILED");
    EXPECT_EQ(Text("Area"), "55.5555555555556");
    EXPECT_EQ(Text("NumPiles"), "4");

    EXPECT_TRUE(Enter("NumPiles", QStringLiteral("2.5")));
    EXPECT_EQ(record.NumPiles, 2); // halves to even
    EXPECT_TRUE(Enter("NumPiles", QStringLiteral("3.5")));
    EXPECT_EQ(record.NumPiles, 4);
    EXPECT_FALSE(Enter("NumPiles", QStringLiteral("40000")));
    EXPECT_EQ(record.NumPiles, 4);

    Select("BurnType", "BROADCAST");
    EXPECT_TRUE(Control("NumPiles").isHidden());
    EXPECT_TRUE(Control("Loading").isEnabled());
    EXPECT_EQ(Control<QLabel>("NameLabel7").text(), "Burn Area");
    EXPECT_EQ(Text("Area"), "20");
    EXPECT_EQ(Selected("AreaUnits"), "Acres");
    EXPECT_EQ(record.BurnType, "BROADCAST");
    EXPECT_EQ(record.AreaUnits, "Acres");
    EXPECT_EQ(Messages(), Strings { "The Number of Piles cannot be more than 32767" });
}

TEST_F(ClassicInputFormTest, PileScenarioOpensWithItsOwnVolumeAndPiles)
{
    record.BurnType = "PILED";
    record.PrevBurnType = "BROADCAST";
    record.BurnArea = 300;
    record.AreaUnits = "Cu yards";
    record.NumPiles = 4;
    Form();
    EXPECT_FALSE(Control("NumPiles").isHidden());
    EXPECT_EQ(Text("Area"), "300");
    EXPECT_EQ(Selected("AreaUnits"), "Cu yards");
    EXPECT_EQ(Text("NumPiles"), "4");
    EXPECT_EQ(record.PrevAreaUnits, "Cu yards");
    EXPECT_FALSE(Control("Loading").isEnabled());

    // Refreshed from a broadcast scenario, it takes the broadcast layout back.
    record.BurnType = "BROADCAST";
    record.BurnArea = 12;
    record.AreaUnits = "Hectares";
    EXPECT_TRUE(Form().Refresh());
    EXPECT_TRUE(Control("NumPiles").isHidden());
    EXPECT_EQ(Selected("AreaUnits"), "Hectares");
    EXPECT_EQ(Text("Area"), "12");
    EXPECT_FALSE(Control<QPushButton>("Run").isHidden());
}

TEST_F(ClassicInputFormTest, NextStoresHidesAndShowsTheWeatherWindowAtTheTopLeft)
{
    ClassicInputForm& form = Form();
    Control("Loading").setText(QStringLiteral("3.5"));
    Control("NameText").setText(QStringLiteral("East slope"));
    Control<QPushButton>("Next").click();
    EXPECT_EQ(record.Loading, 3.5);
    EXPECT_EQ(record.BurnName, "East slope");
    EXPECT_FALSE(form.parentWidget()->isVisible());
    ASSERT_NE(window->LoadedInputWindow(InputWindow::Met), nullptr);
    QWidget* met = window->LoadedInputWindow(InputWindow::Met)->parentWidget();
    EXPECT_TRUE(met->isVisible());
    EXPECT_EQ(met->pos(), QPoint(0, 0));
}

TEST_F(ClassicInputFormTest, RunStoresAndStartsTheRun)
{
    ClassicInputForm& form = Form();
    form.SetRunButtonVisible(true);
    Control("Intensity").setText(QStringLiteral("150"));
    Control<QPushButton>("Run").click();
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs.front().Intensity, 150.0);
    // A run that ends at its message brings the window back.
    runCompletes = false;
    Control<QPushButton>("Run").click();
    EXPECT_EQ(runs.size(), 2U);
    EXPECT_TRUE(form.parentWidget()->isVisible());
}

TEST_F(ClassicInputFormTest, LoadingItUnloadsTheOtherMethodsWindows)
{
    int newForms = 0;
    window->RegisterInputWindow(InputWindow::New, [&](ProgramContext&) {
        ++newForms;
        return new SampleInputForm(context, &ScenarioRecord::NewFormLoaded, refreshes);
    });
    window->ShowInputWindow(InputWindow::New);
    ASSERT_TRUE(IsSet(record.NewFormLoaded));
    Form();
    EXPECT_FALSE(IsSet(record.NewFormLoaded));
    EXPECT_EQ(window->LoadedInputWindow(InputWindow::New), nullptr);
    EXPECT_EQ(newForms, 1);
}

} // namespace
} // namespace fumis::ui::testing
