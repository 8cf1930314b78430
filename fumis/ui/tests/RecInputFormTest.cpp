// The receptor window: filling, the box checks, the distance units, Add, Change, Remove, None
// and Run.

#include "InputWindowFixture.h"

#include <QTest>

namespace fumis::ui::testing {
namespace {

class RecInputFormTest : public InputWindowTest {
protected:
    RecInputForm& OpenReceptors()
    {
        LoadProgram();
        window->FileNew();
        window->ModifyReceptors();
        RecInputForm* form = Find<RecInputForm>();
        if (form == nullptr) {
            throw std::runtime_error("no receptor window");
        }
        return *form;
    }

    QComboBox& Names() { return Control<QComboBox>(*Find<RecInputForm>(), "RecNameList"); }
    QLineEdit& Dist() { return Control<QLineEdit>(*Find<RecInputForm>(), "Dist"); }
    QComboBox& Units() { return Control<QComboBox>(*Find<RecInputForm>(), "DistUnits"); }
    QComboBox& Direc() { return Control<QComboBox>(*Find<RecInputForm>(), "Direc"); }

    // Enters a receptor in the boxes and adds it.
    void Add(const char* name, const char* distance, const char* unit, const char* direction)
    {
        Names().setEditText(QString::fromLatin1(name));
        Units().setCurrentText(QString::fromLatin1(unit));
        Dist().setText(QString::fromLatin1(distance));
        Direc().setEditText(QString::fromLatin1(direction));
        Click(*Find<RecInputForm>(), "AddBtn");
    }

    std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < Names().count(); ++i) {
            names.push_back(Names().itemText(i).toStdString());
        }
        return names;
    }

    std::vector<std::string> RecordNames() const
    {
        std::vector<std::string> names;
        for (int i = 1; i <= record.ReceptorCount; ++i) {
            names.push_back(record.ReceptorName[static_cast<std::size_t>(i)]);
        }
        return names;
    }
};

TEST_F(RecInputFormTest, WithoutReceptorsShowsTheDefaults)
{
    RecInputForm& form = OpenReceptors();
    EXPECT_TRUE(Shown(&form));
    EXPECT_TRUE(IsSet(record.RecFormLoaded));
    EXPECT_EQ(Names().count(), 0);
    EXPECT_EQ(Names().currentText(), QStringLiteral("Rec #1"));
    EXPECT_EQ(Text(Dist()), "5");
    EXPECT_EQ(Units().currentText(), QStringLiteral("mi"));
    EXPECT_EQ(Direc().currentText(), QStringLiteral("N"));
    EXPECT_EQ(record.SelectedReceptorIndex, "-1");
    EXPECT_EQ(record.PrevReceptorDistanceUnits, "mi");
}

TEST_F(RecInputFormTest, AddAppendsReceptorsUpToTenAndProposesTheNextName)
{
    OpenReceptors();
    Add("School", "2.5", "km", "SSE");
    EXPECT_EQ(record.ReceptorCount, 1);
    EXPECT_EQ(record.ReceptorName[1], "School");
    EXPECT_EQ(record.ReceptorDistance[1], 2.5);
    EXPECT_EQ(record.ReceptorDistanceUnits[1], "km");
    EXPECT_EQ(record.ReceptorDirection[1], 8);
    EXPECT_EQ(Names().currentText(), QStringLiteral("Rec # 2"));
    EXPECT_EQ(record.SelectedReceptorIndex, "-1") << "Add does not change the current receptor";
    for (int i = 2; i <= 10; ++i) {
        Click(*Find<RecInputForm>(), "AddBtn"); // the proposed name, duplicates allowed
    }
    EXPECT_EQ(record.ReceptorCount, 10);
    EXPECT_EQ(record.ReceptorName[10], "Rec # 10");
    EXPECT_TRUE(modal.errorMessages.empty());
    Click(*Find<RecInputForm>(), "AddBtn");
    EXPECT_EQ(TakeMessages(),
        std::vector<QString> {
            QStringLiteral("You have already entered the maximum of 10 receptors.") });
    EXPECT_EQ(record.ReceptorCount, 10);
    EXPECT_EQ(Names().count(), 10);
}

TEST_F(RecInputFormTest, BoxChecksRefuseBadEntriesAndAddNothing)
{
    struct Case {
        const char* name;
        const char* distance;
        const char* direction;
        const char* message; // "" when accepted
    };
    const Case cases[] = {
        { "ABCDEFGHIJK", "1", "N", "Receptor name can only be 10 characters" },
        { "Farm", "far", "N", "Receptor Distance is not a number" },
        { "Farm", "-3", "N", "The Receptor Distance cannot have a negative value" },
        { "Farm", "1", "North", "Select from list or type a valid fire to receptor direction" },
        { "ABCDEFGHIJ", "0", "sse", "" },
    };
    OpenReceptors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        record.HelpContextId = 0;
        Add(c.name, c.distance, "mi", c.direction);
        if (std::string_view(c.message).empty()) {
            EXPECT_TRUE(TakeMessages().empty());
            EXPECT_EQ(record.ReceptorCount, 1);
        } else {
            EXPECT_EQ(TakeMessages(), std::vector<QString> { QString::fromLatin1(c.message) });
            EXPECT_EQ(record.HelpContextId, 400);
            EXPECT_EQ(record.ReceptorCount, 0);
            EXPECT_EQ(Names().count(), 0);
        }
    }
    EXPECT_EQ(record.ReceptorName[1], "ABCDEFGHIJ");
    EXPECT_EQ(record.ReceptorDirection[1], 8) << "typed sse is SSE";
    EXPECT_EQ(record.ReceptorDistance[1], 0.0);
}

TEST_F(RecInputFormTest, DistanceUnitsConvertTheBoxAndNotTheRecord)
{
    OpenReceptors();
    Units().setCurrentText(QStringLiteral("km"));
    EXPECT_EQ(Text(Dist()), "8.06451612903226");
    Units().setCurrentText(QStringLiteral("mi"));
    EXPECT_EQ(Text(Dist()), "5");
    EXPECT_EQ(record.ReceptorCount, 0);
    record.PrevReceptorDistanceUnits = "ft";
    Units().setCurrentText(QStringLiteral("km"));
    EXPECT_EQ(
        TakeMessages(), std::vector<QString> { QStringLiteral("Illegal part of DistUnits_Click") });
    EXPECT_EQ(Text(Dist()), "5");
    EXPECT_EQ(record.PrevReceptorDistanceUnits, "km");
}

TEST_F(RecInputFormTest, PickingANameShowsItsReceptorAndChangeEditsItInPlace)
{
    RecInputForm& form = OpenReceptors();
    Click(form, "ChangeBtn");
    EXPECT_EQ(TakeMessages(),
        std::vector<QString> { QStringLiteral(
            "You must add a new receptor or select an old receptor name to change it.") });
    EXPECT_EQ(record.HelpContextId, 405);

    Add("One", "1", "mi", "N");
    Add("Two", "2", "km", "E");
    Add("Three", "3", "mi", "S");
    form.PickReceptor(1);
    EXPECT_EQ(Names().currentText(), QStringLiteral("Two"));
    EXPECT_EQ(Text(Dist()), "2");
    EXPECT_EQ(Units().currentText(), QStringLiteral("km"));
    EXPECT_EQ(Direc().currentText(), QStringLiteral("E"));
    EXPECT_EQ(record.SelectedReceptorIndex, "2");
    EXPECT_EQ(record.SelectedReceptorName, "Two");
    EXPECT_EQ(record.PrevReceptorDistanceUnits, "km");

    Names().setEditText(QStringLiteral("Second"));
    Dist().setText(QStringLiteral("2.25"));
    Click(form, "ChangeBtn");
    EXPECT_TRUE(modal.errorMessages.empty());
    EXPECT_EQ(ListedNames(), (std::vector<std::string> { "One", "Second", "Three" }));
    EXPECT_EQ(RecordNames(), ListedNames());
    EXPECT_EQ(record.ReceptorDistance[2], 2.25);
    EXPECT_EQ(record.ReceptorDistanceUnits[2], "km");
    EXPECT_EQ(record.ReceptorDistance[3], 3.0);
}

TEST_F(RecInputFormTest, RemoveTakesOutThePickedReceptorAndKeepsTheOrder)
{
    RecInputForm& form = OpenReceptors();
    Click(form, "RemoveBtn");
    EXPECT_EQ(TakeMessages(),
        std::vector<QString> { QStringLiteral("You have already removed all the receptors.") });
    Add("One", "1", "mi", "N");
    Add("Two", "2", "km", "E");
    Add("Three", "3", "mi", "S");
    // Right after Add the box holds the proposed name: no receptor is picked.
    Click(form, "RemoveBtn");
    ASSERT_EQ(TakeMessages().size(), 1U);
    EXPECT_EQ(record.ReceptorCount, 3);

    form.PickReceptor(1);
    Click(form, "RemoveBtn");
    EXPECT_EQ(ListedNames(), (std::vector<std::string> { "One", "Three" }));
    EXPECT_EQ(RecordNames(), ListedNames());
    EXPECT_EQ(record.ReceptorDistance[2], 3.0);
    EXPECT_EQ(record.ReceptorDirection[2], 9);
    EXPECT_EQ(record.ReceptorDistanceUnits[2], "mi");
    EXPECT_EQ(record.SelectedReceptorIndex, "2") << "the receptor that took its place is current";
    EXPECT_EQ(Names().currentText(), QStringLiteral("Three"));

    Click(form, "RemoveBtn"); // the last one: the new last one is current
    EXPECT_EQ(ListedNames(), std::vector<std::string> { "One" });
    EXPECT_EQ(record.SelectedReceptorIndex, "1");
    EXPECT_EQ(Text(Dist()), "1");
    Click(form, "RemoveBtn");
    EXPECT_EQ(record.ReceptorCount, 0);
    EXPECT_EQ(record.SelectedReceptorIndex, "-1");
    Click(form, "ChangeBtn");
    EXPECT_EQ(TakeMessages().size(), 1U) << "nothing left to change";
}

TEST_F(RecInputFormTest, FillingShowsTheLastReceptorAndUnloadTakesTheListedNames)
{
    LoadProgram(); // the defaults: no receptors
    record.ReceptorCount = 2;
    record.ReceptorName[1] = "Ridge";
    record.ReceptorName[2] = "Town";
    record.ReceptorDistance[2] = 12.5;
    record.ReceptorDistanceUnits[2] = "km";
    record.ReceptorDirection[2] = 16;
    window->ModifyReceptors();
    EXPECT_EQ(ListedNames(), (std::vector<std::string> { "Ridge", "Town" }));
    EXPECT_EQ(Names().currentText(), QStringLiteral("Town"));
    EXPECT_EQ(Text(Dist()), "12.5");
    EXPECT_EQ(Units().currentText(), QStringLiteral("km"));
    EXPECT_EQ(Direc().currentText(), QStringLiteral("NNW"));
    EXPECT_EQ(record.SelectedReceptorIndex, "2");

    Names().setItemText(0, QStringLiteral("Summit"));
    window->CloseAllWindows();
    EXPECT_FALSE(IsSet(record.RecFormLoaded));
    EXPECT_EQ(record.ReceptorName[1], "Summit");
}

TEST_F(RecInputFormTest, RunAndNoneStartTheRun)
{
    RecInputForm& form = OpenReceptors();
    Add("One", "1", "mi", "N");
    Add("Two", "2", "mi", "NE");
    Add("Three", "3", "mi", "E");
    Click(form, "Run");
    ASSERT_EQ(recordsRun.size(), 1U);
    EXPECT_EQ(recordsRun[0].ReceptorCount, 3);
    EXPECT_FALSE(Shown(&form));

    window->ModifyReceptors();
    EXPECT_EQ(record.SelectedReceptorIndex, "3");
    Click(form, "NoneBtn");
    ASSERT_EQ(recordsRun.size(), 2U);
    EXPECT_EQ(recordsRun[1].ReceptorCount, 0);
    EXPECT_EQ(Names().count(), 0);
    EXPECT_FALSE(Shown(&form));

    // The count check of Run guards a list and a count that disagree.
    window->ModifyReceptors();
    record.ReceptorCount = 1;
    Click(form, "Run");
    EXPECT_EQ(
        TakeMessages(), std::vector<QString> { QStringLiteral("Error saving number of recptors") });
    EXPECT_EQ(recordsRun.size(), 2U);
    EXPECT_TRUE(Shown(&form));
}

TEST_F(RecInputFormTest, RightButtonOpensTheTopicOfTheControl)
{
    RecInputForm& form = OpenReceptors();
    const std::pair<const char*, int> controls[] = { { "Title", 400 }, { "NameLabel1", 402 },
        { "NameLabel2", 403 }, { "NameLabel3", 401 }, { "NameLabel4", 401 }, { "AddBtn", 404 },
        { "ChangeBtn", 405 }, { "NoneBtn", 406 }, { "RemoveBtn", 407 }, { "Run", 90 } };
    for (const auto& [name, topic] : controls) {
        SCOPED_TRACE(name);
        help.topics.clear();
        QTest::mouseClick(&Control<QWidget>(form, name), Qt::RightButton);
        EXPECT_EQ(help.topics, std::vector<int> { topic });
    }
}

} // namespace
} // namespace fumis::ui::testing
