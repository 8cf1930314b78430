// The summary writer's formulas and line sets, on records set by hand.
#include "SummaryWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace ratekit {
namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(SummaryWriter, PileTotalsInTons)
{
    // 10 piles, 4 hours, 2.0 g/s per pile: 10 x 1.1023e-6 x (14400 x 2.0) tons.
    WorkingRecord record;
    record.brntyp.assign("PILED");
    record.numpil = 10;
    record.fdur = 14400;
    record.ERTP = 2.0F;
    record.ER10 = 0.05F;
    record.BTFC = 0;
    record.RiseFraction = 0.9;
    const auto lines = linesOf(summaryText(record));
    ASSERT_EQ(lines.size(), 15U);
    EXPECT_EQ(lines[0], " BTFC =  0.00000000E+00");
    EXPECT_EQ(lines[1], " EFTP =  0.00000000E+00") << "no consumption: no defined factor";
    EXPECT_EQ(lines[4], " ERTP =  2.00000000");
    EXPECT_EQ(lines[5], " ER10 =  5.00000007E-02");
    EXPECT_EQ(lines[7], " TETP =  0.317462385");
    EXPECT_EQ(lines[14], " rise =  90.0000000");
}

TEST(SummaryWriter, BroadcastFactorsAndTotals)
{
    // 10 ha, 1000 kg/ha, 100 m of fireline, 1000 s, 2.5 g/s/m: 250 kg of smoke from 10 t.
    WorkingRecord record;
    record.brntyp.assign("BROADCAST");
    record.farea = 10;
    record.BTFC = 1000;
    record.flen = 100;
    record.fdur = 1000;
    record.ERTP = 2.5F;
    record.RiseFraction = 0.6;
    const auto lines = linesOf(summaryText(record));
    ASSERT_EQ(lines.size(), 19U);
    EXPECT_EQ(lines[1], " EFTP =  25.0000000");
    EXPECT_EQ(lines[4], " ERTP =  2.50000000");
    EXPECT_EQ(lines[7].substr(0, 15), " TETP =  0.2755") << lines[7];
    EXPECT_EQ(lines[18], " rise =  60.0000000");
}

TEST(SummaryWriter, OtherBurnTypesWriteNeitherEmissionsNorPlumeWidth)
{
    WorkingRecord record;
    record.brntyp.assign("STACKED");
    const auto lines = linesOf(summaryText(record));
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[1].substr(0, 5), " flen");
    EXPECT_EQ(lines[5], " rise =  0.00000000E+00");
}

} // namespace
} // namespace ratekit
