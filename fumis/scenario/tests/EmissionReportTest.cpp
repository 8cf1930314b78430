#include "scenario/EmissionReport.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fumis {
namespace {

namespace fs = std::filesystem;

// A broadcast summary in the emission-rate engine's line form.
const std::vector<std::string> kBroadcastSummary = {
    " BTFC =  4315.27246",
    " EFTP =  13.4567890",
    " EF10 =  11.0000000",
    " EF25 =  9.87654305",
    " ERTP =  0.250000000",
    " ER10 =  0.204999998",
    " ER25 =  0.180000007",
    " TETP =  1.23449998",
    " TE10 =  1.01230001",
    " TE25 =  0.899999976",
    " flen =  1609.34399",
    " rate =  5.00000007E-02",
    " Heat =  6300.00000",
    " Rest =  120.000000",
    " Wide =  6.00000000",
    " Nplm =  30.0000000",
    " Hrel =  1234567.50",
    " Pfac =  0.166666672",
    " rise =  60.0000000",
};

class EmissionReportTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareRecordAtStartup(record_); }

    void WriteSummary(const std::vector<std::string>& lines) const
    {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        folder_.Write("semis4.mls", text);
    }

    ScenarioRecord record_;
    testsupport::TempFolder folder_;
};

std::string Line(const std::string& label, const std::string& value)
{
    return label + "\t" + value + "\r\n";
}

TEST_F(EmissionReportTest, ClassicBroadcastShowsEighteenLinesAndAnEmptyOne)
{
    WriteSummary(kBroadcastSummary);
    std::string text;
    ASSERT_TRUE(AppendEmissionReport(record_, folder_.path(), text));
    EXPECT_EQ(text,
        Line(" Total Fuel Consumed .............. ", "1.925 T/A")
            + Line(" TSP Emission Factor .............. ", "13.457 g/kg")
            + Line(" PM-10 Emission Factor ............ ", "11.000 g/kg")
            + Line(" PM-2.5 Emission Factor ........... ", "9.877 g/kg")
            + Line(" TSP Emission Rate ................ ", "0.250 g/s/m")
            + Line(" PM-10 Emission Rate .............. ", "0.205 g/s/m")
            + Line(" PM-2.5 Emission Rate ............. ", "0.180 g/s/m")
            + Line(" TSP Total Emissions .............. ", "1.234 T")
            + Line(" PM-10 Total Emissions ............ ", "1.012 T")
            + Line(" PM-2.5 Total Emissions ........... ", "0.900 T")
            + Line(" Fireline Length .................. ", "1609.34 m")
            + Line(" Fire Rate of Spread .............. ", "0.050 m/s")
            + Line(" Heat Content of Fuel ............. ", "6300. Btu/lb")
            + Line(" Fireline Width ................... ", "6.00 m")
            + Line(" Number of Plumes ................. ", "30.")
            + Line(" Heat Release Rate ................ ", "1234568. cal/s")
            + Line(" Wind Persistence Factor .......... ", "0.167")
            + Line(" Portion of smoke which rises ..... ", "60.00 %") + "\r\n");
    EXPECT_DOUBLE_EQ(record_.BTFC, 4315.27246);
    EXPECT_DOUBLE_EQ(record_.Rest, 120.0);
    EXPECT_DOUBLE_EQ(record_.Nplm, 30.0);
    EXPECT_DOUBLE_EQ(record_.rise, 60.0);
}

TEST_F(EmissionReportTest, PileBurnShowsTonsPerPileAndNoSpreadWidthOrPlumes)
{
    record_.BurnType = "PILED";
    WriteSummary({ " BTFC =  1814.36951", " EFTP =  5.00000000", " EF10 =  4.00000000",
        " EF25 =  3.00000000", " ERTP =  2.00000000", " ER10 =  1.50000000", " ER25 =  1.25000000",
        " TETP =  0.317462385", " TE10 =  0.238096789", " TE25 =  0.198413983",
        " flen =  10.0000000", " Heat =  8000.00000", " Hrel =  5000.00000", " Pfac =  0.166666672",
        " rise =  90.0000000" });
    std::string text;
    ASSERT_TRUE(AppendEmissionReport(record_, folder_.path(), text));
    EXPECT_EQ(text.rfind(Line(" Total Fuel Consumed .............. ", "2.000 T/pile"), 0), 0U)
        << text;
    EXPECT_NE(text.find(Line(" TSP Emission Rate ................ ", "2.000 g/s/pile")
                  + Line(" PM-10 Emission Rate .............. ", "1.500 g/s/pile")
                  + Line(" PM-2.5 Emission Rate ............. ", "1.250 g/s/pile")),
        std::string::npos)
        << text;
    for (const char* absent : { "Rate of Spread", "Fireline Width", "Number of Plumes" }) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
    EXPECT_NE(text.find(Line(" Portion of smoke which rises ..... ", "90.00 %") + "\r\n"),
        std::string::npos);
    // Steps 1 to 11, 13, 17 to 19 and the empty line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
}

TEST_F(EmissionReportTest, TovakDerivesResidenceWidthPlumesAndPerPlumeHeatRelease)
{
    record_.CalcType = "Tovak";
    record_.FuelModel = "B";
    WriteSummary({ " BTFC =  20000.0000", " EFTP =  12.0000000", " EF10 =  10.0000000",
        " EF25 =  9.00000000", " ERTP =  0.100000001", " ER10 =  9.00000036E-02",
        " ER25 =  8.00000012E-02", " TETP =  2.50000000", " TE10 =  2.00000000",
        " TE25 =  1.80000000", " flen =  1000.00000", " rate =  5.00000007E-02",
        " Hrel =  4166666.75", " Pfac =  0.250000000", " rise =  0.60" });
    std::string text;
    ASSERT_TRUE(AppendEmissionReport(record_, folder_.path(), text));
    EXPECT_DOUBLE_EQ(record_.Rest, 480.0);
    EXPECT_NEAR(record_.Wide, 24.0, 1e-6);
    EXPECT_NEAR(record_.Nplm, 1000.0 / 24.0, 1e-6);
    EXPECT_DOUBLE_EQ(record_.Hrel, 4166666.75 / record_.Nplm);
    EXPECT_NE(text.find(Line(" Fire Rate of Spread .............. ", "0.050 m/s")
                  + Line(" Fireline Width ................... ", "24.00 m")
                  + Line(" Number of Plumes ................. ", "42.")
                  + Line(" Heat Release Rate ................ ", "100000. cal/s")
                  + Line(" Wind Persistence Factor .......... ", "0.250")
                  + Line(" Portion of smoke which rises ..... ", "0.60 %") + "\r\n"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("Heat Content"), std::string::npos);
    // Steps 1 to 12, 15 to 19 and the empty line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
}

TEST_F(EmissionReportTest, TovakWithoutSpreadOrFirelineStopsWithItsMessageNotInfinity)
{
    record_.CalcType = "Tovak";
    record_.FuelModel = "B";
    struct Case {
        const char* name;
        const char* flen;
        const char* rate;
        std::string_view message;
    };
    for (const Case& c : {
             Case {
                 "no spread", " flen =  1000.00000", " rate =  0.00000000E+00", kNoPlumesMessage },
             Case { "no fireline", " flen =  0.00000000E+00", " rate =  5.00000007E-02",
                 kNoHeatReleasePerPlumeMessage },
         }) {
        WriteSummary({ " BTFC =  20000.0000", " EFTP =  12.0000000", " EF10 =  10.0000000",
            " EF25 =  9.00000000", " ERTP =  0.100000001", " ER10 =  9.00000036E-02",
            " ER25 =  8.00000012E-02", " TETP =  2.50000000", " TE10 =  2.00000000",
            " TE25 =  1.80000000", c.flen, c.rate, " Hrel =  4166666.75", " Pfac =  0.250000000",
            " rise =  0.60" });
        record_.Hrel = -1.0;
        std::string text;
        const EmissionReportOutcome outcome = AppendEmissionReport(record_, folder_.path(), text);
        EXPECT_FALSE(outcome) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(text.find("Inf"), std::string::npos) << c.name << text;
        EXPECT_EQ(text.find("NaN"), std::string::npos) << c.name << text;
        EXPECT_EQ(record_.Hrel, -1.0) << c.name;
    }
    // A fuel model in no residence group leaves the residence time at 0: no plumes either.
    record_.FuelModel = "Z";
    record_.Rest = 0.0;
    WriteSummary({ " BTFC =  20000.0000", " EFTP =  12.0000000", " EF10 =  10.0000000",
        " EF25 =  9.00000000", " ERTP =  0.100000001", " ER10 =  9.00000036E-02",
        " ER25 =  8.00000012E-02", " TETP =  2.50000000", " TE10 =  2.00000000",
        " TE25 =  1.80000000", " flen =  1000.00000", " rate =  5.00000007E-02",
        " Hrel =  4166666.75", " Pfac =  0.250000000", " rise =  0.60" });
    std::string text;
    EXPECT_EQ(AppendEmissionReport(record_, folder_.path(), text).message, kNoPlumesMessage);
}

TEST_F(EmissionReportTest, UnreadableSummaryStopsAtTheLineAndLeavesTheResultsAlone)
{
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        std::string message;
        int linesAppended;
    };
    std::vector<std::string> wrongKey = kBroadcastSummary;
    wrongKey[1] = " ERTP =  13.4567890";
    std::vector<std::string> notANumber = kBroadcastSummary;
    notANumber[10] = " flen =  12x4";
    std::vector<std::string> endsEarly(kBroadcastSummary.begin(), kBroadcastSummary.end() - 3);
    std::vector<std::string> noLeadingBlank = kBroadcastSummary;
    noLeadingBlank[0] = "BTFC = 4315.27246";
    const Case cases[] = {
        { "wrong key", wrongKey, "Error reading file at TSP emission factor", 1 },
        { "not a number", notANumber, "Error reading file at fireline length", 10 },
        { "ends early", endsEarly, "Error reading file at heat release rate", 15 },
        { "no leading blank", noLeadingBlank, "Error reading file at total fuel consumed", 0 },
    };
    for (const Case& c : cases) {
        WriteSummary(c.lines);
        record_.BTFC = -1.0;
        record_.EFTP = -2.0;
        std::string text = "before\r\n";
        const EmissionReportOutcome outcome = AppendEmissionReport(record_, folder_.path(), text);
        EXPECT_FALSE(outcome) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + c.linesAppended) << c.name;
        EXPECT_EQ(record_.BTFC, -1.0) << c.name;
        EXPECT_EQ(record_.EFTP, -2.0) << c.name;
    }
}

TEST_F(EmissionReportTest, MissingSummaryGivesTheFirstLinesMessage)
{
    std::string text;
    const EmissionReportOutcome outcome = AppendEmissionReport(record_, folder_.path(), text);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.message, "Error reading file at total fuel consumed");
    EXPECT_TRUE(text.empty());
}

} // namespace
} // namespace fumis
