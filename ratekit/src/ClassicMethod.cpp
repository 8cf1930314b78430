#include "ClassicMethod.h"

#include "PlumeParameters.h"
#include "enginecommon/NumericPolicy.h"

namespace ratekit {

using enginecommon::DivideOrZero;
using enginecommon::StoreSingle;
using enginecommon::Wide;
namespace {

// Single-precision constants, as the engine's formulas use them.
constexpr float kPileFuelPoundsPerCubicFoot = 30.0F;
constexpr float kKilogramsPerPound = 0.45359F;
constexpr float kBtuPerFootSecondToKilowattsPerMetre = 3.4622049F;
constexpr float kPM25ShareOfTSP = 0.66F;
constexpr float kIntensityBranchKilowattsPerMetre = 470.0F;

struct FuelTypeConstants {
    float heatBtuPerPound;
    float residenceSeconds;
    float pm10Fraction;
};

// Heat content, broadcast residence time and PM-10 share by fuel type; brush, grass, then woody.
const FuelTypeConstants* fuelTypeConstants(const WorkingRecord& record)
{
    static constexpr FuelTypeConstants kBrush { 6300.0F, 480.0F, 0.8F };
    static constexpr FuelTypeConstants kGrass { 5000.0F, 120.0F, 0.9F };
    static constexpr FuelTypeConstants kWoody { 7000.0F, 960.0F, 0.8F };
    if (record.firtyp.startsWith("BRUSH")) {
        return &kBrush;
    }
    if (record.firtyp.startsWith("GRASS")) {
        return &kGrass;
    }
    if (record.firtyp.startsWith("WOODY")) {
        return &kWoody;
    }
    return nullptr;
}

void setParticleRates(WorkingRecord& record)
{
    record.ER10 = StoreSingle(Wide(record.ERTP) * record.PM10Fraction);
    record.ER25 = StoreSingle(Wide(kPM25ShareOfTSP) * record.ERTP);
}

} // namespace

void fc_classic(WorkingRecord& record)
{
    const bool pile = record.isPileBurn();
    const bool broadcast = record.isBroadcast();
    if (pile || broadcast) {
        if (record.firtyp.startsWith("BRUSH")) {
            record.ConsumedFraction = pile ? 0.9F : 0.7F;
        } else if (record.firtyp.startsWith("GRASS")) {
            record.ConsumedFraction = 0.9F;
        } else if (record.firtyp.startsWith("WOODY")) {
            record.ConsumedFraction = pile ? 0.8F : 0.5F;
        }
    }
    if (pile) {
        // fload holds the pile volume in cubic feet: kilograms consumed per pile.
        record.BTFC = StoreSingle(Wide(record.fload) * kPileFuelShareOfVolume
            * kPileFuelPoundsPerCubicFoot * record.ConsumedFraction * kKilogramsPerPound);
    } else if (broadcast) {
        record.BTFC = StoreSingle(
            Wide(record.fload) * record.ConsumedFraction * kTonsPerAcreToKilogramsPerHectare);
    }
}

void fer_classic(WorkingRecord& record)
{
    record.flint = StoreSingle(Wide(record.flint) * kBtuPerFootSecondToKilowattsPerMetre);
    const double intensityKilowattsPerMetre = record.flint;
    if (intensityKilowattsPerMetre < kIntensityBranchKilowattsPerMetre) {
        record.EmissionFactorTSP
            = StoreSingle(Wide(19.5F) - Wide(0.0737F) * intensityKilowattsPerMetre
                + Wide(0.000145F) * intensityKilowattsPerMetre * intensityKilowattsPerMetre);
    } else {
        record.EmissionFactorTSP
            = StoreSingle(Wide(16.7F) + Wide(0.000243F) * intensityKilowattsPerMetre);
    }
    // X: grams per second of the whole burned area (broadcast) or of one pile.
    const float x
        = StoreSingle(DivideOrZero(Wide(record.BTFC) * record.EmissionFactorTSP, record.fdur));
    record.ERTP = x;

    const FuelTypeConstants* constants = fuelTypeConstants(record);
    if (record.isBroadcast()) {
        record.ERTP = StoreSingle(DivideOrZero(Wide(x) * record.farea, record.flen));
        if (constants != nullptr) {
            record.Heat = constants->heatBtuPerPound;
            record.Rest = constants->residenceSeconds;
            record.PM10Fraction = constants->pm10Fraction;
        }
        setParticleRates(record);
        setBroadcastPlume(record);
    } else if (record.isPileBurn()) {
        if (constants != nullptr) {
            record.Heat = constants->heatBtuPerPound;
            record.PM10Fraction = constants->pm10Fraction;
        }
        setParticleRates(record);
        setPileHeatRelease(record);
    }
}

} // namespace ratekit
