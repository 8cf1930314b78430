// The ignition schedule window of the production model, driven offscreen through its controls
// with scripted answers.

#include "UiTestSupport.h"

#include "ui/TovakContForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <ostream>

// Messages read as text when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace fumis::ui::testing {
namespace {

// Each test gets a fresh fixture. The form is built only in Load, so a test can still change the
// record between construction and Load, as the schedule and duration tests do.
class TovakContFormTest : public ::testing::Test {
protected:
    // Qt needs the application object before any widget is made. After this constructor the record
    // holds the constant tables and the scenario defaults, which give the hour 09 and the minute
    // 23 that later tests expect.
    TovakContFormTest()
    {
        EnsureApplication();
        FillConstantTables(record);
        SetScenarioDefaults(record);
    }

    // The host's showNext only records which window was asked for, and run only counts calls and
    // reports success. Tests can therefore check where Next and Run lead without any other window
    // existing.
    TovakContForm& Load()
    {
        form = std::make_unique<TovakContForm>(context,
            InputWindowHost { .showNext = [this](InputWindow next) { shownNext.push_back(next); },
                .run =
                    [this] {
                        ++runs;
                        return true;
                    } });
        form->show();
        return *form;
    }

    // Controls are found by object name among all descendants of the form. A missing name fails
    // the test, and the name appears in the failure message.
    template <typename T = QWidget> T& Control(const char* name)
    {
        T* control = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    QLineEdit& Box(const char* name) { return Control<QLineEdit>(name); }
    QComboBox& List(const char* name) { return Control<QComboBox>(name); }
    // QTest presses and releases the left button at the control's centre, so a button's click
    // handler runs as it would for a user.
    void Click(const char* button) { QTest::mouseClick(&Control(button), Qt::LeftButton); }

    // This only sets the three texts and runs no check. Add and Change check the values themselves
    // when they read the boxes, which is why a refused value can sit in a box here.
    void SetBoxes(const char* duration, const char* wait, const char* percent)
    {
        Box("IgnDur").setText(QString::fromLatin1(duration));
        Box("IgnWait").setText(QString::fromLatin1(wait));
        Box("PctBurn").setText(QString::fromLatin1(percent));
    }
    void AddPeriod(const char* duration, const char* wait, const char* percent)
    {
        SetBoxes(duration, wait, percent);
        Click("AddBtn");
    }
    // Reads the period list entry by entry. The entries are the period numbers as text, so after a
    // removal they show whether the list was renumbered.
    QStringList Items()
    {
        QStringList items;
        for (int item = 0; item < List("PeriodNum").count(); ++item) {
            items << List("PeriodNum").itemText(item);
        }
        return items;
    }
    // The boxes are returned in the order duration, wait, percent, the same order SetBoxes and
    // AddPeriod take.
    QStringList Shown()
    {
        return { Box("IgnDur").text(), Box("IgnWait").text(), Box("PctBurn").text() };
    }

    ScenarioRecord record;
    ScriptedInteractions modal;
    RecordingHelp help;
    // Members are built in declaration order, so record, modal and help already exist when context
    // binds them.
    ProgramContext context { record, modal, help, {} };
    // The form is declared after context, so it is destroyed before context and before the objects
    // it was given.
    std::unique_ptr<TovakContForm> form;
    std::vector<InputWindow> shownNext;
    int runs = 0;
};

TEST_F(TovakContFormTest, LoadWithoutPeriodsShowsTheTimeAndTheDefaults)
{
    Load();
    EXPECT_EQ(form->windowTitle(), "Tovak Input Continued");
    EXPECT_TRUE(IsSet(record.TovakContFormLoaded));
    // The hour list has 24 items and the minute list 60. Both show the default time from the
    // record.
    EXPECT_EQ(List("IgniteHr").currentText(), "09");
    EXPECT_EQ(List("IgniteHr").count(), 24);
    EXPECT_EQ(List("IgniteMin").currentText(), "23");
    EXPECT_EQ(List("IgniteMin").count(), 60);
    EXPECT_TRUE(Items().isEmpty());
    // With no periods the boxes hold 30, 10 and 100. SelectedIgnitionPeriod is -1 when no period
    // is selected.
    EXPECT_EQ(Shown(), (QStringList { "30", "10", "100" }));
    EXPECT_EQ(record.SelectedIgnitionPeriod, -1);
    EXPECT_EQ(record.IgnitionPeriodCount, 0);
    EXPECT_EQ(Control<QLabel>("Label1").text(), "You must add at least one ignition period.");
    EXPECT_EQ(Control<QLabel>("NameLabel(6)").text(), "Ignition Period #");
    // The Run button starts hidden. SetRunButtonVisible or Refresh shows it.
    EXPECT_TRUE(Control("Run").isHidden());
}

TEST_F(TovakContFormTest, AddAppendsNumberedPeriodsAndRefusesAnEleventh)
{
    Load();
    // The record's arrays are numbered from 1, so the first period goes into slot 1. Add also
    // selects the period it adds.
    AddPeriod("20", "5", "40");
    EXPECT_EQ(Items(), QStringList { "1" });
    EXPECT_EQ(List("PeriodNum").currentText(), "1");
    EXPECT_EQ(record.SelectedIgnitionPeriod, 1);
    EXPECT_EQ(record.IgnitionDuration[1], 20);
    EXPECT_EQ(record.IgnitionWait[1], 5);
    EXPECT_EQ(record.IgnitionPercent[1], 40);
    // Nine more adds fill the list to its limit of ten without any message.
    for (int period = 2; period <= 10; ++period) {
        AddPeriod("1", "1", "1");
    }
    EXPECT_EQ(record.IgnitionPeriodCount, 10);
    EXPECT_TRUE(modal.errorMessages.empty());

    // The eleventh add is refused with a message and help topic 270, the same topic a right click
    // on Title opens. Neither the record's count nor the list grows.
    AddPeriod("7", "7", "7");
    EXPECT_EQ(modal.errorMessages,
        std::vector<QString> { "You have already entered the maximum of 10 ignition periods." });
    EXPECT_EQ(record.HelpContextId, 270);
    EXPECT_EQ(record.IgnitionPeriodCount, 10);
    EXPECT_EQ(Items().size(), 10);
    EXPECT_EQ(Items().back(), "10");
}

TEST_F(TovakContFormTest, AddWithARefusedBoxShowsItsMessageAndAddsNothing)
{
    struct Case {
        const char* duration;
        const char* wait;
        const char* percent;
        const char* message;
    };
    // Each case breaks exactly one box, so the single message shows which check caught it: text
    // that is not a number (an empty wait included), a negative value, or a percent over 100.
    const Case cases[] = {
        { "ten", "5", "50", "Ignition duration is not a number" },
        { "-1", "5", "50", "The Ignition duration cannot have a negative value" },
        { "10", "", "50", "Wait between ignitions is not a number" },
        { "10", "-5", "50", "The wait time between ignitions cannot have a negative value" },
        { "10", "5", "half", "Percent area burned is not a number" },
        { "10", "5", "-50", "Percent area burned cannot have a negative value" },
        { "10", "5", "101", "Percent area burned cannot be greater than 100" },
    };
    Load();
    for (const Case& c : cases) {
        modal.errorMessages.clear();
        AddPeriod(c.duration, c.wait, c.percent);
        EXPECT_EQ(modal.errorMessages, std::vector<QString> { QString::fromLatin1(c.message) });
        EXPECT_EQ(record.HelpContextId, 270);
    }
    // No refused case adds anything, so after all seven cases the count is still 0 and the list is
    // empty.
    EXPECT_EQ(record.IgnitionPeriodCount, 0);
    EXPECT_TRUE(Items().isEmpty());
}

TEST_F(TovakContFormTest, SelectingAPeriodShowsItAndChangeRewritesIt)
{
    Load();
    AddPeriod("10", "1", "30");
    AddPeriod("20", "2", "70");
    // Setting the list index fires the selection change. That shows period 1's values in the boxes
    // and selects period 1 in the record.
    List("PeriodNum").setCurrentIndex(0);
    EXPECT_EQ(Shown(), (QStringList { "10", "1", "30" }));
    EXPECT_EQ(record.SelectedIgnitionPeriod, 1);

    SetBoxes("15", "0", "30");
    // Change rewrites only the selected period. Period 2 keeps its duration of 20, and the count
    // stays 2.
    Click("ChangeBtn");
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_EQ(record.IgnitionDuration[1], 15);
    EXPECT_EQ(record.IgnitionWait[1], 0);
    EXPECT_EQ(record.IgnitionDuration[2], 20);
    EXPECT_EQ(record.IgnitionPeriodCount, 2);

    // A refused change stores nothing. Period 1 keeps the percent 30 written by the previous
    // change.
    SetBoxes("15", "0", "300");
    Click("ChangeBtn");
    EXPECT_EQ(modal.errorMessages,
        std::vector<QString> { "Percent area burned cannot be greater than 100" });
    EXPECT_EQ(record.IgnitionPercent[1], 30);
}

TEST_F(TovakContFormTest, ChangeWithoutAPeriodNamesTheChangeButtonTopic)
{
    Load();
    // With no period selected, Change is refused with topic 277, the topic a right click on
    // ChangeBtn opens.
    Click("ChangeBtn");
    EXPECT_EQ(modal.errorMessages,
        std::vector<QString> {
            "You must add a new ignition period or select an old one to change it." });
    EXPECT_EQ(record.HelpContextId, 277);
    EXPECT_EQ(record.IgnitionPeriodCount, 0);
}

TEST_F(TovakContFormTest, RemovingAMiddlePeriodShowsTheOneThatFollowed)
{
    Load();
    AddPeriod("10", "1", "20");
    AddPeriod("20", "2", "30");
    AddPeriod("30", "3", "50");
    // Index 1 is period 2 of 3. Removing it moves period 3 into slot 2 and renumbers the list to 1
    // and 2. The period that moved up (30, 3, 50) is shown and selected.
    List("PeriodNum").setCurrentIndex(1);
    Click("RemoveBtn");
    EXPECT_EQ(Items(), (QStringList { "1", "2" }));
    EXPECT_EQ(List("PeriodNum").currentText(), "2");
    EXPECT_EQ(Shown(), (QStringList { "30", "3", "50" }));
    EXPECT_EQ(record.IgnitionPeriodCount, 2);
    EXPECT_EQ(record.SelectedIgnitionPeriod, 2);
    EXPECT_EQ(record.IgnitionDuration[2], 30);

    // The last one: the new last one is shown.
    Click("RemoveBtn");
    EXPECT_EQ(Items(), QStringList { "1" });
    EXPECT_EQ(Shown(), (QStringList { "10", "1", "20" }));
    EXPECT_EQ(record.SelectedIgnitionPeriod, 1);
}

TEST_F(TovakContFormTest, RemovingTheOnlyPeriodEmptiesTheListThenRemoveIsRefused)
{
    Load();
    AddPeriod("10", "1", "100");
    // Removing the only period empties the list without a message and sets the selection back to
    // -1.
    Click("RemoveBtn");
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_EQ(record.IgnitionPeriodCount, 0);
    EXPECT_EQ(record.SelectedIgnitionPeriod, -1);
    EXPECT_TRUE(modal.errorMessages.empty());

    // Once the list is empty, Remove is refused with its own message.
    Click("RemoveBtn");
    EXPECT_EQ(modal.errorMessages,
        std::vector<QString> { " You have already removed all ignition periods." });
    Click("ChangeBtn"); // no period left to change either
    EXPECT_EQ(modal.errorMessages.size(), 2U);
}

TEST_F(TovakContFormTest, IgnitionTimeChecks)
{
    struct Case {
        const char* list;
        const char* text;
        const char* shown; // after an accepted entry
        const char* message; // of a refused one
    };
    // Accepted entries are padded to two digits. The refused entries are an hour beyond 23, a
    // minute beyond 59, a word and a fraction.
    const Case cases[] = {
        { "IgniteHr", "9", "09", "" },
        { "IgniteHr", "23", "23", "" },
        { "IgniteHr", "24", "", "Select from list or type a valid hour number" },
        { "IgniteHr", "noon", "", "Select from list or type a valid hour number" },
        { "IgniteMin", "5", "05", "" },
        { "IgniteMin", "60", "", "Select from list or type a valid minute number" },
        { "IgniteMin", "7.5", "", "Select from list or type a valid minute number" },
    };
    Load();
    for (const Case& c : cases) {
        modal.errorMessages.clear();
        QComboBox& list = List(c.list);
        list.setEditText(QString::fromLatin1(c.text));
        // LeaveControl runs the check that leaving the list would run and returns whether the
        // entry was accepted. The test therefore needs no real focus change.
        const bool accepted = form->LeaveControl(list);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(accepted) << c.text;
            EXPECT_EQ(list.currentText(), c.shown);
            // The current index must be the item holding the padded text. This shows an accepted
            // entry selects a real list item rather than only showing edited text.
            EXPECT_EQ(list.currentIndex(), list.findText(QString::fromLatin1(c.shown)));
            EXPECT_TRUE(modal.errorMessages.empty());
        } else {
            EXPECT_FALSE(accepted) << c.text;
            EXPECT_EQ(modal.errorMessages, std::vector<QString> { QString::fromLatin1(c.message) });
        }
    }
    EXPECT_EQ(record.IgnitionHour, "09"); // the checks store nothing
    EXPECT_EQ(record.IgnitionMinute, "23");
}

TEST_F(TovakContFormTest, NextChecksTheScheduleWithEachMessagesTopic)
{
    // A duration of 4 Hr is 240 minutes for the time check below.
    record.Duration = 4;
    record.DurationUnits = "Hr";
    Load();
    // With no periods, Next stops at the first check with topic 276, the topic a right click on
    // AddBtn opens.
    Click("Next");
    EXPECT_EQ(
        modal.errorMessages, std::vector<QString> { "You must add at least one ignition period" });
    EXPECT_EQ(record.HelpContextId, 276);

    AddPeriod("30", "5", "60");
    // The percents 60 and 50 total 110, so Next now refuses at the percent check with topic 275.
    AddPeriod("30", "5", "50");
    modal.errorMessages.clear();
    Click("Next");
    EXPECT_EQ(modal.errorMessages,
        std::vector<QString> { "The burn percent for all ignition periods must total 100%" });
    EXPECT_EQ(record.HelpContextId, 275);

    SetBoxes("200", "7", "40"); // 100 percent; 35 + 207 minutes in a burn of 240
    // Change rewrites period 2, because each add selects the period it adds. The percents become
    // 60 and 40, so only the time check is left to fail.
    Click("ChangeBtn");
    modal.errorMessages.clear();
    Click("Next");
    EXPECT_EQ(modal.errorMessages,
        std::vector<QString> { "The total ignition plus wait time for all ignition periods "
                               "cannot be longer than the burn duration of 4 Hr" });
    EXPECT_EQ(record.HelpContextId, 107);
    // A refused Next neither asks the host for another window nor hides the form.
    EXPECT_TRUE(shownNext.empty());
    EXPECT_FALSE(form->isHidden());
}

TEST_F(TovakContFormTest, NextStoresTheTimeAndLeadsToTheWeatherWindow)
{
    // 240 Min against 30 plus 10 minutes of ignition and wait leaves the schedule well inside the
    // burn.
    record.Duration = 240;
    record.DurationUnits = "Min";
    Load();
    AddPeriod("30", "10", "100");
    // The typed hour 7 is checked and stored padded as 07. Minute index 45 is the item 45, because
    // the items start at 00.
    List("IgniteHr").setEditText(QStringLiteral("7"));
    List("IgniteMin").setCurrentIndex(45);
    Click("Next");
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_EQ(record.IgnitionHour, "07");
    EXPECT_EQ(record.IgnitionMinute, "45");
    // Next hides the form and asks the host for the next window without calling run.
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(shownNext, std::vector<InputWindow> { InputWindow::Met });
    EXPECT_EQ(runs, 0);
}

TEST_F(TovakContFormTest, NextWithARefusedTimeStopsBeforeTheSchedule)
{
    Load();
    // The record has no periods, so a lone hour message shows the time is checked before the
    // schedule. The refusal stops Next there, and the stored hour stays 09.
    List("IgniteHr").setEditText(QStringLiteral("25"));
    Click("Next");
    EXPECT_EQ(modal.errorMessages,
        std::vector<QString> { "Select from list or type a valid hour number" });
    EXPECT_EQ(record.IgnitionHour, "09");
    EXPECT_TRUE(shownNext.empty());
}

TEST_F(TovakContFormTest, RunStartsTheRunWhenTheScheduleHolds)
{
    record.Duration = 4;
    record.DurationUnits = "Hr";
    Load();
    // Run is hidden after Load, so it is shown first for the click to reach it.
    form->SetRunButtonVisible(true);
    // 200 plus 41 is 241 minutes, one more than the 240 of 4 Hr, and the schedule check still
    // accepts it.
    AddPeriod("200", "41", "100");
    Click("Run");
    EXPECT_TRUE(modal.errorMessages.empty());
    // Run calls the host's run once, hides the form and asks for no next window.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(form->isHidden());
    EXPECT_TRUE(shownNext.empty());
}

TEST_F(TovakContFormTest, LoadAndRefreshShowTheRecordsScheduleWithItsLastPeriod)
{
    // A schedule read from a scenario file before the window was loaded.
    record.IgnitionPeriodCount = 3;
    // Slots 1 to 3 are filled directly in the record before the form exists.
    for (std::size_t period = 1; period <= 3; ++period) {
        record.IgnitionDuration[period] = 10.0 * static_cast<double>(period);
        record.IgnitionWait[period] = 1.5;
        record.IgnitionPercent[period] = period == 3 ? 34 : 33;
    }
    record.IgnitionHour = "11";
    Load();
    // Load lists every period up to the count, selects the last one and shows its values. The wait
    // of 1.5 is shown as 1.5.
    EXPECT_EQ(Items(), (QStringList { "1", "2", "3" }));
    EXPECT_EQ(List("PeriodNum").currentText(), "3");
    EXPECT_EQ(Shown(), (QStringList { "30", "1.5", "34" }));
    EXPECT_EQ(List("IgniteHr").currentText(), "11");
    EXPECT_EQ(record.IgnitionPeriodCount, 3);

    // File/Open of another schedule refreshes the loaded window.
    record.IgnitionPeriodCount = 1;
    record.IgnitionMinute = "05";
    // Refresh reads the count again, lists only period 1 and shows its values, the new minute 05
    // and the Run button. Slots 2 and 3 still hold values, but the list ignores them.
    EXPECT_TRUE(form->Refresh());
    EXPECT_EQ(Items(), QStringList { "1" });
    EXPECT_EQ(Shown(), (QStringList { "10", "1.5", "33" }));
    EXPECT_EQ(List("IgniteMin").currentText(), "05");
    EXPECT_FALSE(Control("Run").isHidden());

    record.IgnitionPeriodCount = 0;
    // With a count of 0, Refresh shows the same defaults as an empty Load and clears the
    // selection.
    EXPECT_TRUE(form->Refresh());
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_EQ(Shown(), (QStringList { "30", "10", "100" }));
    EXPECT_EQ(record.SelectedIgnitionPeriod, -1);
}

TEST_F(TovakContFormTest, UnloadStoresTheTimeAndTheListedCount)
{
    Load();
    AddPeriod("10", "1", "100");
    // Index 14 is the hour 14. The text typed into the minute list is never checked.
    List("IgniteHr").setCurrentIndex(14);
    List("IgniteMin").setEditText(QStringLiteral("not a minute"));
    // Unload writes the hour and the number of listed periods to the record. The loaded flag is
    // clear once both Unload and the destruction have run.
    form->Unload();
    form.reset();
    EXPECT_EQ(record.IgnitionHour, "14");
    EXPECT_EQ(record.IgnitionMinute, "23"); // an unchecked entry does not reach the record
    EXPECT_EQ(record.IgnitionPeriodCount, 1);
    EXPECT_FALSE(IsSet(record.TovakContFormLoaded));
}

TEST_F(TovakContFormTest, RightButtonOpensTheTopicsOfTheWindowAndItsControls)
{
    Load();
    form->SetRunButtonVisible(true);
    // Each control opens exactly one topic. Label1 yields topic 0, and Run yields 90 once it has
    // been made visible.
    const std::pair<const char*, int> targets[]
        = { { "Title", 270 }, { "NameLabel(0)", 273 }, { "NameLabel(5)", 275 },
              { "NameLabel(7)", 271 }, { "NameLabel(8)", 102 }, { "Label1", 0 }, { "AddBtn", 276 },
              { "ChangeBtn", 277 }, { "RemoveBtn", 278 }, { "Next", 279 }, { "Run", 90 } };
    for (const auto& [name, topic] : targets) {
        help.topics.clear();
        // Right clicks are handed to the help object and do not press the control. Otherwise
        // AddBtn would have added its valid defaults 30, 10 and 100, and the count checked after
        // the loop would not be 0.
        QTest::mouseClick(&Control(name), Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_EQ(help.topics, std::vector<int> { topic }) << name;
    }
    EXPECT_EQ(record.IgnitionPeriodCount, 0); // right clicks on buttons do not press them
}

} // namespace
} // namespace fumis::ui::testing
