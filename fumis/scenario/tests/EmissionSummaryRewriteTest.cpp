#include "scenario/EmissionSummaryRewrite.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace fumis {
namespace {

ScenarioRecord TovakResults()
{
    ScenarioRecord r;
    PrepareRecordAtStartup(r);
    r.CalcType = "Tovak";
    r.BTFC = 4315.27246;
    r.EFTP = 0.05;
    r.EF10 = 7.25;
    r.EF25 = 6.5;
    r.ERTP = 123.456;
    r.ER10 = 0.0;
    r.ER25 = -2.25;
    r.TETP = 0.000012;
    r.TE10 = 1.0 / 3.0;
    r.TE25 = 1e16;
    r.flen = 284.49;
    r.rate = 0.125;
    r.Heat = 8000; // not part of the rewrite
    r.Nplm = 30; // not part of the rewrite
    r.Hrel = 282975.5;
    r.Pfac = 0.166666666666667;
    r.rise = 0.6;
    return r;
}

TEST(EmissionSummaryRewrite, BroadcastBurnGivesFifteenLinesInKeyOrder)
{
    const testsupport::TempFolder folder;
    testsupport::WriteBytes(folder / "semis4.mls", " BTFC =  1.00000000\r\n stale\r\n");
    ASSERT_TRUE(RewriteEmissionSummary(TovakResults(), folder.path()));
    EXPECT_EQ(testsupport::ReadBytes(folder / "semis4.mls"),
        "BTFC = 4315.27246\r\n"
        "EFTP = 0.05\r\n"
        "EF10 = 7.25\r\n"
        "EF25 = 6.5\r\n"
        "ERTP = 123.456\r\n"
        "ER10 = 0\r\n"
        "ER25 = -2.25\r\n"
        "TETP = 1.2E-05\r\n"
        "TE10 = 0.333333333333333\r\n"
        "TE25 = 1E+16\r\n"
        "flen = 284.49\r\n"
        "rate = 0.125\r\n"
        "Hrel = 282975.5\r\n"
        "Pfac = 0.166666666666667\r\n"
        "rise = 0.6\r\n");
}

TEST(EmissionSummaryRewrite, PileBurnLeavesOutTheSpreadRate)
{
    ScenarioRecord r = TovakResults();
    r.BurnType = "PILED";
    const auto lines = EmissionSummaryRewriteLines(r);
    ASSERT_EQ(lines.size(), 14U);
    EXPECT_EQ(lines[10], "flen = 284.49");
    EXPECT_EQ(lines[11], "Hrel = 282975.5");
}

} // namespace
} // namespace fumis
