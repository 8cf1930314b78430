// The site and moisture window of the production model, driven offscreen through its controls
// with scripted answers.

#include "UiTestSupport.h"

#include "ui/TovakInputForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <ostream>

// Messages read as text when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace fumis::ui::testing {
namespace {

// This fixture works like the ignition window's. In addition, runCompletes sets what the host's
// run reports, so a test can make a run fail to complete.
class TovakInputFormTest : public ::testing::Test {
protected:
    // Qt needs the application object before any widget is made. The record gets its tables and
    // scenario defaults before Load builds the form, so a test can change the record first.
    TovakInputFormTest()
    {
        EnsureApplication();
        FillConstantTables(record);
        SetScenarioDefaults(record);
    }

    TovakInputForm& Load()
    {
        // The host's showNext only records the window asked for, and run counts calls and returns
        // runCompletes as it stands at that moment.
        form = std::make_unique<TovakInputForm>(context,
            InputWindowHost { .showNext = [this](InputWindow next) { shownNext.push_back(next); },
                .run =
                    [this] {
                        ++runs;
                        return runCompletes;
                    } });
        form->show();
        return *form;
    }

    template <typename T = QWidget> T& Control(const char* name)
    {
        // Controls are found by object name among all descendants of the form. A missing name
        // fails the test, and the name appears in the failure message.
        T* control = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    QLineEdit& Box(const char* name) { return Control<QLineEdit>(name); }
    QComboBox& List(const char* name) { return Control<QComboBox>(name); }
    QString Text(const char* name) { return Box(name).text(); }

    // Types into a box and leaves it.
    bool Enter(const char* box, const QString& text)
    {
        Box(box).setText(text);
        // LeaveControl is called directly and returns whether the text was accepted. An accepted
        // value is written to the record at once.
        return form->LeaveControl(Box(box));
    }

    ScenarioRecord record;
    ScriptedInteractions modal;
    RecordingHelp help;
    // Members are built in declaration order, so record, modal and help exist before context binds
    // them. The form, declared later, is destroyed first.
    ProgramContext context { record, modal, help, {} };
    std::unique_ptr<TovakInputForm> form;
    std::vector<InputWindow> shownNext;
    int runs = 0;
    // The run callback reads this at each call, so changing it after Load still affects the next
    // Run.
    bool runCompletes = true;
};

TEST_F(TovakInputFormTest, LoadShowsTheRecordAndSetsTheLoadedFlag)
{
    Load();
    EXPECT_EQ(form->windowTitle(), "TovakInput");
    EXPECT_TRUE(IsSet(record.TovakInputFormLoaded));
    EXPECT_EQ(List("Region").currentText(), "Western Washington");
    // Region offers 5 entries and Species 9. SnowMon has 13 entries: the twelve month
    // abbreviations and NEVER.
    EXPECT_EQ(List("Region").count(), 5);
    EXPECT_EQ(List("Ownership").currentText(), "National Forest Systems");
    EXPECT_EQ(List("Species").currentText(), "Douglas Fir");
    EXPECT_EQ(List("Species").count(), 9);
    EXPECT_EQ(List("FMMethod").currentText(), "Adjusted KALDR");
    EXPECT_EQ(Text("Latitude"), "45.78");
    EXPECT_EQ(Text("Longitude"), "122.5");
    EXPECT_EQ(List("HarvMon").currentText(), "MAY");
    EXPECT_EQ(Text("HarvYear"), "1999");
    EXPECT_EQ(List("SnowMon").currentText(), "MAR");
    EXPECT_EQ(List("SnowMon").count(), 13);
    EXPECT_EQ(Text("Slope"), "20");
    EXPECT_EQ(Text("FM1000"), "35");
    EXPECT_EQ(Text("FM10"), "20");
    EXPECT_EQ(Text("DaySinceRain"), "15");
    // The latitude box accepts up to 80 characters.
    EXPECT_EQ(Box("Latitude").maxLength(), 80);
    // Label texts are compared character for character, double spaces included.
    EXPECT_EQ(Control<QLabel>("NameLabel(12)").text(), "Days  Since Rainfall");
    EXPECT_EQ(Control<QLabel>("UnitLabel(13)").text(), "Degrees");
    EXPECT_EQ(Control<QLabel>("Title").text(), "Tovak  Input");
    EXPECT_TRUE(Control("Run").isHidden());

    // Destroying the form clears the loaded flag without any call to Unload.
    form.reset();
    EXPECT_FALSE(IsSet(record.TovakInputFormLoaded));
}

TEST_F(TovakInputFormTest, SnowOffMonthNeverIsStoredAs99AndShownForAnyMonthAbove12)
{
    // Any stored month above 12 shows as NEVER. Both 13 and 99 are tried, each with a freshly
    // loaded form.
    for (const std::int16_t stored : { 13, 99 }) {
        record.SnowOffMonth = stored;
        Load();
        EXPECT_EQ(List("SnowMon").currentText(), "NEVER") << stored;
    }
    // Index 1 is FEB, stored as 2 when the list is left. Index 12 is NEVER, stored as 99 even
    // though 13 was what the record held.
    List("SnowMon").setCurrentIndex(1);
    ASSERT_TRUE(form->LeaveControl(List("SnowMon")));
    EXPECT_EQ(record.SnowOffMonth, 2);
    List("SnowMon").setCurrentIndex(12);
    ASSERT_TRUE(form->LeaveControl(List("SnowMon")));
    EXPECT_EQ(record.SnowOffMonth, 99);
}

TEST_F(TovakInputFormTest, RefusedEntriesShowTheirMessageAndLeaveTheRecord)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    // An empty box, the comma in 1,5 and the trailing letter in 1999a all count as not a number.
    // The harvest year has an upper limit of 32767.
    const Case cases[] = {
        { "Latitude", "north", "Latitude is not a number" },
        { "Latitude", "-1", "The latitude cannot have a negative value" },
        { "Latitude", "91", "The latitude cannot be greater than 90 degrees" },
        { "Longitude", "", "Longitude is not a number" },
        { "Longitude", "180.5", "The longitude cannot be greater than 180 degrees" },
        { "HarvYear", "1999a", "Harvest Year is not a number" },
        { "HarvYear", "-2000", "The harvest year cannot have a negative value" },
        { "HarvYear", "40000", "The harvest year cannot be greater than 32767" },
        { "Slope", "x", "Terrain slope is not a number" },
        { "Slope", "-3", "The terrain slope cannot have a negative value" },
        { "Slope", "250", "The terrain slope cannot be greater than 200 percent" },
        { "FM1000", "wet", "1000 hour fuel moisture is not a number" },
        { "FM1000", "-1", "The 1000 hour fuel moisture cannot have a negative value" },
        { "FM1000", "201", "The 1000 hour fuel moisture cannot be greater than 200 percent" },
        { "FM10", "1,5", "10 hour fuel moisture is not a number" },
        { "FM10", "-0.5", "The 10 hour fuel moisture cannot have a negative value" },
        { "DaySinceRain", "many", "Days since rain is not a number" },
        { "DaySinceRain", "-1", "The days since rain cannot have a negative value" },
    };
    Load();
    const ScenarioRecord before = record;
    for (const Case& c : cases) {
        modal.errorMessages.clear();
        // Setting the help context to 10 before each case shows that the refusal itself sets it to
        // 250, the topic a right click on Title opens.
        record.HelpContextId = 10;
        EXPECT_FALSE(Enter(c.box, QString::fromLatin1(c.text))) << c.box << " " << c.text;
        ASSERT_EQ(modal.errorMessages.size(), 1U) << c.box << " " << c.text;
        EXPECT_EQ(modal.errorMessages.front().toStdString(), c.message);
        EXPECT_EQ(record.HelpContextId, 250);
    }
    // Only the help context is put back. The seven values the boxes feed must still hold what Load
    // showed.
    record.HelpContextId = before.HelpContextId;
    EXPECT_EQ(record.Latitude, before.Latitude);
    EXPECT_EQ(record.Longitude, before.Longitude);
    EXPECT_EQ(record.HarvestYear, before.HarvestYear);
    EXPECT_EQ(record.Slope, before.Slope);
    EXPECT_EQ(record.Moisture1000, before.Moisture1000);
    EXPECT_EQ(record.Moisture10, before.Moisture10);
    EXPECT_EQ(record.DaysSinceRain, before.DaysSinceRain);
}

TEST_F(TovakInputFormTest, AcceptedEntriesAreStoredAtOnce)
{
    Load();
    // Boundary values are accepted, such as longitude 0 and slope 200.
    EXPECT_TRUE(Enter("Latitude", "46.2"));
    EXPECT_TRUE(Enter("Longitude", "0"));
    EXPECT_TRUE(Enter("HarvYear", "2003"));
    EXPECT_TRUE(Enter("Slope", "200"));
    EXPECT_TRUE(Enter("FM1000", "120"));
    // Spaces around a number are accepted. Days since rain is stored rounded, so 7.6 becomes 8.
    EXPECT_TRUE(Enter("FM10", " 12.5 "));
    EXPECT_TRUE(Enter("DaySinceRain", "7.6"));
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_EQ(record.Latitude, 46.2);
    EXPECT_EQ(record.Longitude, 0.0);
    EXPECT_EQ(record.HarvestYear, 2003);
    EXPECT_EQ(record.Slope, 200.0);
    EXPECT_EQ(record.Moisture1000, 120.0);
    EXPECT_EQ(record.Moisture10, 12.5);
    EXPECT_EQ(record.DaysSinceRain, 8);
}

TEST_F(TovakInputFormTest, NegativeDaysSinceRainIsRefusedWhateverTheTenHourMoistureHolds)
{
    Load();
    Box("FM10").setText(QStringLiteral("not checked yet"));
    // The ten hour box holds unchecked text, yet only the days-since-rain message appears. The
    // negative check for days since rain therefore does not depend on that box.
    EXPECT_FALSE(Enter("DaySinceRain", "-4"));
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_EQ(modal.errorMessages.front(), "The days since rain cannot have a negative value");
}

TEST_F(TovakInputFormTest, TwoDigitHarvestYearAsksTheFirstCenturyQuestion)
{
    Load();
    // modal.answers scripts the reply to each question in turn.
    modal.answers = { Answer::No };
    // A two-digit year asks one question. Answering No refuses 99 with a separate error message
    // and keeps 1999.
    EXPECT_FALSE(Enter("HarvYear", "99"));
    ASSERT_EQ(modal.questions.size(), 1U);
    EXPECT_EQ(modal.questions.front(),
        "Is this an historical fire from the first century (otherwise use a four digit year)");
    ASSERT_EQ(modal.errorMessages.size(), 1U);
    EXPECT_EQ(modal.errorMessages.front(), "Two digit years are only allowed before year 100");
    EXPECT_EQ(record.HarvestYear, 1999);

    // Both Yes (with 99) and Cancel (with 42) are accepted after asking, so three questions have
    // been asked in all. The stored year is the last one accepted, 42.
    for (const Answer answer : { Answer::Yes, Answer::Cancel }) {
        modal.answers = { answer };
        EXPECT_TRUE(Enter("HarvYear", answer == Answer::Yes ? "99" : "42"));
    }
    EXPECT_EQ(record.HarvestYear, 42);
    EXPECT_EQ(modal.questions.size(), 3U);
    // Leaving the accepted year again does not ask again.
    EXPECT_TRUE(form->LeaveControl(Box("HarvYear")));
    EXPECT_EQ(modal.questions.size(), 3U);
}

TEST_F(TovakInputFormTest, LeavingARefusedBoxShowsTheMessageOnceAndTakesTheFocusBack)
{
    Load();
    // The window is made active so that focus changes produce focus events. processEvents delivers
    // them before each check.
    QApplication::setActiveWindow(form.get());
    Box("Latitude").setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Box("Latitude").hasFocus());
    Box("Latitude").setText(QStringLiteral("abc"));
    // Moving focus to Longitude leaves Latitude. Its check runs once, shows one message and takes
    // the focus back.
    Box("Longitude").setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(modal.errorMessages, std::vector<QString> { "Latitude is not a number" });
    EXPECT_TRUE(Box("Latitude").hasFocus());
}

TEST_F(TovakInputFormTest, NextStoresTheListsHidesTheWindowAndShowsTheIgnitionWindow)
{
    Load();
    List("Region").setCurrentText(QStringLiteral("Other"));
    List("Ownership").setCurrentText(QStringLiteral("Private"));
    List("Species").setCurrentText(QStringLiteral("Tractor Piled"));
    List("FMMethod").setCurrentText(QStringLiteral("Weighed Samples"));
    // Index 11 is DEC, stored as month 12. NEVER is stored as 99.
    List("HarvMon").setCurrentIndex(11);
    List("SnowMon").setCurrentText(QStringLiteral("NEVER"));
    // Next stores all six list selections, hides the form and asks the host for the ignition
    // window without running.
    QTest::mouseClick(&Control("Next"), Qt::LeftButton);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(shownNext, std::vector<InputWindow> { InputWindow::TovakIgnition });
    EXPECT_EQ(record.Region, "Other");
    EXPECT_EQ(record.Ownership, "Private");
    EXPECT_EQ(record.Species, "Tractor Piled");
    EXPECT_EQ(record.MoistureMethod, "Weighed Samples");
    EXPECT_EQ(record.HarvestMonth, 12);
    EXPECT_EQ(record.SnowOffMonth, 99);
    EXPECT_EQ(runs, 0);
}

TEST_F(TovakInputFormTest, NextWithAnEntryLeftUncheckedRefusesAndStaysOpen)
{
    Load();
    // The box is typed into but never left, so Next runs the check itself, refuses, and the record
    // keeps 35.
    Box("FM1000").setText(QStringLiteral("250"));
    QTest::mouseClick(&Control("Next"), Qt::LeftButton);
    EXPECT_EQ(modal.errorMessages,
        std::vector<QString> { "The 1000 hour fuel moisture cannot be greater than 200 percent" });
    EXPECT_FALSE(form->isHidden());
    EXPECT_TRUE(shownNext.empty());
    EXPECT_EQ(record.Moisture1000, 35.0);
}

TEST_F(TovakInputFormTest, RunStartsTheRunAndBringsTheWindowBackWhenItDidNotComplete)
{
    Load();
    form->SetRunButtonVisible(true);
    // Run stores the lists first, so the new region reaches the record before the host's run is
    // called.
    List("Region").setCurrentText(QStringLiteral("Eastern Oregon"));
    QTest::mouseClick(&Control("Run"), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(record.Region, "Eastern Oregon");
    EXPECT_TRUE(form->isHidden());
    EXPECT_TRUE(shownNext.empty());

    // When the run reports that it did not complete, Run shows the form again.
    runCompletes = false;
    form->show();
    QTest::mouseClick(&Control("Run"), Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(form->isHidden());
}

TEST_F(TovakInputFormTest, RefreshShowsTheRecordAgainWithTheRunButton)
{
    Load();
    // Refresh overwrites text that was typed but not left with the record's value, and also shows
    // the Run button.
    Box("Slope").setText(QStringLiteral("typed but not left"));
    record.Slope = 35;
    record.Region = "Eastern Washington";
    record.HarvestMonth = 1;
    EXPECT_TRUE(form->Refresh());
    EXPECT_EQ(Text("Slope"), "35");
    EXPECT_EQ(List("Region").currentText(), "Eastern Washington");
    EXPECT_EQ(List("HarvMon").currentText(), "JAN");
    EXPECT_FALSE(Control("Run").isHidden());
}

TEST_F(TovakInputFormTest, UnloadStoresTheListsButNotAnUncheckedEntry)
{
    Load();
    List("Species").setCurrentText(QStringLiteral("Juniper"));
    Box("Latitude").setText(QStringLiteral("abc"));
    // Unload stores the list selections but skips the unchecked latitude without a message, so
    // 45.78 stays.
    form->Unload();
    form.reset();
    EXPECT_EQ(record.Species, "Juniper");
    EXPECT_EQ(record.Latitude, 45.78);
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(TovakInputFormTest, RightButtonOpensTheTopicsOfTheWindowAndItsControls)
{
    Load();
    const std::pair<const char*, int> targets[] = { { "Title", 250 }, { "NameLabel(0)", 251 },
        { "NameLabel(7)", 259 }, { "NameLabel(10)", 258 }, { "UnitLabel(0)", 254 },
        { "Label1", 255 }, { "Next", 242 } };
    for (const auto& [name, topic] : targets) {
        help.topics.clear();
        // The click point 2, 2 lies inside each control. Right clicks go to the help object, one
        // topic per control.
        QTest::mouseClick(&Control(name), Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_EQ(help.topics, std::vector<int> { topic }) << name;
    }
    help.topics.clear();
    // A right click on the form's own surface opens 250, the same topic as Title. The left click
    // that follows opens nothing.
    QTest::mouseClick(form.get(), Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(help.topics, std::vector<int> { 250 });
}

// In the frame: Next leads to the ignition window, loaded and placed at the top left.
class TovakFrameTest : public MainWindowTest { };

TEST_F(TovakFrameTest, NextLoadsAndShowsTheIgnitionWindowAtTheTopLeft)
{
    FUMIS4& frame = LoadMainWindow();
    int ignitionLoads = 0;
    // The site window is built for real. The ignition window is a SampleInputForm whose factory
    // counts how often it is built.
    frame.RegisterInputWindow(InputWindow::TovakSite, [&frame](ProgramContext& shared) {
        return new TovakInputForm(shared, InputWindowHostOf(frame));
    });
    frame.RegisterInputWindow(InputWindow::TovakIgnition, [&](ProgramContext& shared) {
        ++ignitionLoads;
        return new SampleInputForm(shared, &ScenarioRecord::TovakContFormLoaded, refreshes);
    });
    // A shown input window sits inside a frame widget, so visibility and position are read from
    // parentWidget.
    frame.ShowNextInputWindow(InputWindow::TovakSite);
    InputForm* site = frame.LoadedInputWindow(InputWindow::TovakSite);
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(site->parentWidget()->isVisible());
    EXPECT_TRUE(IsSet(record.TovakInputFormLoaded));

    // Clicking Next hides the site's frame, and the frame builds the ignition window through its
    // factory exactly once.
    QTest::mouseClick(site->findChild<QWidget*>(QStringLiteral("Next")), Qt::LeftButton);
    EXPECT_FALSE(site->parentWidget()->isVisible());
    InputForm* ignition = frame.LoadedInputWindow(InputWindow::TovakIgnition);
    ASSERT_NE(ignition, nullptr);
    EXPECT_TRUE(ignition->parentWidget()->isVisible());
    EXPECT_EQ(ignition->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(ignitionLoads, 1);
    EXPECT_TRUE(IsSet(record.TovakContFormLoaded));
}

} // namespace
} // namespace fumis::ui::testing
