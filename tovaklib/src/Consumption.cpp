#include "Consumption.h"

#include "Tables.h"
#include "enginecommon/NumericPolicy.h"

#include <algorithm>
#include <cmath>

namespace tovaklib {

using enginecommon::DivideOrZero;
using enginecommon::Wide;

namespace {

struct MethodLines {
    char method;
    DiameterReductionLine dry; // z at most 0.75
    DiameterReductionLine wet; // z at least 0.85
};

constexpr MethodLines kMethodLines[] = {
    { 'K', { -0.12f, 4.305f }, { -0.15f, 5.58f } },
    { 'A', { -0.096f, 4.6495f }, { -0.1251f, 6.27f } },
    { 'W', { -0.097f, 4.747f }, { -0.108f, 5.68f } },
};

constexpr float kLowZ = 0.75f;
constexpr float kHighZ = 0.85f;
constexpr float kPerLargePieceDiameter = 0.5952381f; // 1 / 1.68

double LineValue(const DiameterReductionLine& line, float moisture)
{
    return Wide(line.slope) * moisture + line.intercept;
}

// Fraction of a size class of quadratic mean diameter q consumed when the diameter
// shrinks by reduction inches (the remaining diameter is never below 0).
float ShrunkClassConsumption(float q, float reduction, float loading)
{
    const float remaining = std::max(0.0f, static_cast<float>(Wide(q) - reduction));
    return static_cast<float>(
        (1.0 - DivideOrZero(Wide(remaining) * remaining, Wide(q) * q)) * loading);
}

float StumpFraction(char method, float moisture1000)
{
    const float moisture
        = method == 'K' ? static_cast<float>(1.4f * Wide(moisture1000)) : moisture1000;
    if (moisture < 30.0f) {
        return 0.05f;
    }
    if (moisture < 35.0f) {
        return static_cast<float>((35.0f - Wide(moisture)) * 0.01f);
    }
    return 0.0f;
}

float DuffReduction(float duffDepth, int32_t daysSinceRain, float diameterReduction,
    float reductionRatio, float shrunkClassesAndStumps)
{
    const double base = Wide(duffDepth) * 0.33333334f;
    // A depth of 0 or less has no power; it burns nothing deeper than it is below.
    const float p = base > 0.0 ? static_cast<float>(std::pow(base, Wide(1.18f))) : 0.0f;
    const double rootReduction = std::sqrt(Wide(diameterReduction));
    const auto y1
        = static_cast<float>(0.057f * Wide(shrunkClassesAndStumps) + 0.537f * Wide(reductionRatio));
    const auto y2 = static_cast<float>(0.323f * Wide(reductionRatio) + 1.034f * rootReduction);
    const auto y3 = static_cast<float>(0.537f * Wide(reductionRatio)
        + (daysSinceRain - 21.0 * p) / 27.0 + 0.057f * Wide(shrunkClassesAndStumps));
    const auto y4 = static_cast<float>(
        0.323f * Wide(reductionRatio) + 1.034f * rootReduction + (daysSinceRain - 57.0 * p) / 27.0);
    float candidate = y1;
    if (daysSinceRain > 21.0 * p) {
        candidate = std::max(y1, std::min({ y2, y3, y4 }));
    }
    const float factor = DuffDepthFactor(duffDepth);
    return std::min(duffDepth, static_cast<float>(Wide(factor) * candidate));
}

} // namespace

float get_100_cons(float largeLoading, char ownership, std::string_view region, int32_t slope,
    int32_t moisture10, int32_t windSpeed, float& large)
{
    const float reference = hudtab(region, ownership);
    const auto x = static_cast<float>(DivideOrZero(largeLoading, reference)
        * (1.0 + 0.25f * static_cast<double>(windSpeed)
            + (static_cast<double>(slope) - 20.0) / 60.0));
    const float y = x > 0.0f ? static_cast<float>(3.0 * std::log2(Wide(x))) : 0.0f;
    auto z = static_cast<float>(0.9f - 0.0535f * (moisture10 - Wide(y) - 12.0));
    if (z > 0.9f) {
        z = 0.9f;
    }
    if (!(z > 0.0f)) {
        z = 0.0f;
    }
    large = static_cast<float>(Wide(z) * largeLoading);
    return z;
}

DiameterReductionLine adj_dred(
    float moisture1000, char method, float largeLoading, float z, int32_t& partialBurnFlag)
{
    if (z < 0.8f && largeLoading > 0.0f) {
        partialBurnFlag = 1;
    }
    const MethodLines* lines = &kMethodLines[0];
    for (const MethodLines& candidate : kMethodLines) {
        if (candidate.method == method) {
            lines = &candidate;
        }
    }
    DiameterReductionLine line;
    if (z <= kLowZ) {
        line = lines->dry;
    } else if (z >= kHighZ) {
        line = lines->wet;
    } else {
        const auto u = static_cast<float>((Wide(z) - kLowZ) * 10.0);
        line.slope = static_cast<float>(
            Wide(lines->dry.slope) + (Wide(lines->wet.slope) - lines->dry.slope) * u);
        line.intercept = static_cast<float>(
            Wide(lines->dry.intercept) + u * (Wide(lines->wet.intercept) - lines->dry.intercept));
    }
    if (LineValue(line, moisture1000) < 1.499f - 0.0178f * Wide(moisture1000)) {
        line = { -0.0178f, 1.499f };
    }
    if (LineValue(line, moisture1000) < 0.731f - 0.005f * Wide(moisture1000)) {
        line = { -0.005f, 0.731f };
    }
    return line;
}

float get_ignc(int32_t acres, int32_t moisture10, float moisture1000, int32_t durationMinutes)
{
    const double area = acres;
    float t1 = 0;
    float t2 = 0;
    float t3 = 0;
    float t4 = 0;
    if (acres < 20) {
        t1 = static_cast<float>(area);
        t2 = static_cast<float>(2.0 * area);
        t3 = static_cast<float>(4.0 * area);
        t4 = static_cast<float>(8.0 * area);
    } else {
        t1 = static_cast<float>(0.5 * area + 10.0);
        t2 = static_cast<float>(area + 20.0);
        t3 = static_cast<float>(2.0 * area + 40.0);
        t4 = static_cast<float>(4.0 * area + 80.0);
    }
    const double duration = durationMinutes;
    float g = 1.0f;
    if (duration <= t1) {
        g = acres >= 10 ? 4.0f : static_cast<float>(4.0 - (10.0 - area) * 0.1f);
    } else if (duration <= t2) {
        g = static_cast<float>(3.0 + DivideOrZero(t2 - duration, Wide(t2) - t1));
    } else if (duration <= t3) {
        g = static_cast<float>(2.0 + DivideOrZero(t3 - duration, Wide(t3) - t2));
    } else if (duration <= t4) {
        g = static_cast<float>(1.0 + DivideOrZero(t4 - duration, Wide(t4) - t3));
    }
    if (moisture10 > 18) {
        g = 1.0f;
    } else if (moisture10 > 15) {
        g = static_cast<float>(g + (moisture10 - 15.0) * 0.33333334f * (1.0 - g));
    }
    if (moisture1000 > 53.333f - 3.333f * Wide(g)) {
        g = static_cast<float>(0.5 * g + 8.0 - 0.15f * Wide(moisture1000));
    }
    return g < 1.0f ? 1.0f : g;
}

float DuffDepthFactor(float duffDepthInches)
{
    if (duffDepthInches <= 0.5f) {
        return 0.5f;
    }
    if (duffDepthInches <= 2.5f) {
        return static_cast<float>(0.25f * Wide(duffDepthInches) + 0.375f);
    }
    return 1.0f;
}

void calculat(int32_t acres, float duffDepth, int32_t snowFreeDays, int32_t daysSinceRain,
    char method, const std::array<float, kLoadingClasses>& loading, char ownership,
    float& moisture1000, std::string_view region, int32_t slope, int32_t moisture10,
    int32_t durationMinutes, int32_t windSpeed, ConsumptionRecord& result)
{
    // Each period starts from a clean record; a period without acres leaves it at zero.
    result = ConsumptionRecord {};
    if (acres == 0) {
        return;
    }
    result.fine = loading[0];
    result.small = loading[1];
    const float z
        = get_100_cons(loading[2], ownership, region, slope, moisture10, windSpeed, result.large);

    const auto snowMoisture
        = static_cast<float>(119.64f * std::exp(-0.0069f * static_cast<double>(snowFreeDays)));
    if (snowMoisture > moisture1000) {
        result.snowMoistureFlag = 1;
        moisture1000 = snowMoisture;
    }

    const DiameterReductionLine line
        = adj_dred(moisture1000, method, loading[2], z, result.partialBurnFlag);
    auto reduction = static_cast<float>(LineValue(line, moisture1000));
    if (reduction < 0.0f) {
        reduction = 0.0f;
    }
    result.ignitionFactor = get_ignc(acres, moisture10, moisture1000, durationMinutes);
    reduction = static_cast<float>((1.0 - (Wide(result.ignitionFactor) - 1.0) * 0.11f) * reduction);
    result.diameterReduction = reduction;

    result.veryLarge = ShrunkClassConsumption(qmdtab(region, ownership, 4), reduction, loading[3]);
    result.extraLarge = ShrunkClassConsumption(qmdtab(region, ownership, 5), reduction, loading[4]);

    const float stumpFraction = (result.partialBurnFlag == 1 || result.snowMoistureFlag == 1)
        ? 0.0f
        : StumpFraction(method, moisture1000);
    result.stump = static_cast<float>(Wide(stumpFraction) * loading[5]);

    result.reductionRatio
        = std::min(1.0f, static_cast<float>(Wide(reduction) * kPerLargePieceDiameter));
    const auto shrunkClassesAndStumps
        = static_cast<float>(Wide(result.veryLarge) + result.extraLarge + result.stump);
    result.duffReduction = DuffReduction(
        duffDepth, daysSinceRain, reduction, result.reductionRatio, shrunkClassesAndStumps);
    result.duff = static_cast<float>(Wide(dentab(region)) * result.duffReduction);

    result.total
        = static_cast<float>((Wide(result.fine) + result.small + result.large + result.veryLarge
                                 + result.extraLarge + result.stump + result.duff)
            * acres);
}

} // namespace tovaklib
