#include "NewMethod.h"

#include "EngineFailure.h"
#include "PlumeParameters.h"
#include "enginecommon/NumericPolicy.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ratekit {

using enginecommon::DivideOrZero;
using enginecommon::StoreSingle;
using enginecommon::Wide;
namespace {

constexpr float kPileFuelKilogramsPerCubicFoot = 13.6077F;
constexpr float kDuffKilogramsPerHectarePerInch = 24422.8F;
constexpr std::size_t kDuffClass = 4;

// The record's loading field of each size class, in the table's column order.
std::array<float*, kSizeClassCount> classFields(WorkingRecord& record)
{
    return { &record.ffload, &record.sfload, &record.lfload, &record.vfload, &record.dfload,
        &record.xfload };
}

std::size_t modelIndex(WorkingRecord& record, const FuelModelTable& table)
{
    const auto row = findFuelModelRow(table, record.firmod.first());
    if (!row) {
        throw EngineFailure(RATEKIT_FUEL_MODEL_UNKNOWN);
    }
    record.FuelModelRow = *row;
    return static_cast<std::size_t>(*row - 1);
}

void splitIntoPhases(
    WorkingRecord& record, const FuelModelTable& table, std::size_t model, const ClassValues& load)
{
    for (std::size_t c = 0; c < kSizeClassCount; ++c) {
        const double consumed = Wide(table.ConsumedShare[model][c]);
        record.FlamingConsumption[c]
            = StoreSingle(consumed * table.FlamingShare[model][c] * load[c]);
        record.SmolderingConsumption[c]
            = StoreSingle(consumed * table.SmolderingShare[model][c] * load[c]);
    }
    float total = +0.0F;
    for (std::size_t c = 0; c < kSizeClassCount; ++c) {
        total = StoreSingle(
            Wide(total) + record.FlamingConsumption[c] + record.SmolderingConsumption[c]);
    }
    record.BTFC = total;
}

bool modelLetterIn(char letter, std::string_view letters)
{
    return letters.find(letter) != std::string_view::npos;
}

} // namespace

void fc_icnew(WorkingRecord& record, const KeyTables& tables)
{
    const FuelModelTable& table = tables.fuelModels;
    const std::size_t model = modelIndex(record, table);
    const auto fields = classFields(record);
    ClassValues load {};
    if (record.isPileBurn()) {
        // The pile's fuel split by the model's class shares, kilograms per pile.
        for (std::size_t c = 0; c < kSizeClassCount; ++c) {
            load[c] = StoreSingle(Wide(record.fload) * table.ClassShare[model][c]
                * kPileFuelShareOfVolume * kPileFuelKilogramsPerCubicFoot);
            *fields[c] = load[c];
        }
    } else if (record.isBroadcast()) {
        for (std::size_t c = 0; c < kSizeClassCount; ++c) {
            const float perUnit = c == kDuffClass ? kDuffKilogramsPerHectarePerInch
                                                  : kTonsPerAcreToKilogramsPerHectare;
            load[c] = StoreSingle(Wide(*fields[c]) * perUnit);
        }
    } else {
        return;
    }
    splitIntoPhases(record, table, model, load);
}

void fer_icnew(WorkingRecord& record, const KeyTables& tables)
{
    const FuelModelTable& table = tables.fuelModels;
    const std::size_t model = modelIndex(record, table);
    float pm25 = +0.0F;
    float pm10 = +0.0F;
    float tsp = +0.0F;
    for (std::size_t c = 0; c < kSizeClassCount; ++c) {
        const EmissionFactors flaming
            = factorRow(tables.emissionFactors, table.FlamingFactorRow[model][c]);
        const EmissionFactors smoldering
            = factorRow(tables.emissionFactors, table.SmolderingFactorRow[model][c]);
        const double flamingKg = record.FlamingConsumption[c];
        const double smolderingKg = record.SmolderingConsumption[c];
        pm25 = StoreSingle(Wide(pm25) + flamingKg * flaming.pm25 + smolderingKg * smoldering.pm25);
        pm10 = StoreSingle(Wide(pm10) + flamingKg * flaming.pm10 + smolderingKg * smoldering.pm10);
        tsp = StoreSingle(Wide(tsp) + flamingKg * flaming.tsp + smolderingKg * smoldering.tsp);
    }
    record.ER25 = pm25;
    record.ER10 = pm10;
    record.ERTP = tsp;

    const char letter = record.firmod.first();
    if (modelLetterIn(letter, "BDFOQT")) {
        record.Heat = 6300.0F;
        record.Rest = 480.0F;
    } else if (modelLetterIn(letter, "ACLNS")) {
        record.Heat = 5000.0F;
        record.Rest = 120.0F;
    } else if (modelLetterIn(letter, "EGHIJKPRU")) {
        record.Heat = 7000.0F;
        record.Rest = 960.0F;
    }

    if (record.isBroadcast()) {
        const double secondsTimesMetres = Wide(record.fdur) * record.flen;
        for (float* rate : { &record.ERTP, &record.ER10, &record.ER25 }) {
            *rate = StoreSingle(DivideOrZero(Wide(record.farea) * *rate, secondsTimesMetres));
        }
        setBroadcastPlume(record);
    } else if (record.isPileBurn()) {
        for (float* rate : { &record.ERTP, &record.ER10, &record.ER25 }) {
            *rate = StoreSingle(DivideOrZero(*rate, record.fdur));
        }
        setPileHeatRelease(record);
    }
}

} // namespace ratekit
