#include "ui/NumberEntry.h"

#include <gtest/gtest.h>

namespace fumis::ui {
namespace {

struct Case {
    const char* text;
    bool allowNegative;
    std::optional<double> value;
    const char* message;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class NumberEntryCheck : public testing::TestWithParam<Case> { };

TEST_P(NumberEntryCheck, AcceptsNumbersAndNamesTheFieldOtherwise)
{
    const Case& c = GetParam();
    const NumberEntry entry = CheckNumberEntry(
        QString::fromLatin1(c.text), QStringLiteral("Fuel Loading"), c.allowNegative);
    EXPECT_EQ(entry.value, c.value);
    EXPECT_EQ(entry.message.toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberEntryCheck,
    testing::Values(Case { "2.75", false, 2.75, "" }, Case { "0", false, 0.0, "" },
        Case { " 1E3 ", false, 1000.0, "" }, Case { ".5", false, 0.5, "" },
        Case { "abc", false, std::nullopt, "Fuel Loading is not a number" },
        Case { "", false, std::nullopt, "Fuel Loading is not a number" },
        Case { "1,5", false, std::nullopt, "Fuel Loading is not a number" },
        Case { "-1", false, std::nullopt, "The Fuel Loading cannot have a negative value" },
        Case { "-1", true, -1.0, "" }));

} // namespace
} // namespace fumis::ui
