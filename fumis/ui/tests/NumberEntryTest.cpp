#include "ui/NumberEntry.h"

#include <gtest/gtest.h>

namespace fumis::ui {
namespace {

struct Case {
    const char* text;
    ScenarioNumber field;
    const char* units;
    std::optional<double> value;
    const char* message;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << "\" " << c.units;
}

class NumberBoxCheck : public testing::TestWithParam<Case> { };

// A box reads its text as a number (a point always) and then applies the field's rules, with
// the limits in the unit shown beside the box.
TEST_P(NumberBoxCheck, AcceptsTheFieldsValuesAndNamesTheFieldOtherwise)
{
    const Case& c = GetParam();
    const NumberEntry entry
        = CheckFieldEntry(QString::fromLatin1(c.text), c.field, QString::fromLatin1(c.units));
    EXPECT_EQ(entry.value, c.value);
    EXPECT_EQ(entry.message.toStdString(), c.message);
}

using F = ScenarioNumber;
INSTANTIATE_TEST_SUITE_P(Texts, NumberBoxCheck,
    testing::Values(Case { "2.75", F::Loading, "T/A", 2.75, "" },
        Case { "0", F::Loading, "T/A", 0.0, "" }, Case { " 1E3 ", F::Loading, "kg/ha", 1000.0, "" },
        Case { ".5", F::Loading, "T/A", 0.5, "" },
        Case { "abc", F::Loading, "T/A", std::nullopt, "Fuel Loading is not a number" },
        Case { "", F::Loading, "T/A", std::nullopt, "Fuel Loading is not a number" },
        Case { "1,5", F::Loading, "T/A", std::nullopt, "Fuel Loading is not a number" },
        Case { "-1", F::Loading, "T/A", std::nullopt,
            "The Fuel Loading cannot have a negative value" },
        Case { "2000", F::Loading, "T/A", std::nullopt,
            "The Fuel Loading cannot be greater than 1000 T/A" },
        Case {
            "0", F::Duration, "Hr", std::nullopt, "The Burn Duration must be greater than zero" },
        Case { "0", F::MixingHeight, "m", 0.0, "" },
        Case { "161", F::ReceptorDistance, "km", std::nullopt,
            "The Receptor Distance cannot be greater than 160.9 km" },
        Case { "-1", F::LocalStandard, "", std::nullopt,
            "The local standard cannot have a negative value" }));

TEST(NumberText, ReadsAnySignWithAPointOnly)
{
    EXPECT_EQ(ParseNumberText(QStringLiteral("-1.5")), -1.5);
    EXPECT_EQ(ParseNumberText(QStringLiteral("1,5")), std::nullopt);
    EXPECT_EQ(ParseNumberText(QStringLiteral("1\u00002")), std::nullopt);
}

} // namespace
} // namespace fumis::ui
