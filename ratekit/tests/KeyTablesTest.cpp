// The key-table readers, their look-ups and the shipped FMKey.mls and EFKey.mls.
#include "KeyTables.h"
#include "EngineFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ratekit {
namespace {

std::string shippedFile(const char* name)
{
    std::ifstream file(std::filesystem::path(FUMIS_SOURCE_DIR) / "data" / name, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), {} };
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        result.push_back(line);
        start = end + 1;
    }
    return result;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

const std::string kFuelModels = shippedFile("FMKey.mls");
const std::string kFactors = shippedFile("EFKey.mls");

TEST(ShippedKeyTables, HoldTwentyModelsWithConsistentShares)
{
    ASSERT_EQ(lines(kFuelModels).size(), 140U);
    FuelModelTable table;
    readfmtable(kFuelModels, table);
    EXPECT_EQ(table.ModelLetter.view(), kDefaultModelLetters);
    for (std::size_t m = 0; m < kFuelModelCount; ++m) {
        double shareSum = 0;
        for (std::size_t c = 0; c < kSizeClassCount; ++c) {
            shareSum += table.ClassShare[m][c];
            EXPECT_NEAR(table.FlamingShare[m][c] + table.SmolderingShare[m][c], 1.0, 1e-6)
                << m << ' ' << c;
            EXPECT_GE(table.ConsumedShare[m][c], 0.0F);
            EXPECT_LE(table.ConsumedShare[m][c], 1.0F);
            for (const int32_t row :
                { table.FlamingFactorRow[m][c], table.SmolderingFactorRow[m][c] }) {
                EXPECT_TRUE(row >= 1 && row <= kFactorRowCount) << m << ' ' << c;
            }
        }
        // The six engine classes plus the stump share (always 0 in the shipped table) make 1.
        EXPECT_NEAR(shareSum, 1.0, 1e-6) << table.ModelName[m].view();
        EXPECT_GT(table.ModelLoading[m], 0.0F);
    }
    EXPECT_EQ(table.ModelName[8].view().substr(0, 23), "Clearcut conifer slash,")
        << "a name with a comma";
}

TEST(ShippedKeyTables, SmolderingNeverEmitsLessThanFlamingAndDuffHasOneFactor)
{
    FuelModelTable models;
    readfmtable(kFuelModels, models);
    EmissionFactorTable factors;
    readeftable(kFactors, factors);
    constexpr std::size_t kDuff = 4;
    for (std::size_t m = 0; m < kFuelModelCount; ++m) {
        for (std::size_t c = 0; c < kSizeClassCount; ++c) {
            const float flaming = factorRow(factors, models.FlamingFactorRow[m][c]).pm25;
            const float smoldering = factorRow(factors, models.SmolderingFactorRow[m][c]).pm25;
            EXPECT_LE(flaming, smoldering) << models.ModelLetter.view()[m] << " class " << c;
        }
        // All duff consumption, flaming or smoldering, takes the duff factor.
        EXPECT_EQ(models.FlamingFactorRow[m][kDuff], models.SmolderingFactorRow[m][kDuff]);
    }
}

TEST(ShippedKeyTables, KeepTheFixedColumnsOfLineTwo)
{
    const auto fileLines = lines(kFuelModels);
    for (std::size_t model = 0; model < kFuelModelCount; ++model) {
        const std::string& line1 = fileLines[model * 7];
        const std::string& line2 = fileLines[model * 7 + 1];
        EXPECT_EQ(line1.substr(0, 3), std::string(1, kDefaultModelLetters[model]) + " '");
        const std::size_t closing = line1.find('\'', 3);
        ASSERT_NE(closing, std::string::npos);
        EXPECT_EQ(line1[closing + 1], ' ');
        EXPECT_NE(line1[closing + 2], ' ') << "exactly one blank before the loading";
        ASSERT_EQ(line2.size(), 36U) << line2;
        double sum = 0;
        for (std::size_t field = 0; field < 7; ++field) {
            const std::string text = line2.substr(1 + field * 5, 5);
            EXPECT_EQ(text[0], ' ') << line2;
            sum += std::stod(text);
        }
        EXPECT_NEAR(sum, 1.0, 1e-9) << line2;
    }
}

TEST(ShippedKeyTables, HoldTenFactorRowsInSizeOrder)
{
    EmissionFactorTable table;
    readeftable(kFactors, table);
    for (std::size_t row = 0; row < kFactorRowCount; ++row) {
        EXPECT_EQ(table.FactorRowNumber[row], static_cast<int32_t>(row + 1));
        EXPECT_GT(table.FactorPM25[row], 0.0F);
        EXPECT_LE(table.FactorPM25[row], table.FactorPM10[row]);
        EXPECT_LE(table.FactorPM10[row], table.FactorTSP[row]);
    }
}

TEST(FuelModelReader, LetterMismatchStopsReadingAndKeepsWhatWasRead)
{
    auto fileLines = lines(kFuelModels);
    fileLines[7 + 3][0] = 'C'; // model B's line 4 (flaming shares) begins with C
    FuelModelTable table;
    readfmtable(joined(fileLines), table);

    FuelModelTable whole;
    readfmtable(kFuelModels, whole);
    EXPECT_EQ(table.ClassShare[0], whole.ClassShare[0]);
    EXPECT_EQ(table.SmolderingFactorRow[0], whole.SmolderingFactorRow[0]);
    // Model B: lines 1 to 4 stored, the differing line's values included.
    EXPECT_EQ(table.ModelName[1], whole.ModelName[1]);
    EXPECT_EQ(table.ClassShare[1], whole.ClassShare[1]);
    EXPECT_EQ(table.ConsumedShare[1], whole.ConsumedShare[1]);
    EXPECT_EQ(table.FlamingShare[1], whole.FlamingShare[1]);
    EXPECT_EQ(table.FlamingFactorRow[1], FactorRowNumbers {});
    EXPECT_EQ(table.SmolderingShare[1], ClassValues {});
    // Models C to U keep what they held: zeros and the default letters.
    EXPECT_EQ(table.ModelLetter.view(), kDefaultModelLetters);
    EXPECT_EQ(table.ModelLoading[2], 0.0F);
    EXPECT_EQ(table.ClassShare[19], ClassValues {});
}

TEST(FuelModelReader, IgnoresExtraValuesAndTheStumpShare)
{
    auto fileLines = lines(kFuelModels);
    fileLines[1].replace(31, 5, "  .50"); // model A's stump share
    for (std::size_t line = 2; line < 7; ++line) {
        fileLines[line] += " 9 9, 9";
    }
    FuelModelTable edited;
    readfmtable(joined(fileLines), edited);
    FuelModelTable whole;
    readfmtable(kFuelModels, whole);
    EXPECT_EQ(edited.ClassShare, whole.ClassShare);
    EXPECT_EQ(edited.SmolderingFactorRow, whole.SmolderingFactorRow);
    EXPECT_EQ(edited.ModelName, whole.ModelName);
}

TEST(FuelModelReader, ReadsCommasAndShortLinesAsFreeFormat)
{
    auto fileLines = lines(kFuelModels);
    fileLines[0] = "A,'Name, with comma',";
    fileLines.insert(fileLines.begin() + 1, "  1.5"); // the loading on a line of its own
    fileLines[3] = "A .97,.90 .70,  .40";
    fileLines.insert(fileLines.begin() + 4, ".35 .25 extra");
    FuelModelTable table;
    readfmtable(joined(fileLines), table);
    EXPECT_EQ(table.ModelName[0].view().substr(0, 17), "Name, with comma ");
    EXPECT_EQ(table.ModelLoading[0], 1.5F);
    EXPECT_EQ(table.ConsumedShare[0], (ClassValues { 0.97F, 0.90F, 0.70F, 0.40F, 0.35F, 0.25F }));
    EXPECT_EQ(table.ModelLetter.view(), kDefaultModelLetters);
}

TEST(KeyTableLookups, CompareLettersExactlyAndCheckRowNumbers)
{
    FuelModelTable models;
    EXPECT_EQ(findFuelModelRow(models, 'C'), 3);
    EXPECT_EQ(findFuelModelRow(models, 'U'), 20);
    EXPECT_FALSE(findFuelModelRow(models, 'c'));
    EXPECT_FALSE(findFuelModelRow(models, 'M'));

    EmissionFactorTable factors;
    readeftable(kFactors, factors);
    EXPECT_EQ(factorRow(factors, 10).tsp, factors.FactorTSP[9]);
    for (const int32_t outside : { 0, 11, -1 }) {
        EXPECT_THROW(factorRow(factors, outside), EngineFailure) << outside;
    }
}

TEST(KeyTableReaders, ReportDamagedFilesWithTheirCodes)
{
    const auto fileLines = lines(kFuelModels);
    const std::vector<std::string> damagedModels {
        "",
        joined({ fileLines.begin(), fileLines.end() - 1 }),
        joined({ fileLines.begin(), fileLines.begin() + 70 }),
        [&] {
            auto l = fileLines;
            l[30] = l[30].substr(0, 10) + "x.5 .5";
            return joined(l);
        }(),
        [&] {
            auto l = fileLines;
            l[32] = "E     5     5     5.5     5     5     5";
            return joined(l);
        }(),
        [&] {
            auto l = fileLines;
            l[0] = "A 'Western annual grasslands 1.1";
            return joined(l);
        }(),
    };
    for (const auto& text : damagedModels) {
        FuelModelTable table;
        try {
            readfmtable(text, table);
            ADD_FAILURE() << "accepted: " << text.substr(0, 40);
        } catch (const EngineFailure& failure) {
            EXPECT_EQ(failure.code(), RATEKIT_FUEL_MODEL_TABLE_BAD);
        }
    }
    const auto factorLines = lines(kFactors);
    const std::vector<std::string> damagedFactors {
        joined({ factorLines.begin(), factorLines.end() - 1 }),
        [&] {
            auto l = factorLines;
            l[4] = "5 9.0 ten 12.2";
            return joined(l);
        }(),
        [&] {
            auto l = factorLines;
            l[0] = "1.0 5.4 6.4 8.3";
            return joined(l);
        }(),
    };
    for (const auto& text : damagedFactors) {
        EmissionFactorTable table;
        try {
            readeftable(text, table);
            ADD_FAILURE() << "accepted: " << text.substr(0, 40);
        } catch (const EngineFailure& failure) {
            EXPECT_EQ(failure.code(), RATEKIT_FACTOR_TABLE_BAD);
        }
    }
}

} // namespace
} // namespace ratekit
