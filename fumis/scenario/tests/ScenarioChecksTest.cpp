// The value checks a run makes before it writes anything: each sample scenario with one line
// changed to a value no input window accepts, and the message that names it; unit and list
// texts in another case, taken in the list's spelling.

#include "scenario/ScenarioChecks.h"

#include "scenario/ScenarioFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace fumis {
namespace {

std::string ExampleText(const std::string& name)
{
    std::ifstream in(std::filesystem::path(FUMIS_SOURCE_DIR) / "examples" / name, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The example with the value of the `occurrence`-th line of `key` replaced.
std::string WithLine(
    const std::string& example, const std::string& key, int occurrence, const std::string& value)
{
    std::string text = ExampleText(example);
    std::size_t at = 0;
    for (int seen = 0; seen < occurrence; ++seen) {
        at = text.find("\n" + key + " = ", at == 0 ? 0 : at + 1);
        EXPECT_NE(at, std::string::npos) << key << " #" << occurrence << " in " << example;
    }
    const std::size_t start = at + 1 + key.size() + 3;
    const std::size_t end = text.find_first_of("\r\n", start);
    return text.replace(start, end - start, value);
}

struct Checked {
    ScenarioRecord record;
    std::optional<ScenarioProblem> problem;
};

Checked Check(const std::string& scenarioText)
{
    Checked checked;
    PrepareRecordAtStartup(checked.record);
    const FileStatus read = ReadScenarioText(scenarioText, checked.record);
    EXPECT_TRUE(read) << read.message; // the file reads as before; the run refuses it
    checked.problem = CheckScenarioForRun(checked.record);
    return checked;
}

TEST(ScenarioChecksTest, EverySampleScenarioPasses)
{
    for (const char* example : { "classic-broadcast.fu4", "classic-pile.fu4", "new-broadcast.fu4",
             "new-pile.fu4", "tovak-three-periods.fu4" }) {
        const Checked checked = Check(ExampleText(example));
        EXPECT_FALSE(checked.problem) << example << ": " << checked.problem->message;
    }
}

struct RefusedCase {
    const char* example;
    const char* key;
    int occurrence;
    const char* value;
    const char* message;
    InputWindow window;
};

TEST(ScenarioChecksTest, ValuesNoWindowAcceptsAreRefusedWithTheFieldsMessage)
{
    using W = InputWindow;
    const RefusedCase cases[] = {
        // Values that mean nothing.
        { "classic-broadcast.fu4", "FL", 1, "-1", "The Fuel Loading cannot have a negative value",
            W::Classic },
        { "new-broadcast.fu4", "SL", 1, "-0.5", "The SmallLoading cannot have a negative value",
            W::New },
        { "classic-broadcast.fu4", "FD", 1, "0", "The Burn Duration must be greater than zero",
            W::Classic },
        { "classic-broadcast.fu4", "BA", 1, "0", "The Burn Area must be greater than zero",
            W::Classic },
        { "tovak-three-periods.fu4", "BA", 1, "0", "The Burn Area must be greater than zero",
            W::New },
        { "classic-pile.fu4", "BA", 1, "0", "The Pile Volume must be greater than zero",
            W::Classic },
        { "classic-pile.fu4", "NP", 1, "0", "The Number of Piles must be greater than zero",
            W::Classic },
        { "new-pile.fu4", "NP", 1, "0", "The Number of Piles must be greater than zero", W::New },
        { "tovak-three-periods.fu4", "BP", 1, "1e9",
            "Percent area burned cannot be greater than 100", W::TovakIgnition },
        { "tovak-three-periods.fu4", "BP", 1, "20",
            "The burn percent for all ignition periods must total 100%", W::TovakIgnition },
        { "tovak-three-periods.fu4", "FT", 1, "M",
            "The fuel model \"M\" is not in the fuel model table: one of the letters A to U "
            "without M",
            W::New },
        // Unit and list texts that match no item, whatever the case.
        { "classic-broadcast.fu4", "AU", 1, "furlongs",
            "Area Units \"furlongs\" is not in the list: Acres, Hectares", W::Classic },
        { "classic-broadcast.fu4", "FT", 1, "SHRUB",
            "Fuel Type \"SHRUB\" is not in the list: GRASS, BRUSH, WOODY", W::Classic },
        { "tovak-three-periods.fu4", "SP", 1, "Redwood",
            "Dominant Species \"Redwood\" is not in the list: Douglas Fir, Ponderosa Pine, Mixed "
            "Conifers, Hardwoods, Juniper, Sage Brush, Brush, Crane Piled, Tractor Piled",
            W::TovakSite },
        // Extreme numbers.
        { "new-broadcast.fu4", "RD", 1, "1e308",
            "The Receptor Distance cannot be greater than 100 mi", W::Receptor },
        { "tovak-three-periods.fu4", "RD", 2, "161",
            "The Receptor Distance cannot be greater than 160.9 km", W::Receptor },
        { "classic-broadcast.fu4", "MH", 1, "1e-320",
            "The Mixing Height is too small: give 0 when it is not known", W::Met },
        { "classic-broadcast.fu4", "SN", 1, "1e308",
            "The Minimum Wind Speed cannot be greater than 200 mi/hr", W::Met },
        { "classic-broadcast.fu4", "FL", 1, "1e308",
            "The Fuel Loading cannot be greater than 1000 T/A", W::Classic },
        // The windows' own rules.
        { "classic-broadcast.fu4", "FN", 1, "A name of thirty-one characters",
            "Fire name can only be 30 characters", W::Classic },
        { "classic-broadcast.fu4", "BD", 1, "2/30/2001",
            "Select from list or type a valid day number", W::Classic },
        { "tovak-three-periods.fu4", "LT", 1, "91",
            "The latitude cannot be greater than 90 degrees", W::TovakSite },
        { "tovak-three-periods.fu4", "IH", 1, "24", "Select from list or type a valid hour number",
            W::TovakIgnition },
        { "tovak-three-periods.fu4", "ST", 1, "1000.5",
            "This value may be too large for a local standard", W::CalculationType },
        { "classic-broadcast.fu4", "SN", 1, "11", "Maximum wind speed must be greater than Minimum",
            W::Met },
        { "new-broadcast.fu4", "RN", 1, "Eleven char", "Receptor name can only be 10 characters",
            W::Receptor },
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.key + " = " + c.value);
        const Checked checked = Check(WithLine(c.example, c.key, c.occurrence, c.value));
        ASSERT_TRUE(checked.problem);
        EXPECT_EQ(checked.problem->message, c.message);
        EXPECT_EQ(checked.problem->window, c.window);
    }
}

TEST(ScenarioChecksTest, UnitAndListTextsInAnotherCaseAreKeptInTheListsSpelling)
{
    struct Case {
        const char* example;
        const char* key;
        int occurrence;
        const char* value;
        std::string ScenarioRecord::*field;
        const char* listed;
    };
    const Case cases[] = {
        { "classic-broadcast.fu4", "AU", 1, "acres", &ScenarioRecord::AreaUnits, "Acres" },
        { "classic-broadcast.fu4", "FT", 1, "brush", &ScenarioRecord::FuelType, "BRUSH" },
        { "classic-broadcast.fu4", "LU", 1, "t/a", &ScenarioRecord::LoadingUnits, "T/A" },
        { "classic-broadcast.fu4", "DU", 1, "hr", &ScenarioRecord::DurationUnits, "Hr" },
        { "new-broadcast.fu4", "FU", 1, "KG/HA", &ScenarioRecord::FineLoadingUnits, "kg/ha" },
        { "new-broadcast.fu4", "DU", 1, "MM", &ScenarioRecord::DuffDepthUnits, "mm" },
        { "tovak-three-periods.fu4", "FT", 1, "g", &ScenarioRecord::FuelModel, "G" },
        { "tovak-three-periods.fu4", "RG", 1, "western oregon", &ScenarioRecord::Region,
            "Western Oregon" },
        { "tovak-three-periods.fu4", "FM", 1, "adjusted kaldr", &ScenarioRecord::MoistureMethod,
            "Adjusted KALDR" },
        { "tovak-three-periods.fu4", "IH", 1, "7", &ScenarioRecord::IgnitionHour, "07" },
        { "classic-broadcast.fu4", "TT", 1, "dispersion day", &ScenarioRecord::StabilityType,
            "Dispersion Day" },
        { "classic-broadcast.fu4", "WU", 1, "KNOTS", &ScenarioRecord::WindSpeedUnits, "knots" },
        { "classic-broadcast.fu4", "MU", 1, "FT", &ScenarioRecord::MixingHeightUnits, "ft" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.key + " = " + c.value);
        const Checked checked = Check(WithLine(c.example, c.key, c.occurrence, c.value));
        EXPECT_FALSE(checked.problem) << checked.problem->message;
        EXPECT_EQ(checked.record.*c.field, c.listed);
    }
    const Checked km = Check(WithLine("tovak-three-periods.fu4", "RU", 2, "KM"));
    EXPECT_EQ(km.record.ReceptorDistanceUnits[2], "km");
}

TEST(ScenarioChecksTest, LimitsAreInclusiveAndAMixingHeightOfZeroMeansNoneGiven)
{
    EXPECT_FALSE(Check(WithLine("classic-broadcast.fu4", "MH", 1, "0")).problem);
    EXPECT_FALSE(Check(WithLine("tovak-three-periods.fu4", "RD", 2, "160.9")).problem);
    EXPECT_FALSE(Check(WithLine("new-broadcast.fu4", "RD", 1, "100")).problem);
    EXPECT_FALSE(Check(WithLine("classic-broadcast.fu4", "FL", 1, "0")).problem);
    EXPECT_EQ(
        NumberMessage(ScenarioNumber::MixingHeight, std::numeric_limits<double>::infinity(), "m"),
        "The Mixing Height must be a finite number");
    EXPECT_EQ(NumberMessage(ScenarioNumber::MixingHeight, std::nan(""), "m"),
        "Mixing Height is not a number");
    EXPECT_EQ(NumberMessage(ScenarioNumber::Loading, 2000.0, "kg/ha"), "");
    EXPECT_EQ(NumberMessage(ScenarioNumber::Loading, 2.5e6, "kg/ha"),
        "The Fuel Loading cannot be greater than 2241655 kg/ha");
}

struct SiteCase {
    ScenarioNumber field;
    double value;
    const char* message;
};

TEST(ScenarioChecksTest, SiteNumbersRefuseNegativesAndValuesAboveEachLimitWithTheirOwnMessage)
{
    const SiteCase cases[] = {
        { ScenarioNumber::Latitude, 0.0, "" },
        { ScenarioNumber::Latitude, 90.0, "" },
        { ScenarioNumber::Latitude, -0.01, "The latitude cannot have a negative value" },
        { ScenarioNumber::Latitude, 90.01, "The latitude cannot be greater than 90 degrees" },
        { ScenarioNumber::Longitude, 180.0, "" },
        { ScenarioNumber::Longitude, -1.0, "The longitude cannot have a negative value" },
        { ScenarioNumber::Longitude, 181.0, "The longitude cannot be greater than 180 degrees" },
        { ScenarioNumber::HarvestYear, 32767.4, "" },
        { ScenarioNumber::HarvestYear, -1.0, "The harvest year cannot have a negative value" },
        { ScenarioNumber::HarvestYear, 32767.5, "The harvest year cannot be greater than 32767" },
        { ScenarioNumber::Slope, 200.0, "" },
        { ScenarioNumber::Slope, -5.0, "The terrain slope cannot have a negative value" },
        { ScenarioNumber::Slope, 200.5, "The terrain slope cannot be greater than 200 percent" },
        { ScenarioNumber::Moisture1000, 200.0, "" },
        { ScenarioNumber::Moisture1000, -1.0,
            "The 1000 hour fuel moisture cannot have a negative value" },
        { ScenarioNumber::Moisture1000, 201.0,
            "The 1000 hour fuel moisture cannot be greater than 200 percent" },
        { ScenarioNumber::Moisture10, 150.0, "" },
        { ScenarioNumber::Moisture10, -1.0,
            "The 10 hour fuel moisture cannot have a negative value" },
        { ScenarioNumber::Moisture10, 200.1,
            "The 10 hour fuel moisture cannot be greater than 200 percent" },
        { ScenarioNumber::DaysSinceRain, 0.0, "" },
        { ScenarioNumber::DaysSinceRain, -1.0, "The days since rain cannot have a negative value" },
        { ScenarioNumber::DaysSinceRain, 40000.0,
            "The days since rain cannot be greater than 32767" },
        // Whole-number fields are kept rounded: the limits apply to what is kept.
        { ScenarioNumber::NumPiles, 32767.4, "" },
        { ScenarioNumber::NumPiles, 32767.5, "The Number of Piles cannot be more than 32767" },
        { ScenarioNumber::NumPiles, 0.4, "The Number of Piles must be greater than zero" },
    };
    for (const SiteCase& c : cases) {
        EXPECT_EQ(NumberMessage(c.field, c.value), c.message)
            << NotANumberMessage(c.field) << " " << c.value;
    }
}

TEST(ScenarioChecksTest, ClockValuesAreWholeNumbersInRange)
{
    struct Case {
        const char* text;
        int largest;
        std::optional<int> value;
    };
    const Case cases[] = { { "9", 23, 9 }, { "09", 23, 9 }, { "0", 23, 0 }, { "23", 23, 23 },
        { "9.0", 23, 9 }, { "24", 23, std::nullopt }, { "59", 59, 59 }, { "60", 59, std::nullopt },
        { "9.5", 23, std::nullopt }, { "-1", 23, std::nullopt }, { "nine", 23, std::nullopt },
        { "", 59, std::nullopt } };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockValue(c.text, c.largest), c.value) << '"' << c.text << '"';
    }
}

TEST(ScenarioChecksTest, RangeMessagesOfTheThreeIgnitionPeriodBoxes)
{
    EXPECT_EQ(NumberMessage(ScenarioNumber::IgnitionDuration, 0.0), "");
    EXPECT_EQ(NumberMessage(ScenarioNumber::IgnitionDuration, -1.0),
        "The Ignition duration cannot have a negative value");
    EXPECT_EQ(NumberMessage(ScenarioNumber::IgnitionWait, -1.0),
        "The wait time between ignitions cannot have a negative value");
    EXPECT_EQ(NumberMessage(ScenarioNumber::IgnitionPercent, -1.0),
        "Percent area burned cannot have a negative value");
    EXPECT_EQ(NumberMessage(ScenarioNumber::IgnitionPercent, 100.0), "");
    EXPECT_EQ(NumberMessage(ScenarioNumber::IgnitionPercent, 100.5),
        "Percent area burned cannot be greater than 100");
    EXPECT_EQ(NumberMessage(ScenarioNumber::IgnitionDuration, 1000.0), "");
}

TEST(ScenarioChecksTest, TheCheckIsStableOnceARecordPasses)
{
    // A record that passed (its texts now listed) passes again unchanged: the run may check the
    // same record before every run.
    Checked checked = Check(WithLine("classic-broadcast.fu4", "AU", 1, "HECTARES"));
    ASSERT_FALSE(checked.problem);
    const ScenarioFileText before = FormatScenarioFile(checked.record);
    EXPECT_FALSE(CheckScenarioForRun(checked.record));
    EXPECT_EQ(FormatScenarioFile(checked.record).text, before.text);
}

} // namespace
} // namespace fumis
