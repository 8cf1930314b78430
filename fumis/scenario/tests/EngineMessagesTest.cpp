#include "scenario/EngineMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace fumis {
namespace {

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(EngineMessagesTest, SuccessHasNoMessage)
{
    EXPECT_FALSE(DescribeEmissionEngineResult(0));
    EXPECT_FALSE(DescribeProductionEngineResult(0));
}

TEST(EngineMessagesTest, FailureNamesTheEngineWhatWentWrongAndTheCode)
{
    struct Case {
        std::optional<std::string> message;
        std::string engine;
        std::string words;
        std::string code;
    };
    const Case cases[] = {
        { DescribeEmissionEngineResult(1), "emission-rate engine", "fumis4.mls", "(code 1)" },
        { DescribeEmissionEngineResult(4), "emission-rate engine", "FMKey.mls", "(code 4)" },
        { DescribeEmissionEngineResult(5), "emission-rate engine", "EFKey.mls", "(code 5)" },
        { DescribeEmissionEngineResult(8), "emission-rate engine", "semis4.mls", "(code 8)" },
        { DescribeEmissionEngineResult(99), "emission-rate engine", "does not explain",
            "(code 99)" },
        { DescribeProductionEngineResult(40), "production engine",
            "could not open its work file driftbox_set.mls", "(code 40)" },
        { DescribeProductionEngineResult(80), "production engine", "driftbox_run.mls",
            "(code 80)" },
        { DescribeProductionEngineResult(90), "production engine", "could not write", "(code 90)" },
        { DescribeProductionEngineResult(-3), "production engine", "does not explain",
            "(code -3)" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.message) << c.code;
        EXPECT_TRUE(Holds(*c.message, c.engine)) << *c.message;
        EXPECT_TRUE(Holds(*c.message, c.words)) << *c.message;
        EXPECT_TRUE(Holds(*c.message, c.code)) << *c.message;
    }
}

} // namespace
} // namespace fumis
