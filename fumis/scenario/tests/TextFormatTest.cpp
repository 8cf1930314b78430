#include "scenario/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace fumis {
namespace {

struct GeneralCase {
    double value;
    int digits;
    const char* expected;
};

TEST(GeneralDecimalForm, ShortestTextWithinTheSignificantDigits)
{
    const GeneralCase cases[] = {
        { 2.75, 15, "2.75" },
        { 1500, 15, "1500" },
        { 45.78, 15, "45.78" },
        { 0.5, 15, "0.5" },
        { 0.0, 15, "0" },
        { -0.0, 15, "0" },
        { -2.5, 15, "-2.5" },
        { 0.1 + 0.2, 15, "0.3" },
        { 1.0 / 3.0, 15, "0.333333333333333" },
        { 100.0 / 25.4, 15, "3.93700787401575" },
        { 2.0 / 3.0, 15, "0.666666666666667" },
        { 123456789012345.0, 15, "123456789012345" },
        { 999999999999999.0, 15, "999999999999999" },
        // Exponent form below 1E-04 and from 1E+15 on, decided on the rounded value.
        { 0.0001, 15, "0.0001" },
        { 0.00012345, 15, "0.00012345" },
        { 1e-5, 15, "1E-05" },
        { 0.000099999, 15, "9.9999E-05" },
        { -1.5e-7, 15, "-1.5E-07" },
        { 1e15, 15, "1E+15" },
        { 1.5e15, 15, "1.5E+15" },
        { 9.9999999999999999e14, 15, "1E+15" },
        { 1e100, 15, "1E+100" },
        { 1.25e-100, 15, "1.25E-100" },
        // Seven digits for single-precision fields.
        { static_cast<double>(0.1f), 7, "0.1" },
        { static_cast<double>(0.1f), 15, "0.100000001490116" },
        { 3.14159265, 7, "3.141593" },
        { 123456789.0, 7, "123456800" },
        { 99999995.0, 7, "100000000" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, c.digits), c.expected) << c.value << " at " << c.digits;
    }
}

TEST(GeneralDecimalForm, SinglePrecisionFieldsUseSevenDigits)
{
    EXPECT_EQ(FormatGeneralSingle(100.0f), "100");
    EXPECT_EQ(FormatGeneralSingle(0.1f), "0.1");
    EXPECT_EQ(FormatGeneralSingle(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(FormatGeneralSingle(35.2f), "35.2");
    EXPECT_EQ(FormatGeneralSingle(1e-5f), "1E-05");
}

TEST(GeneralDecimalForm, NonFiniteValuesAreNamed)
{
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::infinity()), "-Inf");
}

TEST(Flags, AreTrueOrFalse)
{
    EXPECT_EQ(FormatFlag(-1), "True");
    EXPECT_EQ(FormatFlag(1), "True");
    EXPECT_EQ(FormatFlag(0), "False");
}

struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
};

TEST(NumberMask, FormatsAsAUserReadingDecimalsExpects)
{
    const MaskCase cases[] = {
        // Half away from zero on the 15-digit decimal form, not on the binary value.
        { 2.675, "0.00", "2.68" },
        { 0.125, "0.00", "0.13" },
        { 1.005, "0.00", "1.01" },
        { -2.675, "0.00", "-2.68" },
        { 2.5, "0", "3" },
        { -2.5, "0", "-3" },
        { 4315.5, "#######0.", "4316." },
        // Leading '#' never changes the text.
        { 1.925, "#######0.000", "1.925" },
        { 1.925, "######0.000", "1.925" },
        { 1.925, "#########0.000", "1.925" },
        // A mask ending in a point.
        { 6300, "#####0.", "6300." },
        { 30, "###0.", "30." },
        { 0, "###0.", "0." },
        { 0.4, "###0.", "0." },
        // One to three decimals without a forced integer digit.
        { 0.5, "########.0##", ".5" },
        { 1500, "########.0##", "1500.0" },
        { 1.2, "########.0##", "1.2" },
        { 1.23456, "########.0##", "1.235" },
        { 1.0005, "########.0##", "1.001" },
        { 0, "########.0##", ".0" },
        { -0.25, "########.0##", "-.25" },
        // Zero and values that round to zero.
        { 0, "#######0.000", "0.000" },
        { 1e-20, "#######0.000", "0.000" },
        { -0.001, "0.00", "0.00" },
        { 0.0004999, "0.000", "0.000" },
        { 0.0005, "0.000", "0.001" },
        // Carries through every digit.
        { 9.9996, "#0.000", "10.000" },
        { 0.9996, "###0.", "1." },
        { 99.96, "###0.0", "100.0" },
        // Report masks on typical values.
        { 45.78, "###0.0", "45.8" },
        { 1500, "####0.0", "1500.0" },
        { 60, "#0.00", "60.00" },
        { 0.05, "####0.00", "0.05" },
        { 8.04672, "####0.00", "8.05" },
        { 1e20, "#######0.000", "100000000000000000000.000" },
        { 123456789.123456789, "0.000", "123456789.123" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMask(c.value, c.mask), c.expected) << c.value << " under " << c.mask;
    }
}

TEST(NumberMask, NamedMasksAreTheReportForms)
{
    EXPECT_EQ(FormatMask(1500.0, masks::kVolume), "1500.0");
    EXPECT_EQ(FormatMask(0.5, masks::kVolume), ".5");
    EXPECT_EQ(FormatMask(1500.0, masks::kFixed3), "1500.000");
    EXPECT_EQ(FormatMask(6300.0, masks::kHeatContent), "6300.");
    EXPECT_EQ(FormatMask(0.6, masks::kRiseFraction), "0.60");
}

TEST(NumberMask, RefusesAMalformedMask)
{
    EXPECT_THROW((void)FormatMask(1.0, "0.0.0"), std::invalid_argument);
    EXPECT_THROW((void)FormatMask(1.0, "#,##0.00"), std::invalid_argument);
    EXPECT_THROW((void)FormatMask(1.0, "0.#0"), std::invalid_argument);
}

struct LeadingCase {
    const char* text;
    double expected;
    bool hasNumber;
};

TEST(LeadingNumberRule, SkipsBlanksAndStopsAtTheFirstForeignCharacter)
{
    const LeadingCase cases[] = {
        { " 0.25", 0.25, true },
        { " .125", 0.125, true },
        { "12.5", 12.5, true },
        { "1 2.5", 12.5, true },
        { "\t 7\t", 7, true },
        { "-3.5x", -3.5, true },
        { "1.5E3", 1500, true },
        { "1.5D2", 150, true },
        { "2E", 2, true },
        { "1.2.3", 1.2, true },
        { "0", 0, true },
        { "abc", 0, false },
        { "", 0, false },
        { ".", 0, false },
        { "- 4", -4, true },
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(HasLeadingNumber(c.text), c.hasNumber) << '"' << c.text << '"';
    }
    EXPECT_TRUE(std::isinf(LeadingNumber("1E999")));
    EXPECT_EQ(LeadingNumber("1E-999"), 0.0);
}

TEST(StrictDecimalParse, AcceptsOnlyAWholeDecimalNumber)
{
    const std::pair<const char*, double> good[] = { { "2.75", 2.75 }, { " 1500 ", 1500 },
        { "1E-05", 1e-5 }, { "1.5e+15", 1.5e15 }, { "-.5", -0.5 }, { "+3", 3 }, { "7.", 7 } };
    for (const auto& [text, value] : good) {
        ASSERT_TRUE(ParseDecimal(text).has_value()) << text;
        EXPECT_DOUBLE_EQ(*ParseDecimal(text), value) << text;
    }
    for (const char* bad : { "", " ", "abc", "1,5", "1.5x", "inf", "nan", "1e", ".", "0x10",
             "1 000", "--1", "True" }) {
        EXPECT_FALSE(ParseDecimal(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(StrictDecimalParse, ReadsBackEveryGeneralForm)
{
    for (double value : { 2.75, 1.0 / 3.0, 1e-5, 1.5e15, -123.456, 100.0 / 25.4, 6.02214076e23 }) {
        const std::string text = FormatGeneral(value);
        ASSERT_TRUE(ParseDecimal(text).has_value()) << text;
        EXPECT_EQ(FormatGeneral(*ParseDecimal(text)), text);
    }
}

} // namespace
} // namespace fumis
