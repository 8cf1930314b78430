// The new method on a small table of round figures, so that results can be checked by hand.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ratekit::testing {
namespace {

// Every model: all of each class consumed, 3/4 flaming with factor row 1, 1/4 smoldering with
// row 2; a pile is all fine fuel except a quarter of duff.
std::string uniformFuelModels()
{
    std::string text;
    for (const char letter : kDefaultModelLetters) {
        const std::string l(1, letter);
        text += l + " 'Model " + l + "' 10\r\n";
        text += l + "  .75    0    0    0  .25    0    0\r\n";
        text += l + " 1 1 1 1 1 1\r\n";
        text += l + " .75 .75 .75 .75 .75 .75\r\n";
        text += l + " 1 1 1 1 1 1\r\n";
        text += l + " .25 .25 .25 .25 .25 .25\r\n";
        text += l + " 2 2 2 2 2 2\r\n";
    }
    return text;
}

// Row 1: 4, 6, 8 g/kg; row 2: 12, 14, 16; the others unused.
const char* const kFactors = "1 4 6 8\n2 12 14 16\n3 1 1 1\n4 1 1 1\n5 1 1 1\n"
                             "6 1 1 1\n7 1 1 1\n8 1 1 1\n9 1 1 1\n10 1 1 1\n";

std::string newInput(const std::string& model, const std::string& burnType,
    const std::string& loadings, const std::string& area = "20")
{
    return "&New\r\nCT = 'NewFumis',\r\nBRNTYP = '" + burnType + "',\r\nFIRMOD = '" + model
        + "',\r\n" + loadings + "FDUR = 4,\r\nFAREA = " + area + ",\r\nNUMPIL = 10\r\n/\r\n";
}

const std::string kZeroLoadings
    = "FFLOAD = 0, SFLOAD = 0, LFLOAD = 0, VFLOAD = 0, XFLOAD = 0, TFLOAD = 0, DFLOAD = 0,\r\n";

class NewMethod : public FreshEngine {
protected:
    void SetUp() override
    {
        FreshEngine::SetUp();
        folder.Write("FMKey.mls", uniformFuelModels());
        folder.Write("EFKey.mls", kFactors);
    }

    void run(const std::string& input)
    {
        folder.Write("fumis4.mls", input);
        ASSERT_EQ(folder.runEngine("NewFumis"), RATEKIT_SUCCESS);
    }
};

TEST_F(NewMethod, BroadcastClassLoadsAndPhases)
{
    // 1 T/A of fine fuel gives 2241.7 kg/ha, 1 inch of duff 24422.8 kg/ha.
    run(newInput("A", "BROADCAST", "FFLOAD = 1, DFLOAD = 1, TFLOAD = 0,\r\n"));
    const WorkingRecord& r = engineState().record;
    EXPECT_EQ(r.FuelModelRow, 1);
    EXPECT_EQ(r.FlamingConsumption[0], static_cast<float>(0.75 * 2241.7F));
    EXPECT_EQ(r.SmolderingConsumption[4], static_cast<float>(0.25 * 24422.8F));
    EXPECT_FLOAT_EQ(r.BTFC, 2241.7F + 24422.8F);
    EXPECT_EQ(r.ffload, 1.0F) << "broadcast input fields are not changed";

    // Grams per hectare: 3/4 at 8 g/kg and 1/4 at 16 g/kg of TSP, then per second and metre.
    const double tspGramsPerHectare = r.BTFC * (0.75 * 8 + 0.25 * 16);
    EXPECT_NEAR(r.ERTP, r.farea * tspGramsPerHectare / (r.fdur * r.flen), 1e-5);
    EXPECT_NEAR(r.ER25 / r.ERTP, (0.75 * 4 + 0.25 * 12) / 10.0, 1e-6);

    // Grass: 5000 Btu/lb, 120 s, so 4 hours make 14400 / 120 = 120 plumes.
    EXPECT_EQ(r.Heat, 5000.0F);
    EXPECT_NEAR(r.Nplm, 120.0, 1e-3);
    const auto lines = folder.summaryLines();
    ASSERT_EQ(lines.size(), 19U);
    EXPECT_NEAR(std::stod(*summaryValue(lines, "EFTP")), 10.0, 1e-4) << "fire-average TSP factor";
}

TEST_F(NewMethod, FuelModelClassesGiveHeatAndResidence)
{
    struct Case {
        const char* model;
        float heat;
        float residence;
    };
    for (const Case c : { Case { "T", 6300, 480 }, Case { "B", 6300, 480 }, Case { "S", 5000, 120 },
             Case { "U", 7000, 960 }, Case { "I", 7000, 960 } }) {
        run(newInput(c.model, "BROADCAST", "FFLOAD = 1,\r\n"));
        EXPECT_EQ(engineState().record.Heat, c.heat) << c.model;
        EXPECT_EQ(engineState().record.Rest, c.residence) << c.model;
    }
}

TEST_F(NewMethod, PileBurnTakesItsClassesFromTheVolume)
{
    run(newInput("G", "PILED", "FFLOAD = 5, SFLOAD = 5, DFLOAD = 3,\r\n", "1000"));
    const WorkingRecord first = engineState().record;
    // 1000 cubic feet, 0.35 of it fuel at 13.6077 kg per cubic foot: 4762.695 kg per pile.
    EXPECT_NEAR(first.ffload, 0.75 * 4762.695, 1e-2);
    EXPECT_NEAR(first.dfload, 0.25 * 4762.695, 1e-2);
    EXPECT_EQ(first.sfload, 0.0F);
    EXPECT_NEAR(first.BTFC, 4762.695, 1e-2);
    EXPECT_NEAR(first.ERTP, first.BTFC * 10.0 / 14400.0, 1e-5) << "grams per second per pile";
    EXPECT_NEAR(first.Hrel, first.BTFC / 14400.0 * 7000 * 555.5592, 1.0);
    EXPECT_EQ(folder.summaryLines().size(), 15U);
    const auto summary = folder.Read("semis4.mls");

    run(newInput("G", "PILED", kZeroLoadings, "1000"));
    EXPECT_EQ(folder.Read("semis4.mls"), summary) << "broadcast loadings play no part";
}

TEST_F(NewMethod, StumpLoadingChangesNothing)
{
    run(newInput("H", "BROADCAST", "FFLOAD = 2, LFLOAD = 1, TFLOAD = 0, DFLOAD = 0.5,\r\n"));
    const auto without = folder.Read("semis4.mls");
    run(newInput("H", "BROADCAST", "FFLOAD = 2, LFLOAD = 1, TFLOAD = 40, DFLOAD = 0.5,\r\n"));
    EXPECT_EQ(folder.Read("semis4.mls"), without);
}

TEST_F(NewMethod, NothingToBurnGivesZeroFactors)
{
    run(newInput("C", "BROADCAST", kZeroLoadings));
    const auto lines = folder.summaryLines();
    for (const char* key : { "BTFC", "EFTP", "EF10", "EF25", "ERTP", "TETP", "Hrel" }) {
        EXPECT_EQ(summaryValue(lines, key), "0.00000000E+00") << key;
    }
}

} // namespace
} // namespace ratekit::testing
