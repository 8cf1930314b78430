#pragma once

#include "FixedText.h"
#include "WorkingRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ratekit {

inline constexpr int kFuelModelCount = 20;
inline constexpr int kFactorRowCount = 10;
inline constexpr std::string_view kDefaultModelLetters = "ABCDEFGHIJKLNOPQRSTU";

using FactorRowNumbers = std::array<int32_t, kSizeClassCount>;

// The fuel-model table of FMKey.mls. Rows are models (0-based here, 1-based in the file's
// order), columns the size classes: fine, small, large, very large, duff, extra large.
struct FuelModelTable {
    FixedText<kFuelModelCount> ModelLetter { kDefaultModelLetters };
    std::array<FixedText<50>, kFuelModelCount> ModelName {};
    std::array<float, kFuelModelCount> ModelLoading {}; // t/ha; read, not used by the engine
    std::array<ClassValues, kFuelModelCount> ClassShare {};
    std::array<ClassValues, kFuelModelCount> ConsumedShare {};
    std::array<ClassValues, kFuelModelCount> FlamingShare {};
    std::array<FactorRowNumbers, kFuelModelCount> FlamingFactorRow {};
    std::array<ClassValues, kFuelModelCount> SmolderingShare {};
    std::array<FactorRowNumbers, kFuelModelCount> SmolderingFactorRow {};
};

// The emission-factor table of EFKey.mls, g/kg of fuel consumed; rows addressed by position.
struct EmissionFactorTable {
    std::array<int32_t, kFactorRowCount> FactorRowNumber {}; // as written; not used
    std::array<float, kFactorRowCount> FactorPM25 {};
    std::array<float, kFactorRowCount> FactorPM10 {};
    std::array<float, kFactorRowCount> FactorTSP {};
};

struct KeyTables {
    FuelModelTable fuelModels;
    EmissionFactorTable emissionFactors;
};

// Reads FMKey.mls text into the table. A model whose line 2 to 7 begins with another letter
// than its line 1 ends the read there: what was read stays, the rest keeps its earlier values.
// A file that ends early or a value that is not a number throws RATEKIT_FUEL_MODEL_TABLE_BAD.
void readfmtable(std::string_view fileText, FuelModelTable& table);

// Reads EFKey.mls text; failures throw RATEKIT_FACTOR_TABLE_BAD.
void readeftable(std::string_view fileText, EmissionFactorTable& table);

// The 1-based row of the first model whose letter is exactly this one.
std::optional<int32_t> findFuelModelRow(const FuelModelTable& table, char letter);

struct EmissionFactors {
    float pm25; // g/kg
    float pm10;
    float tsp;
};

// The factors of a 1-based row number; a number outside 1 to 10 throws
// RATEKIT_FACTOR_ROW_OUT_OF_RANGE.
EmissionFactors factorRow(const EmissionFactorTable& table, int32_t rowNumber);

} // namespace ratekit
