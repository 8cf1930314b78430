#include "PlumeParameters.h"

#include "enginecommon/NumericPolicy.h"

namespace ratekit {

using enginecommon::DivideOrZero;
using enginecommon::StoreSingle;
using enginecommon::Wide;

namespace {
constexpr float kHeatReleaseBroadcast = 0.055555921F; // Btu/lb x kg/ha -> cal/m2
constexpr float kBtuPerPoundToCaloriesPerKilogram = 555.5592F;
} // namespace

void setBroadcastPlume(WorkingRecord& record)
{
    record.rate = StoreSingle(DivideOrZero(record.flen, record.fdur));
    record.Wide = StoreSingle(Wide(record.rate) * record.Rest);
    record.Nplm = StoreSingle(DivideOrZero(record.flen, record.Wide));
    record.Hrel = StoreSingle(Wide(record.Heat) * kHeatReleaseBroadcast * record.BTFC * record.rate
        * DivideOrZero(record.flen, record.Nplm));
}

void setPileHeatRelease(WorkingRecord& record)
{
    record.Hrel = StoreSingle(DivideOrZero(record.BTFC, record.fdur)
        * (Wide(record.Heat) * kBtuPerPoundToCaloriesPerKilogram));
}

} // namespace ratekit
