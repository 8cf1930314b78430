#include "EmissionRates.h"

#include "PollutantFields.h"
#include "Tables.h"
#include "enginecommon/NumericPolicy.h"

#include <algorithm>
#include <cmath>

namespace tovaklib {

using enginecommon::DivideOrZero;
using enginecommon::StoreSingle;
using enginecommon::Wide;

namespace {

constexpr float kLargePieceDiameter = 1.68f; // inches
constexpr float kPerLargePieceDiameter = 0.5952381f; // 1 / 1.68
constexpr float kTonsPerMinuteToBtuPerSecond = 133.33334f; // times 2000 lb per ton
constexpr float kPoundsPerMinuteToGramsPerSecond = 7.5666666f; // 454 g per lb / 60 s
constexpr float kMinimumSmolderingTime = 6.0f; // minutes

// Consumption of a class of diameter q whose pieces shrink by reduction inches; the
// remaining diameter is used as it comes, even when negative.
float FlamingClassConsumption(float q, float reduction, float loading)
{
    const double remainingShare = DivideOrZero(Wide(q) - reduction, q);
    return static_cast<float>((1.0 - remainingShare * remainingShare) * loading);
}

float PositiveOrZero(float value)
{
    return value > 0.0f ? value : 0.0f;
}

} // namespace

void flamcalc(
    const PeriodRecord& period, const ConsumptionRecord& consumption, FlamingRecord& flaming)
{
    flaming = FlamingRecord {};
    flaming.fine = consumption.fine;
    flaming.small = consumption.small;

    const auto x
        = static_cast<float>(std::fabs(((20.0 - consumption.large) * 0.05f - 1.0) * 4.3233895f));
    const auto flamingFraction
        = static_cast<float>(1.0 - std::exp(-std::pow(Wide(x), Wide(2.26f))));
    const auto reduction
        = static_cast<float>(Wide(flamingFraction) * consumption.diameterReduction);
    flaming.diameterReduction = reduction;

    if (reduction > kLargePieceDiameter) {
        flaming.large = consumption.large;
    } else {
        const double unburned = (Wide(kLargePieceDiameter) - reduction) * kPerLargePieceDiameter;
        flaming.large = static_cast<float>((1.0 - unburned * unburned) * period.loading[2]);
    }
    flaming.veryLarge = FlamingClassConsumption(
        qmdtab(period.region, period.ownership, 4), reduction, period.loading[3]);
    flaming.extraLarge = FlamingClassConsumption(
        qmdtab(period.region, period.ownership, 5), reduction, period.loading[4]);
    flaming.stump = static_cast<float>(Wide(flamingFraction) * consumption.stump);

    const auto duffBound = static_cast<float>(
        0.182f * Wide(consumption.reductionRatio) + 0.323f * std::sqrt(Wide(reduction)));
    flaming.duffReduction = std::min({ consumption.duffReduction, period.duffDepth, duffBound });
    flaming.duff = static_cast<float>(Wide(dentab(period.region)) * flaming.duffReduction);

    flaming.flamingTotal
        = static_cast<float>((Wide(flaming.fine) + flaming.small + flaming.large + flaming.veryLarge
                                 + flaming.extraLarge + flaming.stump + flaming.duff)
            * period.area);
    flaming.smolderingTotal = static_cast<float>(Wide(consumption.total) - flaming.flamingTotal);
}

void emitparm(const ConsumptionRecord& consumption, const FlamingRecord& flaming, PhaseTimes& times)
{
    times.flamingTime = static_cast<float>(8.0 * flaming.diameterReduction);
    const auto duffTime
        = static_cast<float>((Wide(consumption.duffReduction) - flaming.duffReduction) * 16.0);
    float smolderingTime = duffTime;
    if (!(duffTime >= 10.0f)) {
        smolderingTime = static_cast<float>(
            (Wide(consumption.diameterReduction) - flaming.diameterReduction) * 16.0);
    }
    times.smolderingTime = std::max(smolderingTime, kMinimumSmolderingTime);
}

void emitrate(const PeriodRecord& period, int64_t minutesSinceStart, const FlamingRecord& flaming,
    const PhaseTimes& times, RateVector& rates)
{
    const double duration = std::max(period.duration, 1);
    const double t = static_cast<double>(minutesSinceStart);
    const double tf = times.flamingTime;
    const double ts = times.smolderingTime;
    const double flamingTons = flaming.flamingTotal;
    const double smolderingTons = flaming.smolderingTotal;

    float smoldering = 0.0f; // tons per minute
    float flamingRate = 0.0f; // tons per minute
    if (t >= 0.0) {
        if (t < duration + tf) {
            smoldering
                = static_cast<float>((1.0 - std::exp((tf - t) / ts)) * smolderingTons / duration);
        } else {
            smoldering
                = static_cast<float>(((1.0 - std::exp(-duration / ts)) * smolderingTons / duration)
                    * std::exp((duration + tf - t) / ts));
        }
        if (tf <= 0.0) {
            flamingRate
                = (t > 0.0 && t < duration) ? static_cast<float>(flamingTons / duration) : 0.0f;
        } else if (t <= tf) {
            flamingRate = static_cast<float>(t * flamingTons / (tf * duration));
        } else if (t < duration) {
            flamingRate = static_cast<float>(flamingTons / duration);
        } else {
            flamingRate = static_cast<float>((duration + tf - t) * flamingTons / (tf * duration));
        }
    }
    smoldering = PositiveOrZero(smoldering);
    flamingRate = PositiveOrZero(flamingRate);

    rates.heatRelease
        = StoreSingle((Wide(flamingRate) + smoldering) * 2000.0 * kTonsPerMinuteToBtuPerSecond);
    const auto rate = [&](Pollutant pollutant) {
        const float smolderingFactor = emftab(period.species, period.region, 's', pollutant);
        const float flamingFactor = emftab(period.species, period.region, 'f', pollutant);
        return StoreSingle((Wide(smolderingFactor) * smoldering + Wide(flamingFactor) * flamingRate)
            * kPoundsPerMinuteToGramsPerSecond);
    };
    for (const auto& [pollutant, field] : kPollutantFields<RateVector>) {
        rates.*field = rate(pollutant);
    }
}

} // namespace tovaklib
