// The weather window: filling from the record, the box checks, the classification switch,
// the unit conversions, the range checks of Next and Run, and unloading.

#include "InputWindowFixture.h"

#include <QTest>

namespace fumis::ui::testing {
namespace {

// Fixture for the weather window. Box and List find the window and the control again on each call,
// so they need the window to be loaded, and a missing control fails the test.
class MetInputFormTest : public InputWindowTest {
protected:
    // Starts a new scenario and then runs Modify/Met, the order that loads the weather window.
    MetInputForm& OpenWeather()
    {
        LoadProgram();
        window->FileNew();
        window->ModifyMet();
        MetInputForm* form = Find<MetInputForm>();
        if (form == nullptr) {
            throw std::runtime_error("no weather window");
        }
        return *form;
    }

    QLineEdit& Box(const char* name) { return Control<QLineEdit>(*Find<MetInputForm>(), name); }
    QComboBox& List(const char* name) { return Control<QComboBox>(*Find<MetInputForm>(), name); }
    // Texts of the minimum, maximum and increment boxes, in that order, matching the fields that
    // the refusal messages for wndspd0 to wndspd2 name.
    std::vector<std::string> Speeds()
    {
        return { Text(Box("wndspd0")), Text(Box("wndspd1")), Text(Box("wndspd2")) };
    }
    // Every item text of a list in list order, so whole classification lists can be compared.
    static std::vector<std::string> Items(const QComboBox& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.count(); ++i) {
            items.push_back(list.itemText(i).toStdString());
        }
        return items;
    }
};

TEST_F(MetInputFormTest, FillsFromTheRecord)
{
    MetInputForm& form = OpenWeather();
    EXPECT_TRUE(Shown(&form));
    EXPECT_TRUE(IsSet(record.MetFormLoaded));
    // The record fills the boxes with minimum 1, maximum 10 and increment 1, in mi/hr.
    EXPECT_EQ(Speeds(), (std::vector<std::string> { "1", "10", "1" }));
    EXPECT_EQ(List("WSUnits").currentText(), QStringLiteral("mi/hr"));
    EXPECT_EQ(List("wnddir0").currentText(), QStringLiteral("N"));
    EXPECT_EQ(List("wnddir1").currentText(), QStringLiteral("NNW"));
    EXPECT_EQ(Items(List("Stability0")),
        (std::vector<std::string> { "Excellent", "Good", "Fair", "Poor" }));
    EXPECT_EQ(List("Stability0").currentText(), QStringLiteral("Excellent"));
    EXPECT_EQ(List("Stability1").currentText(), QStringLiteral("Poor"));
    EXPECT_EQ(List("Stability2").currentText(), QStringLiteral("Dispersion Day"));
    EXPECT_EQ(Text(Box("Mixh")), "1500");
    EXPECT_EQ(List("MixhUnits").currentText(), QStringLiteral("m"));
    EXPECT_EQ(List("Metlim").currentText(), QStringLiteral("Only Valid Combinations"));
    EXPECT_EQ(record.PrevStabilityType, "Dispersion Day");
    QPushButton& run = Control<QPushButton>(form, "Run");
    EXPECT_TRUE(run.isHidden()) << "hidden until a run or a refresh";
    // Speed boxes are right-aligned; the mask ignores the vertical alignment bits.
    EXPECT_EQ(Box("wndspd0").alignment() & Qt::AlignRight, Qt::AlignRight);

    // Modify/Met again refreshes the loaded window from the record and shows Run.
    record.WindSpeedUnits = "m/s";
    // Record speeds are indexed from 1, so WindSpeed[2] fills the maximum box wndspd1.
    record.WindSpeed[2] = 4.5;
    record.WindDirection[1] = 5;
    record.StabilityType = "PG Stability";
    record.Stability[1] = 2;
    record.Stability[2] = 3;
    // Modify/Met on a loaded window refreshes it. Direction 5 shows E, and PG classes 2 and 3 show
    // B and C, each list index being one less than the record value.
    window->ModifyMet();
    EXPECT_FALSE(run.isHidden());
    EXPECT_EQ(Text(Box("wndspd1")), "4.5");
    EXPECT_EQ(List("WSUnits").currentText(), QStringLiteral("m/s"));
    EXPECT_EQ(List("wnddir0").currentText(), QStringLiteral("E"));
    EXPECT_EQ(List("Stability0").currentText(), QStringLiteral("B"));
    EXPECT_EQ(List("Stability1").currentText(), QStringLiteral("C"));
    // Filling with new units also remembers them as the previous units that the next conversion
    // starts from.
    EXPECT_EQ(record.PrevWindSpeedUnits, "m/s");
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(MetInputFormTest, BoxChecksNameTheirFieldAndStoreAtOnce)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message; // "" when accepted
    };
    // Every refusal names its field, sets help topic 300 and leaves the stored speeds and height
    // as they were. An increment or a height of 0 is accepted.
    const Case cases[] = {
        { "wndspd0", "x", "Wind Speed Minimum is not a number" },
        { "wndspd0", "-1", "The Minimum Wind Speed cannot have a negative value" },
        { "wndspd1", "", "Wind Speed Maximum is not a number" },
        { "wndspd1", "-0.5", "The Maximum Wind Speed cannot have a negative value" },
        { "wndspd2", "1..2", "Wind Speed Increment is not a number" },
        { "wndspd2", "-2", "The Wind Speed Increment cannot have a negative value" },
        { "wndspd2", "0", "" },
        { "Mixh", "high", "Mixing Height is not a number" },
        { "Mixh", "-10", "The Mixing Height cannot have a negative value" },
        { "Mixh", "0", "" },
    };
    MetInputForm& form = OpenWeather();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        // A copy of the whole record is taken before each attempt, to show that a refusal stores
        // nothing.
        const ScenarioRecord before = record;
        record.HelpContextId = 0;
        Box(c.box).setText(QString::fromLatin1(c.text));
        const bool accepted = std::string_view(c.message).empty();
        EXPECT_EQ(form.LeaveControl(Box(c.box)), accepted);
        if (accepted) {
            EXPECT_TRUE(TakeMessages().empty());
        } else {
            EXPECT_EQ(TakeMessages(), std::vector<QString> { QString::fromLatin1(c.message) });
            EXPECT_EQ(record.HelpContextId, 300);
            EXPECT_EQ(record.WindSpeed, before.WindSpeed);
            EXPECT_EQ(record.MixingHeight, before.MixingHeight);
        }
        // Resetting the text to 1 is not stored, since no LeaveControl follows. That is why the
        // accepted zeros are still in the record after the loop.
        Box(c.box).setText(QStringLiteral("1"));
    }
    EXPECT_EQ(record.WindSpeed[3], 0.0);
    EXPECT_EQ(record.MixingHeight, 0.0);
}

TEST_F(MetInputFormTest, DirectionBoxesTakeTypedPointsInCapitals)
{
    MetInputForm& form = OpenWeather();
    QComboBox& first = List("wnddir0");
    QComboBox& last = List("wnddir1");
    first.setFocus();
    first.lineEdit()->clear();
    // Typing lower case into the editable list shows the text in capitals.
    QTest::keyClicks(first.lineEdit(), QStringLiteral("nw"));
    EXPECT_EQ(first.currentText(), QStringLiteral("NW"));
    EXPECT_TRUE(form.LeaveControl(first));
    // NW is list index 14 and is stored as 15, the record value being the index plus one.
    EXPECT_EQ(first.currentIndex(), 14);
    EXPECT_EQ(record.WindDirection[1], 15);
    // Text set without typing is also taken: nne is stored as 2.
    last.setEditText(QStringLiteral("nne"));
    EXPECT_TRUE(form.LeaveControl(last));
    EXPECT_EQ(record.WindDirection[2], 2);
    EXPECT_TRUE(TakeMessages().empty());

    // A name the list lacks, empty text and a trailing space are all refused with the same
    // message, and the stored direction stays 2.
    for (const char* refused : { "NORTH", "", "N " }) {
        SCOPED_TRACE(refused);
        last.setEditText(QString::fromLatin1(refused));
        EXPECT_FALSE(form.LeaveControl(last));
        EXPECT_EQ(TakeMessages(),
            std::vector<QString> {
                QStringLiteral("Select from list or type a valid wind direction") });
        EXPECT_EQ(record.WindDirection[2], 2);
    }
    last.setEditText(QStringLiteral("NE"));
    Click(form, "Next"); // "NW" to "NE" is a clockwise range
    EXPECT_TRUE(TakeMessages().empty());
    // Next stores both directions, with NE stored as 3.
    EXPECT_EQ(record.WindDirection[1], 15);
    EXPECT_EQ(record.WindDirection[2], 3);
}

TEST_F(MetInputFormTest, ClassificationSwitchResetsTheRange)
{
    OpenWeather();
    // Index 2 of the dispersion-day list is stored as 4; in this classification, the record value
    // is the index plus two.
    List("Stability0").setCurrentIndex(2);
    EXPECT_EQ(record.Stability[1], 4) << "Fair is class 4";
    // Switching to PG changes both range lists to A to F and resets the range to the whole span,
    // stored as 1 and 6.
    List("Stability2").setCurrentText(QStringLiteral("PG Stability"));
    EXPECT_EQ(
        Items(List("Stability1")), (std::vector<std::string> { "A", "B", "C", "D", "E", "F" }));
    EXPECT_EQ(List("Stability0").currentText(), QStringLiteral("A"));
    EXPECT_EQ(List("Stability1").currentText(), QStringLiteral("F"));
    EXPECT_EQ(record.StabilityType, "PG Stability");
    EXPECT_EQ(record.Stability[1], 1);
    EXPECT_EQ(record.Stability[2], 6);
    // In the PG list, the record value is the index plus one: D at index 3 is stored as 4.
    List("Stability1").setCurrentIndex(3);
    EXPECT_EQ(record.Stability[2], 4) << "D is class 4";

    // Switching back resets the range to Excellent and Poor, stored as 2 and 5.
    List("Stability2").setCurrentText(QStringLiteral("Dispersion Day"));
    EXPECT_EQ(List("Stability0").currentText(), QStringLiteral("Excellent"));
    EXPECT_EQ(List("Stability1").currentText(), QStringLiteral("Poor"));
    EXPECT_EQ(record.PrevStabilityType, "Dispersion Day");
    EXPECT_EQ(record.Stability[1], 2);
    EXPECT_EQ(record.Stability[2], 5);
    EXPECT_TRUE(modal.errorMessages.empty());
}

TEST_F(MetInputFormTest, UnitListsConvertTheShownValuesOnly)
{
    OpenWeather();
    // A unit change rescales the shown texts from the previous unit. 1 and 10 mi/hr become
    // 0.868975825092546 and 8.68975825092546 knots, while the record keeps 10 until the values are
    // stored.
    List("WSUnits").setCurrentText(QStringLiteral("knots"));
    EXPECT_EQ(Speeds(),
        (std::vector<std::string> {
            "0.868975825092546", "8.68975825092546", "0.868975825092546" }));
    EXPECT_EQ(record.WindSpeed[2], 10.0) << "the record takes the values when they are stored";
    EXPECT_EQ(record.PrevWindSpeedUnits, "knots");
    List("WSUnits").setCurrentText(QStringLiteral("mi/hr"));
    // Converting back to mi/hr gives the original texts exactly.
    EXPECT_EQ(Speeds(), (std::vector<std::string> { "1", "10", "1" }));
    List("WSUnits").setCurrentText(QStringLiteral("km/hr"));
    EXPECT_EQ(Speeds(), (std::vector<std::string> { "1.609344", "16.09344", "1.609344" }));

    List("MixhUnits").setCurrentText(QStringLiteral("ft"));
    // 1500 m is shown in feet, while the record still holds 1500.
    EXPECT_EQ(Text(Box("Mixh")), "4921.245");
    EXPECT_EQ(record.MixingHeight, 1500.0);

    // A remembered unit the list does not know converts nothing.
    record.PrevMixingHeightUnits = "yd";
    // With an unknown previous unit, the box keeps its text and the message names the handler. The
    // new unit still becomes the previous one.
    List("MixhUnits").setCurrentText(QStringLiteral("m"));
    EXPECT_EQ(
        TakeMessages(), std::vector<QString> { QStringLiteral("Illegal part of MixhUnits_Click") });
    EXPECT_EQ(Text(Box("Mixh")), "4921.245");
    EXPECT_EQ(record.PrevMixingHeightUnits, "m");
    // The same happens when the remembered speed unit is empty.
    record.PrevWindSpeedUnits = "";
    List("WSUnits").setCurrentText(QStringLiteral("m/s"));
    EXPECT_EQ(
        TakeMessages(), std::vector<QString> { QStringLiteral("Illegal part of WSUnits_Click") });
    EXPECT_EQ(Speeds(), (std::vector<std::string> { "1.609344", "16.09344", "1.609344" }));
}

TEST_F(MetInputFormTest, StoringOneConvertedSpeedStoresTheOthersInTheSameUnit)
{
    MetInputForm& form = OpenWeather();
    List("WSUnits").setCurrentText(QStringLiteral("km/hr"));
    // After the switch to km/hr, the boxes show 1.609344, 16.09344 and 1.609344. Storing the
    // minimum as 2 also stores the other two and the unit, all in km/hr.
    Box("wndspd0").setText(QStringLiteral("2"));
    ASSERT_TRUE(form.LeaveControl(Box("wndspd0")));
    EXPECT_EQ(record.WindSpeedUnits, "km/hr");
    EXPECT_EQ(record.WindSpeed[1], 2.0);
    EXPECT_EQ(record.WindSpeed[2], 16.09344);
    EXPECT_EQ(record.WindSpeed[3], 1.609344);
}

TEST_F(MetInputFormTest, NextChecksTheRangesAndOpensTheReceptorWindow)
{
    struct Case {
        const char* minimum;
        const char* maximum;
        int leastStable; // positions in the dispersion-day list
        int mostStable;
        const char* message;
    };
    // A minimum above the maximum is refused and equal speeds pass. Stability positions 3 and 1
    // are refused, while equal positions 2 and 2 pass and are stored as class 4.
    const Case cases[] = {
        { "6", "5", 0, 3, "Maximum wind speed must be greater than Minimum" },
        { "5", "5", 3, 1, "Maximum stability must be more stable than Minimum" },
        { "5", "5", 2, 2, "" },
    };
    MetInputForm& form = OpenWeather();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Box("wndspd0").setText(QString::fromLatin1(c.minimum));
        Box("wndspd1").setText(QString::fromLatin1(c.maximum));
        List("Stability0").setCurrentIndex(c.leastStable);
        List("Stability1").setCurrentIndex(c.mostStable);
        // Metlim index 1 is stored as MetLimitation 1.
        List("Metlim").setCurrentIndex(1);
        Click(form, "Next");
        const bool passes = std::string_view(c.message).empty();
        // A refused case keeps the window shown; the passing last case hides it and opens the
        // receptor window.
        EXPECT_EQ(Shown(&form), !passes);
        if (!passes) {
            EXPECT_EQ(TakeMessages(), std::vector<QString> { QString::fromLatin1(c.message) });
            EXPECT_EQ(record.HelpContextId, 300);
        }
    }
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_EQ(record.WindSpeed[1], 5.0);
    EXPECT_EQ(record.Stability[1], 4);
    EXPECT_EQ(record.Stability[2], 4);
    EXPECT_EQ(record.MetLimitation, 1);
    RecInputForm* receptors = Find<RecInputForm>();
    ASSERT_NE(receptors, nullptr);
    EXPECT_TRUE(Shown(receptors));
    EXPECT_EQ(receptors->parentWidget()->pos(), QPoint(0, 0));
}

TEST_F(MetInputFormTest, RunStoresAndRunsOrStaysAtARangeError)
{
    MetInputForm& form = OpenWeather();
    // A minimum of 20 against the filled maximum of 10 fails the range check.
    Box("wndspd0").setText(QStringLiteral("20"));
    Click(form, "Run");
    EXPECT_EQ(TakeMessages(),
        std::vector<QString> { QStringLiteral("Maximum wind speed must be greater than Minimum") });
    EXPECT_TRUE(recordsRun.empty());
    EXPECT_TRUE(Shown(&form));
    EXPECT_EQ(record.WindSpeed[1], 20.0) << "values up to the failing check are stored";

    Box("wndspd0").setText(QStringLiteral("3"));
    Box("Mixh").setText(QStringLiteral("800"));
    Click(form, "Run");
    // With the range corrected, Run stores the boxes and starts one run with them. The window is
    // hidden and keeps its Run button shown.
    ASSERT_EQ(recordsRun.size(), 1U);
    EXPECT_EQ(recordsRun[0].WindSpeed[1], 3.0);
    EXPECT_EQ(recordsRun[0].MixingHeight, 800.0);
    EXPECT_FALSE(Shown(&form));
    EXPECT_FALSE(Control<QPushButton>(form, "Run").isHidden());
}

TEST_F(MetInputFormTest, UnloadStoresWithoutTheRangeChecks)
{
    OpenWeather();
    // Unload stores the speed box even though the height box holds no number, and it shows no
    // message.
    Box("wndspd0").setText(QStringLiteral("12"));
    Box("Mixh").setText(QStringLiteral("not yet"));
    List("MixhUnits").setCurrentText(QStringLiteral("ft"));
    modal.answers.push_back(Answer::No);
    window->FileClose();
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_FALSE(IsSet(record.MetFormLoaded));
    EXPECT_EQ(record.WindSpeed[1], 12.0);
    // A box without a number keeps the record's value, and with it its unit.
    EXPECT_EQ(record.MixingHeight, 1500.0);
    EXPECT_EQ(record.MixingHeightUnits, "m");
}

TEST_F(MetInputFormTest, RightButtonOpensTheTopicOfTheControl)
{
    MetInputForm& form = OpenWeather();
    const std::pair<const char*, int> controls[] = { { "Title", 300 }, { "Label1_0", 301 },
        { "Label1_1", 302 }, { "Label1_2", 303 }, { "Label1_3", 304 }, { "Label1_4", 301 },
        { "Label1_5", 305 }, { "Label2_2", 302 }, { "Next", 311 }, { "Run", 90 } };
    for (const auto& [name, topic] : controls) {
        SCOPED_TRACE(name);
        help.topics.clear();
        QTest::mouseClick(&Control<QWidget>(form, name), Qt::RightButton);
        EXPECT_EQ(help.topics, std::vector<int> { topic });
    }
}

} // namespace
} // namespace fumis::ui::testing

namespace fumis::ui::testing {
namespace {

TEST_F(MetInputFormTest, LeavingARefusedBoxShowsOneMessageAndTakesTheFocusBack)
{
    MetInputForm& form = OpenWeather();
    // Focus moves only in an active window, so the main window is activated and awaited before any
    // focus change.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit& minimum = Box("wndspd0");
    minimum.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return minimum.hasFocus(); }));
    minimum.setText(QStringLiteral("x"));
    Box("wndspd1").setFocus();
    // Leaving the refused box pulls the focus back to it and shows its message once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return minimum.hasFocus(); }));
    EXPECT_EQ(TakeMessages(),
        std::vector<QString> { QStringLiteral("Wind Speed Minimum is not a number") });

    // Next pressed with the box still refused: no second message, and the window stays.
    Click(form, "Next");
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_TRUE(Shown(&form));
    minimum.setText(QStringLiteral("2"));
    Box("wndspd1").setFocus();
    // A short wait lets any pending focus change arrive before the check that an accepted value
    // lets the focus move on.
    QTest::qWait(10);
    EXPECT_TRUE(Box("wndspd1").hasFocus());
    EXPECT_TRUE(modal.errorMessages.empty());
    // The accepted value is stored as the minimum speed.
    EXPECT_EQ(record.WindSpeed[1], 2.0);
}

} // namespace
} // namespace fumis::ui::testing
