#include "enginecommon/SummaryNumber.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    float value;
    const char* text;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.text;
}

class SummaryNumberForm : public testing::TestWithParam<Case> { };

TEST_P(SummaryNumberForm, WritesNineSignificantDigits)
{
    EXPECT_EQ(enginecommon::FormatSummaryNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(EdgeValues, SummaryNumberForm,
    testing::Values(Case { 0.0f, "0.00000000E+00" }, Case { 0.05f, "5.00000007E-02" },
        Case { 2.5f, "2.50000000" }, Case { 1.5f, "1.50000000" }, Case { 0.5f, "0.500000000" },
        Case { 123.456f, "123.456001" }, Case { -2.25f, "-2.25000000" },
        Case { 0.0123456791f, "1.23456791E-02" }, Case { 100205280.0f, "100205280." },
        Case { 1e9f, "1.00000000E+09" }, Case { 60.0f, "60.0000000" },
        Case { 4315.27246f, "4315.27246" }, Case { 0.1f, "0.100000001" },
        Case { -0.05f, "-5.00000007E-02" }));

TEST(SummaryLine, HasLeadingBlankAndTwoBlanksAfterEquals)
{
    EXPECT_EQ(enginecommon::SummaryLine("BTFC", 4315.27246f), " BTFC =  4315.27246");
}

} // namespace
