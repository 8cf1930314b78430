// The dispersion component at the edges of its inputs: mixing height near 0, stable plumes
// under a lid, the near and far field, travel time, the production hours, index categories,
// extreme numbers, names as typed and a comma-decimal host locale.
#include "../src/AirQualityIndex.h"
#include "../src/Averaging.h"
#include "../src/CalcRequest.h"
#include "../src/PlumeRise.h"
#include "../src/ProductionCurve.h"
#include "../src/ReceptorConcentration.h"
#include "../src/ScreeningModel.h"
#include "../src/StandardReport.h"
#include "../src/Visibility.h"
#include "CommaDecimalLocale.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace plumekit;

namespace {

CalcRequest Request(int32_t selector, float standard, int32_t kind)
{
    return InterpretArguments(&selector, &standard, &kind);
}

// One combination: 1 m/s from the north in class `pgClass`, every combination used.
MetRange OneCombination(int pgClass, std::optional<double> mixingHeight_m)
{
    MetRange met;
    met.minWindSpeed = met.maxWindSpeed = 1;
    met.speedUnits = "m/s";
    met.firstWindDirection = met.lastWindDirection = 1;
    met.leastStable = met.mostStable = pgClass;
    met.mixingHeight_m = mixingHeight_m;
    met.onlyValidCombinations = false;
    return met;
}

Receptor OnAxis(double distance_mi, std::string name = "R")
{
    return { std::move(name), distance_mi, 1 };
}

// A broadcast fire whose smoke all rises (the lid matters most then).
EmissionSource RisingFire()
{
    EmissionSource source;
    source.emission_g_s = 30;
    source.lineLength_m = 100;
    source.heatReleasePerPlume_cal_s = 2e5;
    source.risingFraction = 1;
    source.persistenceFactor = 0.25;
    return source;
}

double Worst(const MetRange& met, const EmissionSource& source, double distance_mi)
{
    const ScreeningResult result = ScreenAgainstStandard(met, { OnAxis(distance_mi) }, source);
    return result.receptors[0].value;
}

void ExpectBoundedReport(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 78U) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
}

std::string WeatherFile(const std::string& mixingHeight)
{
    return "SN = 1\r\nSX = 5\r\nSI = 1\r\nSU = 'm/s'\r\nDN = 1\r\nDX = 16\r\nTT = 'PG "
           "Stability'\r\n"
           "TN = 1\r\nTX = 6\r\nMH = "
        + mixingHeight + "\r\nMU = m\r\nML = 1\r\n";
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The report as running text: lines joined by one blank, so wrapped sentences read whole.
std::string Prose(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (line.starts_with("   ") ? line.substr(2) : line) + " ";
    return text;
}

} // namespace

// Below 50 m the lid formulas grow as 1/L without bound: 0+, 1 and 10 m are computed at 50 m;
// 0 stays "not given" (no lid), and a higher lid gives no more than 50 m does.
TEST(MixingHeight, SweepFromZeroUpIsBoundedAndContinuous)
{
    const EmissionSource source = RisingFire();
    const double atFifty = Worst(OneCombination(4, 50.0), source, 2);
    for (const double low_m : { 1e-320, 1e-30, 1e-9, 1.0, 10.0, 49.9 })
        EXPECT_DOUBLE_EQ(Worst(OneCombination(4, low_m), source, 2), atFifty) << low_m;
    EXPECT_LE(Worst(OneCombination(4, 100.0), source, 2), atFifty);
    EXPECT_GT(Worst(OneCombination(4, 100.0), source, 2), 0);
    // 0 is "not given": no lid, and never more than under a 50 m lid.
    const double open = Worst(OneCombination(4, 0.0), source, 2);
    EXPECT_DOUBLE_EQ(open, Worst(OneCombination(4, std::nullopt), source, 2));
    EXPECT_LE(open, atFifty);

    TempFolder folder;
    folder.CopyFixture("broadcast");
    folder.Write("fumismet4.mls", WeatherFile("12"));
    EXPECT_TRUE(RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis"));
    const std::string report = Joined(folder.Lines("RPT_PM-2_5.MLS"));
    EXPECT_NE(report.find("Mixing height 12 m is below 50 m; computed at 50 m."), std::string::npos)
        << report;
}

// ISC3 applies no lid in stable classes: a class E or F plume keeps its computed height and is
// neither capped nor reflected, so a low lid gives exactly the open-air value.
TEST(MixingHeight, StablePlumesIgnoreTheLidWhileNeutralOnesAreCappedAndSaySo)
{
    const EmissionSource source = RisingFire();
    for (const int stable : { 5, 6 }) {
        const double open = Worst(OneCombination(stable, std::nullopt), source, 1);
        EXPECT_GT(open, 0);
        EXPECT_DOUBLE_EQ(Worst(OneCombination(stable, 10.0), source, 1), open);
        EXPECT_DOUBLE_EQ(Worst(OneCombination(stable, 100.0), source, 1), open);
    }
    // Class D under a 60 m lid: the rise (well above 60 m) is capped and the report says where.
    const ScreeningResult result
        = ScreenAgainstStandard(OneCombination(4, 60.0), { OnAxis(1) }, source);
    ASSERT_TRUE(result.overall);
    EXPECT_TRUE(result.overallFinalRise.capped);
    EXPECT_DOUBLE_EQ(result.overallFinalRise.height_m, 60);
    EXPECT_GT(result.overallFinalRise.rise_m, 60);
    EXPECT_TRUE(result.receptors[0].height.capped);
    StandardCall call;
    call.standard_ug_m3 = 35;
    const std::string report
        = Prose(StandardReportLines(call, source, OneCombination(4, 60.0), { OnAxis(1) }, result));
    EXPECT_NE(report.find("capped at the mixing height 60 m"), std::string::npos) << report;
    EXPECT_NE(report.find(", capped at 60"), std::string::npos) << report;
}

// One minimum distance (100 m) for the coefficients and the rise: the worst value does not rise
// as a receptor moves off the fire.
TEST(NearField, TheWorstValueNeverRisesAsAReceptorMovesAway)
{
    EmissionSource source = RisingFire();
    source.risingFraction = 0.6;
    const MetRange met = OneCombination(4, 1000.0);
    double previous = Worst(met, source, 0);
    EXPECT_GT(previous, 0);
    for (const double distance_mi : { 0.01, 0.03, 0.06, 0.1, 0.2, 0.5, 1.0, 3.0 }) {
        const double value = Worst(met, source, distance_mi);
        EXPECT_LE(value, previous * (1 + 1e-12)) << distance_mi;
        previous = value;
    }
    // Within 100 m the receptor is computed at 100 m: one value.
    EXPECT_DOUBLE_EQ(Worst(met, source, 0.01), Worst(met, source, 0));
}

TEST(NearField, AReceptorInsideTheBurnIsMarked)
{
    TempFolder folder;
    folder.CopyFixture("broadcast"); // fireline 1000 m: half of it is 0.31 mi
    folder.Write("fumisrec4.mls",
        "NR = 2\r\nRN = 'In burn'\r\nRD = 0.2\r\nRU = mi\r\nRR = 1\r\n"
        "RN = 'Outside'\r\nRD = 0.4\r\nRU = mi\r\nRR = 1\r\n");
    RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis");
    const auto lines = folder.Lines("RPT_PM-2_5.MLS");
    const std::string report = Joined(lines);
    for (const std::string& line : lines) {
        if (line.starts_with("In burn") && line.find("below") != std::string::npos) {
            EXPECT_EQ(line.substr(line.size() - 2), " B") << line;
        }
        if (line.starts_with("Outside   ")) {
            EXPECT_EQ(line.find(" B"), std::string::npos) << line;
        }
    }
    EXPECT_NE(report.find("B  The receptor lies inside the burned area"), std::string::npos)
        << report;
}

// Beyond 100 mi nothing is computed and the report says so; nowhere is a concentration
// negative or a visual range above the clear-air value.
TEST(FarField, ReceptorsBeyondTheRangeAreNotComputedAndNothingTurnsNegative)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    folder.Write("fumisrec4.mls",
        "NR = 3\r\nRN = 'Near'\r\nRD = 99\r\nRU = mi\r\nRR = 1\r\n"
        "RN = 'Far'\r\nRD = 9000\r\nRU = mi\r\nRR = 1\r\n"
        "RN = 'Huge'\r\nRD = 1e308\r\nRU = mi\r\nRR = 1\r\n");
    EXPECT_TRUE(RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis"));
    EXPECT_TRUE(RunCalc(folder.path(), Request(0, 0, 1), "ClassicFumis"));
    for (const char* name : { "RPT_PM-2_5.MLS", "VISRPT.MLS" }) {
        SCOPED_TRACE(name);
        const auto lines = folder.Lines(name);
        ExpectBoundedReport(lines);
        const std::string report = Joined(lines);
        EXPECT_NE(report.find("Far          9000 N    (beyond the model's 100 mi: not computed)"),
            std::string::npos)
            << report;
        EXPECT_NE(report.find("Huge       1.00e+308 N    (beyond"), std::string::npos) << report;
        EXPECT_NE(report.find("Receptors beyond 100 mi lie outside"), std::string::npos);
    }
    const auto table = folder.Lines("VISRPT.csv");
    ASSERT_GE(table.size(), 4U);
    EXPECT_EQ(table[2], "Far,9000,N,,391.2,,,,");
    EXPECT_EQ(table[3], "Huge,1e+308,N,,391.2,,,,");

    EmissionSource source = RisingFire();
    for (int c = 0; c < 6; ++c) {
        const auto pgClass = static_cast<PgClass>(c);
        for (const double downwind_m : { 1e5, 1.6e5, 1e6, 1.5e7, 1e300 }) {
            const double value = OneHourConcentration_g_m3(
                source, 30, 10, MakePlumeSite(downwind_m, 0), 1, pgClass, std::nullopt);
            EXPECT_GE(value, 0);
            EXPECT_LE(
                VisualRange_km(LightExtinction_per_Mm(1e6 * value, 0)), ClearAirVisualRange_km());
        }
    }
    EXPECT_DOUBLE_EQ(VisualRange_km(LightExtinction_per_Mm(-5, 0)), ClearAirVisualRange_km());
}

// Smoke that needs longer than the burn plus 6 hours to arrive is marked, with a footnote.
TEST(TravelTime, ReceptorsReachedAfterTheBurnPlusSixHoursAreMarked)
{
    EmissionSource source = RisingFire();
    source.duration_s = 4 * 3600.0;
    const MetRange met = OneCombination(4, 1000.0);
    // 1 m/s: 30 mi take 13.4 h (> 4 + 6), 20 mi take 8.9 h.
    const std::vector<Receptor> receptors { OnAxis(30, "Far town"), OnAxis(20, "Near town") };
    const ScreeningResult result = ScreenAgainstStandard(met, receptors, source);
    EXPECT_NEAR(result.receptors[0].travelTime_s / 3600, 30 * 1609.344 / 3600, 1e-9);
    EXPECT_TRUE(result.receptors[0].arrivesAfterBurn);
    EXPECT_FALSE(result.receptors[1].arrivesAfterBurn);
    StandardCall call;
    call.standard_ug_m3 = 35;
    const auto lines = StandardReportLines(call, source, met, receptors, result);
    const std::string report = Joined(lines);
    EXPECT_NE(report.find("T  At the worst combination's wind speed the smoke takes longer"),
        std::string::npos);
    for (const std::string& line : lines) {
        const bool resultRow
            = line.find("below") != std::string::npos || line.find("EXCEEDS") != std::string::npos;
        if (resultRow && line.starts_with("Far town ")) {
            EXPECT_TRUE(line.ends_with(" T")) << line;
        }
        if (resultRow && line.starts_with("Near town ")) {
            EXPECT_FALSE(line.ends_with("T")) << line;
        }
    }
    // The duration comes back from the summary: TETP / (1.1023e-6 x ERTP x flen).
    TempFolder folder;
    folder.CopyFixture("broadcast");
    const EmissionSource read = ReadEmissionSource(folder.path(), Pollutant::Pm25, false);
    ASSERT_TRUE(read.duration_s);
    EXPECT_NEAR(*read.duration_s, 1.23456001 / (1.1023e-6 * 4.26000021e-2 * 1000), 1e-3);
}

// Hour means share each table step out over the clock hours it falls in.
TEST(ProductionHours, TableStepsAreSharedOutOverClockHours)
{
    // Ignition at 10:15; steps of 30 minutes at 10 g/s PM-2.5 and 100 BTU/s, ending 90 minutes
    // later, then 30 minutes at 1 g/s and 0.5 BTU/s (below 1 % of the peak hour).
    const std::vector<ProductionRow> rows { { 30, 100, 10, 12, 15 }, { 60, 100, 10, 12, 15 },
        { 90, 100, 10, 12, 15 }, { 120, 0.5, 1, 1, 1 }, { 180, 0.5, 1, 1, 1 } };
    const auto hours = HourlyMeans(rows, 10 * 60 + 15);
    ASSERT_EQ(hours.size(), 2U); // 10:00 and 11:00; 12:00 falls below 1 % of the peak
    EXPECT_EQ(hours[0].startMinuteOfDay, 600);
    EXPECT_EQ(hours[1].startMinuteOfDay, 660);
    EXPECT_DOUBLE_EQ(hours[0].pm25_g_s, 10 * 45.0 / 60); // fire from 10:15
    // 11:00 to 12:00: 45 minutes at 10 g/s, then 15 minutes at 1 g/s.
    EXPECT_DOUBLE_EQ(hours[1].pm25_g_s, (45 * 10 + 15 * 1) / 60.0);
    EXPECT_DOUBLE_EQ(hours[1].heat_btu_s, (45 * 100 + 15 * 0.5) / 60.0);
}

// The 24-hour average of the production hours is the sum of the hours over 24. With no rise
// (all smoke near the ground) a 1-hour concentration is in proportion to the emission, so two
// hours of 10 and 30 g/s give 40/24 of the value of 1 g/s for an hour.
TEST(ProductionHours, TheDailyValueIsTheHourlySumOverTwentyFour)
{
    EmissionSource source;
    source.lineLength_m = 200;
    source.risingFraction = 0;
    source.emission_g_s = 1;
    source.persistenceFactor = 1;
    const MetRange met = OneCombination(4, 1000.0);
    const double oneGramForAnHour = Worst(met, source, 1);
    source.hours = { { 600, 10, 0, 0, 0 }, { 660, 30, 0, 0, 0 } };
    const ScreeningResult result = ScreenAgainstStandard(met, { OnAxis(1) }, source);
    EXPECT_TRUE(result.hourly);
    EXPECT_NEAR(result.receptors[0].value, oneGramForAnHour * 40 / 24, 1e-9 * oneGramForAnHour);
    ASSERT_EQ(result.receptors[0].hourly_ug_m3.size(), 2U);
    EXPECT_NEAR(result.receptors[0].hourly_ug_m3[1], 30 * oneGramForAnHour, 1e-9);
    // A curve longer than a day: the largest sum of 24 consecutive hours.
    std::vector<double> hours(30, 1.0);
    hours[0] = 100;
    EXPECT_DOUBLE_EQ(TwentyFourHourAverageOfHours(hours), (100 + 23) / 24.0);
}

// A production-model run reads driftbox_tovak.mls: the report gets the hour table and the
// hourly CSV twin appears.
TEST(ProductionHours, AProductionRunReportsItsHoursAndWritesTheHourlyTable)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    folder.CopyFixture("production");
    EXPECT_TRUE(RunCalc(folder.path(), Request(3, 35, 0), "Tovak"));
    const auto lines = folder.Lines("RPT_PM-2_5.MLS");
    ExpectBoundedReport(lines);
    const std::string report = Joined(lines);
    EXPECT_NE(report.find("Pfac 0.167 (not used)"), std::string::npos) << report;
    EXPECT_NE(report.find("Production curve: 3 hours from 09:00"), std::string::npos) << report;
    EXPECT_NE(report.find("Start  Emission     School       Town Road, SR 9"), std::string::npos)
        << report;
    EXPECT_NE(report.find("\n09:00 "), std::string::npos);
    EXPECT_NE(report.find("\n11:00 "), std::string::npos);
    EXPECT_FALSE(folder.Exists("RPT_HOURLY.csv")); // written by the visibility call
    EXPECT_TRUE(RunCalc(folder.path(), Request(0, 0, 1), "Tovak"));
    const auto hourly = folder.Lines("RPT_HOURLY.csv");
    ASSERT_EQ(hourly.size(), 1U + 3 * 3);
    EXPECT_EQ(hourly[0],
        "receptor,hour_start,emission_g_s,heat_release_cal_s,plume_rise_m,"
        "max_1h_ug_m3");
    EXPECT_TRUE(hourly[1].starts_with("School,09:00,")) << hourly[1];
    EXPECT_TRUE(hourly[9].starts_with("\"Road, SR 9\",11:00,")) << hourly[9];
    EXPECT_EQ(hourly[1].find('e'), std::string::npos) << hourly[1]; // plain decimals
    // The classic method has no hours: an older hourly table goes.
    EXPECT_TRUE(RunCalc(folder.path(), Request(0, 0, 1), "ClassicFumis"));
    EXPECT_FALSE(folder.Exists("RPT_HOURLY.csv"));
}

// The 2024 breakpoints of the shipped aqi.mls, at and just above each one (after rounding to
// one decimal, as the index does).
TEST(AirQualityIndex, CategoryAtEachBreakpoint)
{
    const AqiTable table = ReadAqiTable(std::filesystem::path(FUMIS_SOURCE_DIR) / "data/aqi.mls");
    ASSERT_EQ(table.categories.size(), 6U);
    const std::pair<double, const char*> cases[] = { { 0, "Good" }, { 9.0, "Good" },
        { 9.04, "Good" }, { 9.05, "Moderate" }, { 35.4, "Moderate" },
        { 35.5, "Unhealthy for Sensitive Groups" }, { 55.4, "Unhealthy for Sensitive Groups" },
        { 55.5, "Unhealthy" }, { 125.4, "Unhealthy" }, { 125.5, "Very Unhealthy" },
        { 225.4, "Very Unhealthy" }, { 225.5, "Hazardous" }, { 1e9, "Hazardous" } };
    for (const auto& [concentration, category] : cases)
        EXPECT_EQ(table.CategoryOf(concentration), category) << concentration;

    // The PM-2.5 table carries the category as its last column; other pollutants do not.
    TempFolder folder;
    folder.CopyFixture("broadcast");
    std::filesystem::copy_file(
        std::filesystem::path(FUMIS_SOURCE_DIR) / "data/aqi.mls", folder.path() / "aqi.mls");
    RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis");
    const auto rows = folder.Lines("RPT_PM-2_5.csv");
    EXPECT_TRUE(rows[0].ends_with(",exceeds,aqi_category"));
    EXPECT_TRUE(rows[1].ends_with(",false,Moderate")) << rows[1]; // 34.9 ug/m3
    EXPECT_TRUE(rows[3].ends_with(",true,Unhealthy")) << rows[3]; // 83.4 ug/m3
    EXPECT_NE(Joined(folder.Lines("RPT_PM-2_5.MLS"))
                  .find("     0.25         133    379  EXCEEDS "
                        "Very Unhealthy"),
        std::string::npos);
    RunCalc(folder.path(), Request(1, 150, 0), "ClassicFumis");
    EXPECT_TRUE(folder.Lines("RPT_TSP.csv")[0].ends_with(",exceeds"));
}

TEST(AirQualityIndex, ADamagedTableIsNamedAndTheReportStillComes)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    folder.Write("aqi.mls", "Good = 9.0\r\nModerate = 5\r\nHazardous = above\r\n");
    EXPECT_TRUE(RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis"));
    const std::string report = Joined(folder.Lines("RPT_PM-2_5.MLS"));
    EXPECT_NE(
        report.find("Line 2 of the air quality index table aqi.mls is damaged"), std::string::npos)
        << report;
    EXPECT_NE(report.find("RESULT:"), std::string::npos);
    EXPECT_TRUE(folder.Lines("RPT_PM-2_5.csv")[1].ends_with(",false,")); // no category
}

// Extreme numbers give bounded, finite text (these overflowed a signed integer in the number
// formatting, and printed 36- and 250-digit numbers).
TEST(ExtremeNumbers, EveryNumberHasABoundedWidth)
{
    for (const char* mixingHeight : { "1e-320", "1e-30", "1e300" }) {
        SCOPED_TRACE(mixingHeight);
        TempFolder folder;
        folder.CopyFixture("broadcast");
        folder.Write("fumismet4.mls", WeatherFile(mixingHeight));
        folder.Write("fumisrec4.mls",
            "NR = 2\r\nRN = 'Huge'\r\nRD = 1e308\r\nRU = mi\r\nRR = 1\r\n"
            "RN = 'Tiny'\r\nRD = 1e-300\r\nRU = mi\r\nRR = 1\r\n");
        for (const auto& [selector, kind, report, table] :
            { std::tuple { 3, 0, "RPT_PM-2_5.MLS", "RPT_PM-2_5.csv" },
                std::tuple { 0, 1, "VISRPT.MLS", "VISRPT.csv" } }) {
            EXPECT_TRUE(RunCalc(folder.path(), Request(selector, 35, kind), "ClassicFumis"));
            ExpectBoundedReport(folder.Lines(report));
            for (const std::string& row : folder.Lines(table))
                EXPECT_LT(row.size(), 160U) << row;
        }
    }
}

TEST(ReceptorNames, AreShownAsTyped)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    folder.Write("fumisrec4.mls", "NR = 1\r\nRN = 'Bear''s'\r\nRD = 2\r\nRU = mi\r\nRR = 1\r\n");
    RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis");
    const std::string report = Joined(folder.Lines("RPT_PM-2_5.MLS"));
    EXPECT_NE(report.find("\nBear's       2.00 N "), std::string::npos) << report;
    EXPECT_EQ(report.find("''"), std::string::npos);
    EXPECT_TRUE(folder.Lines("RPT_PM-2_5.csv")[1].starts_with("Bear's,2,N,"));
}

// A host that switched to a comma-decimal locale (as a desktop toolkit does) still gets points
// in every report and table, and the work files still read.
TEST(Locale, ACommaDecimalHostLocaleStillGivesPoints)
{
    TempFolder folder;
    folder.CopyFixture("broadcast");
    bool written = false;
    std::string probe;
    {
        const testsupport::CommaDecimalLocale comma;
        if (!comma.Active())
            GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        probe = text;
        written = RunCalc(folder.path(), Request(3, 35, 0), "ClassicFumis")
            && RunCalc(folder.path(), Request(0, 0, 1), "ClassicFumis");
    }
    EXPECT_EQ(probe, "1,5"); // the locale really uses a comma
    EXPECT_TRUE(written);
    const std::string report = Joined(folder.Lines("RPT_PM-2_5.MLS"));
    EXPECT_EQ(report.find("No dispersion estimate"), std::string::npos) << report;
    EXPECT_NE(report.find("Emission 27.00 g/s over 1000 m of fireline"), std::string::npos);
    EXPECT_NE(report.find("Pfac 0.167"), std::string::npos);
    EXPECT_NE(report.find("     0.25 "), std::string::npos);
    EXPECT_NE(Joined(folder.Lines("VISRPT.MLS")).find("Clear-air visual range 391 km"),
        std::string::npos);
    EXPECT_TRUE(folder.Lines("RPT_PM-2_5.csv")[1].starts_with("School,5,N,34.8")) << report;
    EXPECT_TRUE(folder.Lines("VISRPT.csv")[1].find(",391.2,") != std::string::npos);
}
