// The entry: conversions, the classic method end to end, the summary files it leaves and the
// result codes of failed calls.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace ratekit::testing {
namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

const char* const kPileClassicInput = "&Classic\r\n"
                                      "CT = 'ClassicFumis',\r\n"
                                      "FIRNAM = 'Piles',\r\n"
                                      "DATE = '12/31/2000',\r\n"
                                      "BRNTYP = 'PILED',\r\n"
                                      "FIRTYP = 'BRUSH',\r\n"
                                      "FLINT = 200,\r\n"
                                      "FDUR = 4,\r\n"
                                      "FAREA = 1000,\r\n"
                                      "NUMPIL = 10\r\n"
                                      "/\r\n";

const char* const kNewInput = "&New\r\n"
                              "CT = 'NewFumis',\r\n"
                              "FIRNAM = 'New Burn',\r\n"
                              "DATE = '12/31/2000',\r\n"
                              "BRNTYP = 'BROADCAST',\r\n"
                              "FIRMOD = 'U',\r\n"
                              "FFLOAD = 2.5,\r\n"
                              "SFLOAD = 1.5,\r\n"
                              "LFLOAD = 1,\r\n"
                              "VFLOAD = 0,\r\n"
                              "XFLOAD = 0,\r\n"
                              "TFLOAD = 0,\r\n"
                              "DFLOAD = 0.89,\r\n"
                              "FDUR = 4,\r\n"
                              "FAREA = 20\r\n"
                              "/\r\n";

using CalcerTest = FreshEngine;

TEST_F(CalcerTest, DefaultClassicBroadcastBurn)
{
    folder.Write("fumis4.mls", kDefaultClassicInput);
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);

    const WorkingRecord& r = engineState().record;
    EXPECT_NEAR(r.farea, 8.0938, 1e-4);
    EXPECT_NEAR(r.flint, 692.44, 0.01);
    EXPECT_NEAR(r.EmissionFactorTSP, 16.868, 0.001);
    EXPECT_NEAR(r.BTFC, 4315.27, 0.01);
    EXPECT_NEAR(r.flen, 284.50, 0.01);
    EXPECT_NEAR(r.ERTP, 0.14381, 1e-5);
    EXPECT_NEAR(r.ER10, 0.11505, 1e-5);
    EXPECT_NEAR(r.ER25, 0.094915, 1e-6);
    EXPECT_NEAR(r.rate, 0.0197567, 1e-7);
    EXPECT_NEAR(r.Wide, 9.4832, 1e-4);
    EXPECT_NEAR(r.Nplm, 30.0, 1e-4);
    EXPECT_NEAR(r.Hrel, 282975, 2);
    EXPECT_FLOAT_EQ(r.Pfac, 4.0F / 24.0F);

    const auto lines = folder.summaryLines();
    const std::vector<std::string> keys { "BTFC", "EFTP", "EF10", "EF25", "ERTP", "ER10", "ER25",
        "TETP", "TE10", "TE25", "flen", "rate", "Heat", "Rest", "Wide", "Nplm", "Hrel", "Pfac",
        "rise" };
    ASSERT_EQ(lines.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, 9), " " + keys[i] + " =  ") << i;
    }
    EXPECT_EQ(lines.front(), " BTFC =  4315.27246");
    EXPECT_EQ(lines.back(), " rise =  60.0000000");
    EXPECT_EQ(summaryValue(lines, "Heat"), "6300.00000");
    EXPECT_EQ(summaryValue(lines, "Rest"), "480.000000");
    // The emission factor written back is the TSP factor used: mass emitted over mass consumed.
    EXPECT_NEAR(std::stod(*summaryValue(lines, "EFTP")), 16.868, 0.001);
}

TEST_F(CalcerTest, PileBurnOfTenPiles)
{
    folder.Write("fumis4.mls", kPileClassicInput);
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);

    const WorkingRecord& r = engineState().record;
    EXPECT_FLOAT_EQ(r.fload, 1000.0F);
    EXPECT_NEAR(r.farea, 9.2903e-4, 1e-9);
    EXPECT_NEAR(r.flen, 9.6387, 1e-3);
    EXPECT_NEAR(r.BTFC, 4286.4, 0.1);

    const auto lines = folder.summaryLines();
    ASSERT_EQ(lines.size(), 15U);
    for (const char* broadcastOnly : { "rate", "Rest", "Wide", "Nplm" }) {
        EXPECT_FALSE(summaryValue(lines, broadcastOnly)) << broadcastOnly;
    }
    EXPECT_EQ(lines.back(), " rise =  90.0000000");
}

struct PersistenceCase {
    const char* hours;
    float pfac;
};

class WindPersistence : public FreshEngine,
                        public ::testing::WithParamInterface<PersistenceCase> { };

TEST_P(WindPersistence, FollowsTheDuration)
{
    folder.Write("fumis4.mls",
        replaced(
            kDefaultClassicInput, "FDUR = 4,", std::string("FDUR = ") + GetParam().hours + ","));
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_EQ(engineState().record.Pfac, GetParam().pfac);
}

INSTANTIATE_TEST_SUITE_P(Durations, WindPersistence,
    ::testing::Values(PersistenceCase { "3", 0.125F }, PersistenceCase { "6", 0.25F },
        PersistenceCase { "12", static_cast<float>((43200.0 + 172800.0) / 777600.0) },
        PersistenceCase { "24", 0.33333331F }, PersistenceCase { "48", 0.33333331F }));

struct ClassicFuelCase {
    const char* burnType;
    const char* fuelType;
    float consumedFraction;
    float pm10Fraction;
    float heat;
};

class ClassicFuelTypes : public FreshEngine,
                         public ::testing::WithParamInterface<ClassicFuelCase> { };

TEST_P(ClassicFuelTypes, TakeTheirConstants)
{
    std::string input
        = replaced(kDefaultClassicInput, "'BRUSH'", std::string("'") + GetParam().fuelType + "'");
    input = replaced(input, "'BROADCAST'", std::string("'") + GetParam().burnType + "'");
    folder.Write("fumis4.mls", input);
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    const WorkingRecord& r = engineState().record;
    EXPECT_EQ(r.ConsumedFraction, GetParam().consumedFraction);
    EXPECT_EQ(r.PM10Fraction, GetParam().pm10Fraction);
    EXPECT_EQ(r.Heat, GetParam().heat);
    EXPECT_FLOAT_EQ(r.ER25, 0.66F * r.ERTP);
}

INSTANTIATE_TEST_SUITE_P(FuelAndBurnTypes, ClassicFuelTypes,
    ::testing::Values(ClassicFuelCase { "BROADCAST", "GRASS", 0.9F, 0.9F, 5000 },
        ClassicFuelCase { "BROADCAST", "WOODY", 0.5F, 0.8F, 7000 },
        ClassicFuelCase { "PILED", "GRASS", 0.9F, 0.9F, 5000 },
        ClassicFuelCase { "PILED", "WOODY", 0.8F, 0.8F, 7000 },
        ClassicFuelCase { "PILED", "BRUSH", 0.9F, 0.8F, 6300 }));

TEST_F(CalcerTest, EmissionFactorBranchesOfTheIntensity)
{
    folder.Write("fumis4.mls", replaced(kDefaultClassicInput, "FLINT = 200", "FLINT = 0"));
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_FLOAT_EQ(engineState().record.EmissionFactorTSP, 19.5F);

    folder.Write("fumis4.mls", replaced(kDefaultClassicInput, "FLINT = 200", "FLINT = 1000"));
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_NEAR(engineState().record.EmissionFactorTSP, 16.7 + 0.000243 * 3462.2049, 1e-4);
}

TEST_F(CalcerTest, LongAndQuotedBurnNamesChangeNothing)
{
    folder.Write("fumis4.mls", kDefaultClassicInput);
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    const auto reference = folder.Read("semis4.mls");

    folder.Write(
        "fumis4.mls", replaced(kDefaultClassicInput, "'New Burn'", "'Twenty-five characters!!'"));
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_EQ(engineState().record.firnam.view(), "Twenty-five characte");
    EXPECT_EQ(folder.Read("semis4.mls"), reference);

    folder.Write(
        "fumis4.mls", replaced(kDefaultClassicInput, "'New Burn'", "'Bear Creek''s north unit'"));
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_EQ(engineState().record.firnam.view(), "Bear Creek's north u");
    EXPECT_EQ(folder.Read("semis4.mls"), reference);
}

TEST_F(CalcerTest, OtherCalculationTypesTouchNoFile)
{
    folder.Write("semis4.mls", "earlier summary");
    for (const char* calcType : { "Tovak", "classic", "", "Ne" }) {
        EXPECT_EQ(folder.runEngine(calcType), RATEKIT_SUCCESS) << calcType;
        EXPECT_EQ(folder.Read("semis4.mls"), "earlier summary") << calcType;
    }
    char* none = nullptr;
    EXPECT_EQ(calcer(none, none, 0, 0), RATEKIT_SUCCESS);
}

TEST_F(CalcerTest, DivisionsWithoutResultAreWrittenAsZero)
{
    folder.Write("fumis4.mls",
        replaced(
            replaced(kDefaultClassicInput, "FDUR = 4", "FDUR = 0"), "FAREA = 20", "FAREA = 0"));
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    const auto lines = folder.summaryLines();
    ASSERT_EQ(lines.size(), 19U);
    for (const char* key :
        { "EFTP", "ERTP", "ER25", "TETP", "flen", "rate", "Nplm", "Hrel", "Pfac" }) {
        EXPECT_EQ(summaryValue(lines, key), "0.00000000E+00") << key;
    }
    const std::string text = folder.Read("semis4.mls");
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST_F(CalcerTest, FieldsNotAssignedKeepTheirValuesBetweenCalls)
{
    folder.Write("fumis4.mls", kDefaultClassicInput);
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    const auto first = folder.Read("semis4.mls");

    // No fuel type and a ct naming no method: brush and the classic method stay.
    folder.Write("fumis4.mls",
        replaced(replaced(kDefaultClassicInput, "FIRTYP = 'BRUSH',\r\n", ""), "'ClassicFumis'",
            "'Other'"));
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_EQ(folder.Read("semis4.mls"), first);
    EXPECT_FALSE(engineState().record.MethodNew);
}

TEST_F(CalcerTest, MethodFollowsCtAndGroupFollowsCalculationType)
{
    folder.Write("fumis4.mls", kNewInput);
    ASSERT_EQ(folder.runEngine("NewFumis"), RATEKIT_SUCCESS);
    EXPECT_TRUE(engineState().record.MethodNew);
    EXPECT_EQ(folder.summaryLines().size(), 19U);

    // The group Classic with a ct of the new method runs the new method on the classic fields.
    folder.Write("fumis4.mls", replaced(kDefaultClassicInput, "'ClassicFumis'", "'NewFumis'"));
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_TRUE(engineState().record.MethodNew);
    EXPECT_EQ(engineState().record.inputGroup, InputGroup::Classic);
}

struct FailureCase {
    const char* name;
    const char* calcType;
    std::string input; // fumis4.mls; empty: no such file
    std::string fuelModels; // replaces FMKey.mls when not empty; "-" removes it
    std::string emissionFactors; // the same for EFKey.mls
    RatekitResult expected;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string stagedTable(const char* name)
{
    std::ifstream file(std::filesystem::path(FUMIS_PROGRAM_DIR) / name, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), {} };
}

std::string firstLines(const std::string& text, int count)
{
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(0, end);
}

class FailedCalls : public FreshEngine, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(FailedCalls, ReturnTheirCodeAndLeaveNoSummary)
{
    const FailureCase& c = GetParam();
    if (!c.input.empty()) {
        folder.Write("fumis4.mls", c.input);
    }
    const auto placeTable = [this](const char* name, const std::string& text) {
        if (text == "-") {
            std::filesystem::remove(folder.path() / name);
        } else if (!text.empty()) {
            folder.Write(name, text);
        }
    };
    placeTable("FMKey.mls", c.fuelModels);
    placeTable("EFKey.mls", c.emissionFactors);
    folder.Write("semis4.mls", " BTFC =  1.00000000\r\n");
    const WorkingRecord before = engineState().record;

    EXPECT_EQ(folder.runEngine(c.calcType), c.expected);
    EXPECT_FALSE(folder.Exists("semis4.mls"));
    EXPECT_EQ(engineState().record.firnam, before.firnam)
        << "a failed call leaves the record as it was";
}

const std::string kFuelModels = stagedTable("FMKey.mls");
const std::string kFactors = stagedTable("EFKey.mls");

INSTANTIATE_TEST_SUITE_P(Codes, FailedCalls,
    ::testing::Values(
        FailureCase { "InputMissing", "ClassicFumis", "", "", "", RATEKIT_INPUT_UNREADABLE },
        FailureCase { "GroupMissing", "ClassicFumis", kNewInput, "", "", RATEKIT_GROUP_MISSING },
        FailureCase { "NameOutsideGroup", "ClassicFumis",
            replaced(kDefaultClassicInput, "FLOAD", "FFLOAD"), "", "", RATEKIT_INPUT_MALFORMED },
        FailureCase { "PilesNotInteger", "ClassicFumis",
            replaced(kPileClassicInput, "NUMPIL = 10", "NUMPIL = 2.5"), "", "",
            RATEKIT_INPUT_MALFORMED },
        FailureCase { "UnterminatedText", "ClassicFumis",
            replaced(kDefaultClassicInput, "'New Burn'", "'New Burn"), "", "",
            RATEKIT_INPUT_MALFORMED },
        FailureCase { "NoClosingSlash", "ClassicFumis", replaced(kDefaultClassicInput, "/\r\n", ""),
            "", "", RATEKIT_INPUT_MALFORMED },
        FailureCase { "FuelModelsMissing", "ClassicFumis", kDefaultClassicInput, "-", "",
            RATEKIT_FUEL_MODEL_TABLE_BAD },
        FailureCase { "FuelModelsEndEarly", "NewFumis", kNewInput, firstLines(kFuelModels, 139), "",
            RATEKIT_FUEL_MODEL_TABLE_BAD },
        FailureCase { "FuelModelsNotNumber", "ClassicFumis", kDefaultClassicInput,
            replaced(kFuelModels, " 56.3", " x"), "", RATEKIT_FUEL_MODEL_TABLE_BAD },
        FailureCase { "FactorsMissing", "NewFumis", kNewInput, "", "-", RATEKIT_FACTOR_TABLE_BAD },
        FailureCase { "FactorsEndEarly", "ClassicFumis", kDefaultClassicInput, "",
            firstLines(kFactors, 9), RATEKIT_FACTOR_TABLE_BAD },
        FailureCase { "FactorsNotNumber", "NewFumis", kNewInput, "",
            replaced(kFactors, "20.05", "20,05x"), RATEKIT_FACTOR_TABLE_BAD },
        FailureCase { "LetterNotInTable", "NewFumis", replaced(kNewInput, "'U'", "'u'"), "", "",
            RATEKIT_FUEL_MODEL_UNKNOWN },
        FailureCase { "FactorRowOutOfRange", "NewFumis", kNewInput,
            replaced(kFuelModels, "U     5     5     5     5     7     5",
                "U     5     5    11     5     7     5"),
            "", RATEKIT_FACTOR_ROW_OUT_OF_RANGE }),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(CalcerTest, KeyTablesAreReadAgainAtEveryCall)
{
    folder.Write("fumis4.mls", kNewInput);
    ASSERT_EQ(folder.runEngine("NewFumis"), RATEKIT_SUCCESS);
    const auto original = folder.Read("semis4.mls");
    const std::string fuelModels = folder.Read("FMKey.mls");

    folder.Write("FMKey.mls", replaced(fuelModels, "U   .91   .90   .70", "U   .50   .90   .70"));
    ASSERT_EQ(folder.runEngine("NewFumis"), RATEKIT_SUCCESS);
    EXPECT_NE(folder.Read("semis4.mls"), original);

    folder.Write("FMKey.mls", fuelModels);
    ASSERT_EQ(folder.runEngine("NewFumis"), RATEKIT_SUCCESS);
    EXPECT_EQ(folder.Read("semis4.mls"), original);
}

TEST_F(CalcerTest, InputFileNamesIgnoreLetterCase)
{
    folder.Write("FUMIS4.MLS", kDefaultClassicInput);
    std::filesystem::rename(folder.path() / "FMKey.mls", folder.path() / "fmkey.mls");
    ASSERT_EQ(folder.runEngine("ClassicFumis"), RATEKIT_SUCCESS);
    EXPECT_EQ(folder.summaryLines().front(), " BTFC =  4315.27246");
}

} // namespace
} // namespace ratekit::testing
