#include "Tables.h"
#include "enginecommon/NumericPolicy.h"

#include <array>

namespace tovaklib {

using enginecommon::Wide;

namespace {

// Region columns shared by the diameter and loading tables.
constexpr std::array<std::string_view, 6> kRegions { "WO", "EO", "WW", "EW", "WC", "EC" };

// [class 4 or 5][ownership blank, F, S, P][region WO, EO, WW, EW, WC, EC]
constexpr float kQuadraticMeanDiameter[2][4][6] = {
    { { 5.3f, 5.2f, 5.5f, 5.0f, 5.3f, 5.2f }, { 5.2f, 5.2f, 5.3f, 5.0f, 5.2f, 5.2f },
        { 5.2f, 5.2f, 5.3f, 5.0f, 5.2f, 5.2f }, { 5.3f, 5.1f, 5.5f, 5.0f, 5.3f, 5.1f } },
    { { 12.3f, 13.7f, 12.2f, 11.4f, 12.3f, 13.7f }, { 12.0f, 13.7f, 11.9f, 11.4f, 12.0f, 13.7f },
        { 12.0f, 13.7f, 11.9f, 11.4f, 12.0f, 13.7f },
        { 11.6f, 11.9f, 11.2f, 11.9f, 11.6f, 11.9f } },
};

// [ownership blank, F, S, P][region WO, EO, WW, EW, WC, EC]
constexpr float kReferenceLargeLoading[4][6] = {
    { 6.9f, 2.0f, 8.1f, 2.5f, 6.9f, 2.0f },
    { 6.7f, 2.0f, 8.7f, 2.5f, 6.7f, 2.0f },
    { 6.7f, 2.0f, 8.7f, 2.5f, 6.7f, 2.0f },
    { 7.2f, 2.0f, 6.9f, 2.5f, 7.2f, 2.0f },
};

// Factors stored per group and phase; pm10 is derived from pm25 and pm.
struct StoredFactors {
    float pm;
    float pm25;
    float co;
    float co2;
    float ch4;
};

// [group 1 to 8][flaming, smoldering], pounds per ton
constexpr StoredFactors kEmissionFactors[8][2] = {
    { { 24.68f, 14.9f, 143.0f, 3384.6f, 4.6f }, { 34.98f, 26.12f, 463.0f, 2803.6f, 15.2f } },
    { { 23.0f, 12.2f, 91.6f, 3389.4f, 4.4f }, { 38.0f, 23.4f, 356.8f, 2851.0f, 19.6f } },
    { { 18.8f, 10.0f, 89.0f, 3401.2f, 3.0f }, { 48.6f, 34.2f, 284.8f, 2971.0f, 14.6f } },
    { { 22.0f, 9.6f, 53.0f, 3458.0f, 3.0f }, { 33.6f, 23.6f, 273.0f, 3022.6f, 17.6f } },
    { { 11.4f, 6.6f, 44.2f, 3492.0f, 2.4f }, { 25.0f, 14.0f, 232.0f, 3123.6f, 17.8f } },
    { { 22.6f, 11.8f, 100.6f, 3349.4f, 9.4f }, { 44.2f, 31.0f, 232.2f, 3022.2f, 30.0f } },
    { { 21.87f, 13.92f, 81.6f, 3400.9f, 3.91f }, { 35.11f, 23.84f, 250.4f, 3050.9f, 20.53f } },
    { { 45.03f, 29.1f, 155.2f, 3197.4f, 7.39f }, { 45.35f, 26.43f, 212.1f, 3117.8f, 12.42f } },
};

constexpr float kPm10CoarseShare = 0.17f;

} // namespace

std::optional<int> RegionIndex(std::string_view region)
{
    for (std::size_t index = 0; index < kRegions.size(); ++index) {
        if (kRegions[index] == region) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

std::optional<int> OwnershipIndex(char ownership)
{
    switch (ownership) {
    case ' ':
        return 0;
    case 'F':
        return 1;
    case 'S':
        return 2;
    case 'P':
        return 3;
    default:
        return std::nullopt;
    }
}

std::optional<int> SpeciesGroup(char species, std::string_view region)
{
    switch (species) {
    case 'D':
        return 1;
    case 'H':
        return 2;
    case 'P':
        return 3;
    case 'M':
        return 4;
    case 'T':
        return 5;
    case 'C':
        return 6;
    case 'J':
        return 7;
    case 'S':
        return 8;
    case 'B':
        if (region.starts_with('W')) {
            return 2;
        }
        if (region.starts_with('E')) {
            return 8;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

float qmdtab(std::string_view region, char ownership, int sizeClass)
{
    const auto regionIndex = RegionIndex(region);
    const auto ownershipIndex = OwnershipIndex(ownership);
    if (!regionIndex || !ownershipIndex || (sizeClass != 4 && sizeClass != 5)) {
        return 0.0f;
    }
    return kQuadraticMeanDiameter[sizeClass - 4][*ownershipIndex][*regionIndex];
}

float hudtab(std::string_view region, char ownership)
{
    const auto regionIndex = RegionIndex(region);
    const auto ownershipIndex = OwnershipIndex(ownership);
    if (!regionIndex || !ownershipIndex) {
        return 0.0f;
    }
    return kReferenceLargeLoading[*ownershipIndex][*regionIndex];
}

float dentab(std::string_view region)
{
    if (region.starts_with('W')) {
        return 18.7f;
    }
    if (region.starts_with('E')) {
        return 12.1f;
    }
    return 0.0f;
}

float emftab(char species, std::string_view region, char phase, Pollutant pollutant)
{
    const auto group = SpeciesGroup(species, region);
    if (!group || (phase != 'f' && phase != 's')) {
        return 0.0f;
    }
    const StoredFactors& factors = kEmissionFactors[*group - 1][phase == 'f' ? 0 : 1];
    switch (pollutant) {
    case Pollutant::pm25:
        return factors.pm25;
    case Pollutant::pm10:
        return static_cast<float>(
            Wide(factors.pm25) + (Wide(factors.pm) - factors.pm25) * kPm10CoarseShare);
    case Pollutant::pm:
        return factors.pm;
    case Pollutant::co:
        return factors.co;
    case Pollutant::co2:
        return factors.co2;
    case Pollutant::ch4:
        return factors.ch4;
    }
    return 0.0f;
}

} // namespace tovaklib
