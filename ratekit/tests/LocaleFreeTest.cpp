// The engine reads and writes numbers with a point whatever locale the program runs under.
#include "CommaDecimalLocale.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ratekit::testing {
namespace {

using LocaleFreeTest = FreshEngine;

TEST_F(LocaleFreeTest, ACommaDecimalLocaleChangesNoByteOfTheSummary)
{
    folder.Write("fumis4.mls", kDefaultClassicInput);
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    const std::string pointSummary = folder.Read("semis4.mls");
    ASSERT_NE(pointSummary.find(" rise =  60.0000000\r\n"), std::string::npos) << pointSummary;

    const testsupport::CommaDecimalLocale locale;
    if (!locale.Active()) {
        GTEST_SKIP() << "locale " << testsupport::CommaDecimalLocale::kName << " is missing";
    }
    // Input values with decimals ("FLOAD = 2.75") read as in the C locale, and every number
    // is written with a point.
    engineState() = EngineState {};
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_EQ(folder.Read("semis4.mls"), pointSummary);
}

} // namespace
} // namespace ratekit::testing
