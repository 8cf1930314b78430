// The calculation-type window: filling from the record, the option buttons and standards,
// the local standard check, Next to the burn window of each type, Run and its help topics.

#include "InputWindowFixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace fumis::ui::testing {
namespace {

// Fixture for the calculation-type window. Its control helpers find the window again on each call,
// so they need a GetInput window to be loaded. A missing control fails the test through ControlIn.
class GetInputTest : public InputWindowTest {
protected:
    // Loads the program and starts a new scenario, which brings up the calculation-type window.
    // Throwing when no window appears ends the test, since every later step needs the form.
    GetInput& NewScenario()
    {
        LoadProgram();
        window->FileNew();
        GetInput* form = Find<GetInput>();
        if (form == nullptr) {
            throw std::runtime_error("no calculation-type window");
        }
        return *form;
    }

    // In these tests, box 0 writes CompareToTSP, box 2 writes CompareToPM25 and box 3 writes
    // CompareToLocal. Box 3 is also the box that enables the local standard controls.
    QCheckBox& Box(int i) { return Control<QCheckBox>(*Find<GetInput>(), BoxName(i).c_str()); }
    static std::string BoxName(int i) { return "Check1_" + std::to_string(i); }
    // The option buttons are named CalcRadio0 to CalcRadio2. The tests tie 1 to NewFumis and 2 to
    // Tovak, and File/New leaves 0 checked.
    QRadioButton& Radio(int i)
    {
        return Control<QRadioButton>(*Find<GetInput>(), ("CalcRadio" + std::to_string(i)).c_str());
    }
    QComboBox& LocStd() { return Control<QComboBox>(*Find<GetInput>(), "LocStd"); }
    QLineEdit& StdVal() { return Control<QLineEdit>(*Find<GetInput>(), "StdVal"); }

    // Line edits paint their text area with the Base palette role, so this colour tells the greyed
    // state from the enabled state.
    static QColor Background(const QWidget& widget)
    {
        return widget.palette().color(QPalette::Base);
    }
};

// Tests the standalone check without the fixture. Both bounds, 0 and 1000, are accepted, 1000.5 is
// refused as too large, and empty text counts as not a number.
TEST(LocalStandardValueCheck, AcceptsZeroToOneThousand)
{
    struct Case {
        const char* text;
        std::optional<double> value;
        const char* message;
    };
    const Case cases[] = {
        { "100.0", 100.0, "" },
        { "0", 0.0, "" },
        { "1000", 1000.0, "" },
        { "1000.5", std::nullopt, "This value may be too large for a local standard" },
        { "-1", std::nullopt, "The local standard cannot have a negative value" },
        { "abc", std::nullopt, "Standard is not a number" },
        { "", std::nullopt, "Standard is not a number" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An accepted text gives its value and an empty message. A refused text gives no value and
        // the message the window would show.
        const NumberEntry entry = CheckLocalStandardValue(QString::fromLatin1(c.text));
        EXPECT_EQ(entry.value, c.value);
        EXPECT_EQ(entry.message.toStdString(), c.message);
    }
}

TEST_F(GetInputTest, FileNewShowsTheDefaultsWithLocalStandardGreyedAndNoRunButton)
{
    GetInput& form = NewScenario();
    EXPECT_TRUE(Shown(&form));
    EXPECT_TRUE(IsSet(record.GetInputLoaded));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("General Input Info"));
    EXPECT_TRUE(Radio(0).isChecked());
    EXPECT_FALSE(Box(0).isChecked());
    EXPECT_FALSE(Box(1).isChecked());
    EXPECT_TRUE(Box(2).isChecked());
    EXPECT_FALSE(Box(3).isChecked());
    EXPECT_FALSE(LocStd().isEnabled());
    EXPECT_FALSE(StdVal().isEnabled());
    EXPECT_EQ(Background(StdVal()), QColor(192, 192, 192));
    EXPECT_TRUE(Control<QPushButton>(form, "Run").isHidden());
    // The label text is compared with its trailing spaces, so any change to the padding fails this
    // check.
    EXPECT_EQ(Control<QLabel>(form, "Label2_2").text(), QStringLiteral("Tovak               "));
    EXPECT_EQ(LocStd().count(), 3);
}

// Clicks write the record at once, with no Next. Box 2 starts checked, so clicking it clears
// CompareToPM25.
TEST_F(GetInputTest, OptionsAndStandardBoxesWriteTheRecordAtOnce)
{
    NewScenario();
    Radio(2).click();
    EXPECT_EQ(record.CalcType, "Tovak");
    Radio(1).click();
    EXPECT_EQ(record.CalcType, "NewFumis");
    Box(0).click();
    Box(2).click();
    EXPECT_EQ(record.CompareToTSP, kTrue);
    EXPECT_EQ(record.CompareToPM25, kFalse);
    EXPECT_EQ(record.CompareToPM10, kFalse);
}

TEST_F(GetInputTest, LocalBoxEnablesItsControlsAndAlwaysSelectsPM10)
{
    // A stored pollutant of 3 is set first, to show that checking the box selects PM-10 whatever
    // the record holds.
    record.LocalStdPollutant = 3;
    NewScenario();
    Box(3).click();
    EXPECT_EQ(record.CompareToLocal, kTrue);
    EXPECT_TRUE(LocStd().isEnabled());
    EXPECT_TRUE(StdVal().isEnabled());
    EXPECT_EQ(Background(StdVal()), QColor(Qt::white));
    EXPECT_EQ(LocStd().currentText(), QStringLiteral("PM-10"));
    EXPECT_EQ(record.LocalStdPollutant, 3) << "stored only by Next, Run or unload";

    // Index 0 is chosen before unchecking, to show that unchecking also brings the list back to
    // PM-10. Unchecking greys the value box with (200, 200, 200), while File/New used (192, 192,
    // 192).
    LocStd().setCurrentIndex(0);
    Box(3).click();
    EXPECT_EQ(record.CompareToLocal, kFalse);
    EXPECT_FALSE(StdVal().isEnabled());
    EXPECT_EQ(Background(StdVal()), QColor(200, 200, 200));
    EXPECT_EQ(LocStd().currentText(), QStringLiteral("PM-10"));
}

TEST_F(GetInputTest, LeavingTheLocalValueChecksItAndKeepsTheRecordOnARefusal)
{
    GetInput& form = NewScenario();
    Box(3).click();
    StdVal().setText(QStringLiteral("1000"));
    // ValidateStandardValue stores an accepted value, and 1000 is the upper bound. Each refusal
    // below shows its message, sets help topic 40 and leaves 1000 in the record.
    EXPECT_TRUE(form.ValidateStandardValue());
    EXPECT_EQ(record.LocalStdValue, 1000.0F);
    for (const char* refused : { "1000.5", "-1", "abc" }) {
        SCOPED_TRACE(refused);
        // The topic is cleared before each refusal, so the check proves that this refusal set it.
        record.HelpContextId = 0;
        StdVal().setText(QString::fromLatin1(refused));
        EXPECT_FALSE(form.ValidateStandardValue());
        EXPECT_EQ(record.HelpContextId, 40);
        EXPECT_EQ(record.LocalStdValue, 1000.0F);
    }
    // Messages collect in the modal stub until they are taken, so the three refusals arrive in
    // order in one list.
    EXPECT_EQ(TakeMessages(),
        (std::vector<QString> { QStringLiteral("This value may be too large for a local standard"),
            QStringLiteral("The local standard cannot have a negative value"),
            QStringLiteral("Standard is not a number") }));

    // Next with the refused text shows the message once more and stays; corrected, it goes on.
    Click(form, "Next");
    EXPECT_EQ(TakeMessages(), std::vector<QString> { QStringLiteral("Standard is not a number") });
    EXPECT_TRUE(Shown(&form));
    // The pollutant is stored as the list index plus one: index 2 is stored as 3 here, and index 0
    // is stored as 1 in the unload test.
    StdVal().setText(QStringLiteral("35.5"));
    LocStd().setCurrentIndex(2);
    Click(form, "Next");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(Shown(&form));
    EXPECT_EQ(record.LocalStdValue, 35.5F);
    EXPECT_EQ(record.LocalStdPollutant, 3);
}

TEST_F(GetInputTest, NextOpensTheBurnWindowOfTheTypeAndUnloadsTheOthers)
{
    // Each case picks an option, presses Next, and lists which burn windows must then be unloaded
    // and which must stay loaded.
    struct Case {
        int option;
        InputWindow shown;
        std::vector<InputWindow> unloaded;
        std::vector<InputWindow> kept;
    };
    const Case cases[] = {
        { 0, InputWindow::Classic,
            { InputWindow::New, InputWindow::TovakSite, InputWindow::TovakIgnition }, {} },
        { 1, InputWindow::New,
            { InputWindow::Classic, InputWindow::TovakSite, InputWindow::TovakIgnition }, {} },
        // The Tovak windows follow the new burn window: Next does not open them.
        { 2, InputWindow::New, { InputWindow::Classic },
            { InputWindow::TovakSite, InputWindow::TovakIgnition } },
    };
    LoadProgram();
    // Pairs each burn window with the record flag that its sample form is built with.
    const std::pair<InputWindow, Flag ScenarioRecord::*> burnWindows[]
        = { { InputWindow::Classic, &ScenarioRecord::ClassicFormLoaded },
              { InputWindow::New, &ScenarioRecord::NewFormLoaded },
              { InputWindow::TovakSite, &ScenarioRecord::TovakInputFormLoaded },
              { InputWindow::TovakIgnition, &ScenarioRecord::TovakContFormLoaded } };
    for (const auto& [kind, flag] : burnWindows) {
        // The flag is copied by an init-capture because structured bindings cannot be captured by
        // name before C++20.
        window->RegisterInputWindow(kind, [this, flag = flag](ProgramContext&) {
            return new SampleInputForm(context, flag, refreshes);
        });
    }
    window->FileNew();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        for (const auto& [kind, flag] : burnWindows) {
            window->ShowInputWindow(kind); // every burn window loaded
            window->LoadedInputWindow(kind)->parentWidget()->hide();
        }
        // Reset after loading all four windows, so only the refresh triggered by Next is counted.
        refreshes = 0;
        // ModifyInfo brings back the calculation-type window that the previous case's Next hid.
        window->ModifyInfo();
        GetInput* form = Find<GetInput>();
        ASSERT_TRUE(Shown(form));
        Radio(c.option).click();
        Click(*form, "Next");
        EXPECT_FALSE(Shown(form));
        InputForm* next = window->LoadedInputWindow(c.shown);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Shown(next));
        // The opened window is placed at position (0, 0) within its parent.
        EXPECT_EQ(next->parentWidget()->pos(), QPoint(0, 0));
        EXPECT_EQ(refreshes, 1) << "a loaded burn window is refreshed from the record";
        for (const InputWindow kind : c.unloaded) {
            EXPECT_EQ(window->LoadedInputWindow(kind), nullptr);
        }
        for (const InputWindow kind : c.kept) {
            EXPECT_NE(window->LoadedInputWindow(kind), nullptr);
        }
        // Hidden again so the next case starts with no burn window showing.
        next->parentWidget()->hide();
    }
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(GetInputTest, UnknownCalculationTypeRefusesToFillAndUnloadsWithoutStoring)
{
    GetInput& form = NewScenario();
    // Spying on destroyed shows that the form is really deleted, not only hidden.
    QSignalSpy gone(&form, &QObject::destroyed);
    record.CalcType = "Mystery"; // as a scenario file may bring it
    record.CompareToTSP = kTrue;
    record.CompareToPM25 = kFalse;
    // Refreshing from a record with an unknown CalcType fails the fill. The test expects the error
    // message, help topic 60, LoadFailed set and the window hidden.
    window->ModifyInfo();
    EXPECT_EQ(TakeMessages(), std::vector<QString> { QStringLiteral("Error loading GetInput") });
    EXPECT_EQ(record.HelpContextId, 60);
    EXPECT_TRUE(IsSet(record.LoadFailed));
    EXPECT_FALSE(Shown(&form));
    // Deletion is deferred. Posted deletes are flushed, other pending events are processed, and
    // deletes are flushed again to catch any posted meanwhile. Only then can the destroyed count
    // reach 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gone.count(), 1);
    EXPECT_EQ(window->LoadedInputWindow(InputWindow::CalculationType), nullptr);
    EXPECT_FALSE(IsSet(record.GetInputLoaded));
    // The window never showed this record: its unload leaves it as it was.
    EXPECT_EQ(record.CalcType, "Mystery");
    EXPECT_EQ(record.CompareToTSP, kTrue);
    EXPECT_EQ(record.CompareToPM25, kFalse);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(GetInputTest, RunAfterARunStoresTheChoicesAndRunsAgainUntilModifyInfoHidesIt)
{
    GetInput& form = NewScenario();
    // The first run is started from the receptor window. Once it completes, the calculation-type
    // window shows its Run button.
    window->ModifyReceptors();
    Click(*Find<RecInputForm>(), "Run");
    ASSERT_EQ(recordsRun.size(), 1U);
    QPushButton& run = Control<QPushButton>(form, "Run");
    EXPECT_FALSE(run.isHidden()) << "a finished run shows the Run button";

    // A run hides the input windows, so the subwindow is shown again before new options are
    // chosen.
    form.parentWidget()->show();
    Radio(1).click();
    Box(0).click();
    Click(form, "Run");
    // recordsRun holds a copy for each run, so the second entry shows the choices as they were
    // when Run was pressed.
    ASSERT_EQ(recordsRun.size(), 2U);
    EXPECT_EQ(recordsRun[1].CalcType, "NewFumis");
    EXPECT_EQ(recordsRun[1].CompareToTSP, kTrue);
    EXPECT_FALSE(Shown(&form));

    // A run that ends at its message brings the window back to be corrected.
    failRuns = true;
    form.parentWidget()->show();
    Click(form, "Run");
    EXPECT_EQ(TakeMessages(), std::vector<QString> { QStringLiteral("No input type") });
    EXPECT_TRUE(Shown(&form));

    // ModifyInfo is the step that hides the Run button again.
    window->ModifyInfo();
    EXPECT_TRUE(run.isHidden());
}

TEST_F(GetInputTest, UnloadStoresTheShownChoices)
{
    NewScenario();
    Box(3).click();
    LocStd().setCurrentIndex(0);
    StdVal().setText(QStringLiteral("250"));
    Radio(2).click();
    // Queued answer to the save question that FileClose asks while a scenario is open.
    modal.answers.push_back(Answer::No);
    window->FileClose();
    EXPECT_FALSE(IsSet(record.GetInputLoaded));
    EXPECT_EQ(record.CalcType, "Tovak");
    EXPECT_EQ(record.CompareToLocal, kTrue);
    // Index 0 of the pollutant list is stored as 1.
    EXPECT_EQ(record.LocalStdPollutant, 1);
    EXPECT_EQ(record.LocalStdValue, 250.0F);
}

TEST_F(GetInputTest, RightButtonOpensTheTopicOfTheControl)
{
    GetInput& form = NewScenario();
    const std::pair<const char*, int> controls[]
        = { { "Title", 40 }, { "CalcLabel", 60 }, { "CalcRadio1", 60 }, { "Label2_2", 60 },
              { "StdLabel", 70 }, { "Check1_3", 70 }, { "Label3_0", 70 }, { "Next", 80 } };
    for (const auto& [name, topic] : controls) {
        SCOPED_TRACE(name);
        help.topics.clear();
        // A right click on each control opens only that control's topic. help.topics is cleared
        // first, so the list holds just this click's topic.
        QTest::mouseClick(&Control<QWidget>(form, name), Qt::RightButton);
        EXPECT_EQ(help.topics, std::vector<int> { topic });
    }
    help.topics.clear();
    // A right click on an empty spot of the form opens the window's topic, 40. The left click that
    // follows adds no topic.
    QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(help.topics, std::vector<int> { 40 });
}

} // namespace
} // namespace fumis::ui::testing
