// The engines' shared boundary: the entry guard and the numeric policy.

#include "enginecommon/EntryGuard.h"
#include "enginecommon/NumericPolicy.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace {

constexpr int kFailure = 90;

TEST(EntryGuard, AnythingThrownBecomesTheFailureCode)
{
    EXPECT_EQ(enginecommon::ReturnCodeCatchingAll(kFailure, [] { return 0; }), 0);
    EXPECT_EQ(enginecommon::ReturnCodeCatchingAll(kFailure, [] { return 40; }), 40);
    EXPECT_EQ(enginecommon::ReturnCodeCatchingAll(kFailure,
                  []() -> int { throw std::out_of_range("position 20 of a 20-character text"); }),
        kFailure);
    EXPECT_EQ(
        enginecommon::ReturnCodeCatchingAll(kFailure, []() -> int { throw std::bad_alloc(); }),
        kFailure);
    EXPECT_EQ(enginecommon::ReturnCodeCatchingAll(kFailure, []() -> int { throw 7; }), kFailure);
    EXPECT_EQ(enginecommon::ReturnCodeCatchingAll(
                  kFailure, []() -> int { throw std::string("not even an exception"); }),
        kFailure);
}

TEST(NumericPolicy, NoInfinityOrNanIsEverStored)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        float stored;
    };
    for (const Case& c :
        { Case { 2.5, 2.5F }, Case { -1.0e-3, -1.0e-3F }, Case { 0.1, 0.1F },
            Case { FLT_MAX, FLT_MAX }, Case { 2.0 * FLT_MAX, 0.0F }, Case { -2.0 * FLT_MAX, 0.0F },
            Case { kInfinity, 0.0F }, Case { -kInfinity, 0.0F }, Case { std::sqrt(-1.0), 0.0F } }) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(enginecommon::StoreSingle(c.value), c.stored);
    }
}

TEST(NumericPolicy, AQuotientWithoutADivisorIsZero)
{
    EXPECT_EQ(enginecommon::DivideOrZero(3.0, 2.0), 1.5);
    EXPECT_EQ(enginecommon::DivideOrZero(3.0, 0.0), 0.0);
    EXPECT_EQ(enginecommon::DivideOrZero(-3.0, -0.0), 0.0);
    EXPECT_EQ(enginecommon::DivideOrZero(0.0, 0.0), 0.0);
    // A formula is evaluated in double from the stored float, and rounded once when stored.
    EXPECT_EQ(enginecommon::Wide(0.1F), static_cast<double>(0.1F));
    EXPECT_EQ(enginecommon::StoreSingle(enginecommon::Wide(0.1F) * 3.0), 0.3F);
}

} // namespace
