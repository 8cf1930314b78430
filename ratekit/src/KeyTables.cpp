#include "KeyTables.h"

#include "EngineFailure.h"
#include "FreeFormatReader.h"

namespace ratekit {
namespace {

void readClassValues(FreeFormatReader& reader, ClassValues& values)
{
    for (float& value : values) {
        value = reader.nextNumber();
    }
}

void readRowNumbers(FreeFormatReader& reader, FactorRowNumbers& numbers)
{
    for (int32_t& number : numbers) {
        number = reader.nextInteger();
    }
}

// Reads one of a model's lines 2 to 7: its letter, then six values. Returns whether the letter
// is the model's, that is whether reading may go on.
template <typename Row, typename ReadValues>
bool readModelLine(FreeFormatReader& reader, char modelLetter, Row& row, ReadValues readValues)
{
    reader.startRecord();
    const FixedText<1> lineLetter { reader.nextText() };
    readValues(reader, row);
    return lineLetter.first() == modelLetter;
}

} // namespace

void readfmtable(std::string_view fileText, FuelModelTable& table)
{
    FreeFormatReader reader(fileText, RATEKIT_FUEL_MODEL_TABLE_BAD);
    for (std::size_t model = 0; model < kFuelModelCount; ++model) {
        reader.startRecord();
        const FixedText<1> letter { reader.nextText() };
        table.ModelLetter.set(model, letter.first());
        table.ModelName[model].assign(reader.nextText());
        table.ModelLoading[model] = reader.nextNumber();

        const char modelLetter = letter.first();
        const bool inStep
            = readModelLine(reader, modelLetter, table.ClassShare[model], readClassValues)
            && readModelLine(reader, modelLetter, table.ConsumedShare[model], readClassValues)
            && readModelLine(reader, modelLetter, table.FlamingShare[model], readClassValues)
            && readModelLine(reader, modelLetter, table.FlamingFactorRow[model], readRowNumbers)
            && readModelLine(reader, modelLetter, table.SmolderingShare[model], readClassValues)
            && readModelLine(reader, modelLetter, table.SmolderingFactorRow[model], readRowNumbers);
        if (!inStep) {
            return;
        }
    }
}

void readeftable(std::string_view fileText, EmissionFactorTable& table)
{
    FreeFormatReader reader(fileText, RATEKIT_FACTOR_TABLE_BAD);
    for (std::size_t row = 0; row < kFactorRowCount; ++row) {
        reader.startRecord();
        table.FactorRowNumber[row] = reader.nextInteger();
        table.FactorPM25[row] = reader.nextNumber();
        table.FactorPM10[row] = reader.nextNumber();
        table.FactorTSP[row] = reader.nextNumber();
    }
}

std::optional<int32_t> findFuelModelRow(const FuelModelTable& table, char letter)
{
    const std::size_t position = table.ModelLetter.view().find(letter);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<int32_t>(position) + 1;
}

EmissionFactors factorRow(const EmissionFactorTable& table, int32_t rowNumber)
{
    if (rowNumber < 1 || rowNumber > kFactorRowCount) {
        throw EngineFailure(RATEKIT_FACTOR_ROW_OUT_OF_RANGE);
    }
    const auto row = static_cast<std::size_t>(rowNumber - 1);
    return { table.FactorPM25[row], table.FactorPM10[row], table.FactorTSP[row] };
}

} // namespace ratekit
