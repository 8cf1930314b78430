#include "EntryConversions.h"
#include "enginecommon/NumericPolicy.h"

#include <cmath>

namespace ratekit {

using enginecommon::StoreSingle;
using enginecommon::Wide;
namespace {

constexpr float kHectaresPerAcre = 0.40469F;
constexpr float kPileHeightInverseFeet = 0.1F; // volume over a 10-foot pile height
constexpr float kHectaresPerSquareFoot = 9.2903e-6F;
constexpr float kSecondsPerHour = 3600.0F;
constexpr float kSixHoursSeconds = 21600.0F;
constexpr float kOneDaySeconds = 86400.0F;
constexpr float kPersistenceOffsetSeconds = 172800.0F;
constexpr float kPersistenceSpanSeconds = 777600.0F;
constexpr float kLongBurnPersistence = 0.33333331F;
constexpr float kMetresPerSquareRootHectare = 100.0F;

float windPersistenceFactor(float durationSeconds)
{
    if (durationSeconds < kSixHoursSeconds) {
        return StoreSingle(Wide(durationSeconds) / kOneDaySeconds);
    }
    if (durationSeconds < kOneDaySeconds) {
        return StoreSingle(
            (Wide(durationSeconds) + kPersistenceOffsetSeconds) / kPersistenceSpanSeconds);
    }
    return kLongBurnPersistence;
}

} // namespace

void convertInputs(WorkingRecord& record)
{
    if (record.isBroadcast()) {
        record.farea = StoreSingle(Wide(record.farea) * kHectaresPerAcre);
    } else if (record.isPileBurn()) {
        record.fload = record.farea;
        record.farea
            = StoreSingle(Wide(kPileHeightInverseFeet) * record.farea * kHectaresPerSquareFoot);
    }
    record.fdur = StoreSingle(Wide(record.fdur) * kSecondsPerHour);
    record.Pfac = windPersistenceFactor(record.fdur);
    // The side of a square of the burned area (all piles together), metres.
    if (record.isBroadcast()) {
        record.flen
            = StoreSingle(Wide(kMetresPerSquareRootHectare) * std::sqrt(Wide(record.farea)));
    } else if (record.isPileBurn()) {
        record.flen = StoreSingle(Wide(kMetresPerSquareRootHectare)
            * std::sqrt(static_cast<double>(record.numpil) * record.farea));
    }
}

void setRiseFraction(WorkingRecord& record)
{
    if (record.isBroadcast()) {
        record.RiseFraction = 0.6;
    } else if (record.isPileBurn()) {
        record.RiseFraction = 0.9;
    }
}

} // namespace ratekit
