#include "ScreeningModel.h"

#include "Averaging.h"
#include "PlumeRise.h"
#include "ReceptorConcentration.h"
#include "Visibility.h"

#include <algorithm>
#include <functional>

namespace plumekit {

namespace {

constexpr double kMicrogramsPerGram = 1e6;

std::optional<double> UsableLid_m(const MetRange& met)
{
    if (met.mixingHeight_m && *met.mixingHeight_m > 0)
        return met.mixingHeight_m;
    return std::nullopt;
}

// Calls `visit` for every used combination, in the loop order speed, direction, stability.
// Returns the number of combinations of the whole range.
size_t ForEachUsedCombination(const MetRange& met, const WindSpeedList& speeds,
    const std::function<void(const MetCombination&)>& visit)
{
    const double metresPerSecond = MetresPerSecondPerUnit(met.speedUnits);
    const std::vector<int> directions
        = WindDirectionsClockwise(met.firstWindDirection, met.lastWindDirection);
    const std::vector<StabilityStep> stabilities = StabilitySteps(met);
    MetCombination combination;
    for (const double entered : speeds.entered) {
        combination.enteredSpeed = entered;
        combination.speed_m_s = entered * metresPerSecond;
        for (const int direction : directions) {
            combination.windDirection = direction;
            for (const StabilityStep& stability : stabilities) {
                if (!IsCombinationUsed(met, stability, combination.speed_m_s))
                    continue;
                combination.stability = stability;
                visit(combination);
            }
        }
    }
    return speeds.entered.size() * directions.size() * stabilities.size();
}

// For each receptor, its site for each of the 16 wind directions.
std::vector<std::array<PlumeSite, kCompassPointCount>> ReceptorSites(
    const std::vector<Receptor>& receptors)
{
    std::vector<std::array<PlumeSite, kCompassPointCount>> sites(receptors.size());
    for (size_t r = 0; r < receptors.size(); ++r) {
        for (int wind = 1; wind <= kCompassPointCount; ++wind)
            sites[r][static_cast<size_t>(wind - 1)] = ReceptorSite(
                receptors[r].distance_mi * kMetresPerMile, receptors[r].fireDirection, wind);
    }
    return sites;
}

void KeepHighest(
    WorstCase& worst, double value, double oneHour_ug_m3, const MetCombination& combination)
{
    if (!worst.found || value > worst.value) {
        worst.found = true;
        worst.value = value;
        worst.oneHour_ug_m3 = oneHour_ug_m3;
        worst.combination = combination;
    }
}

} // namespace

ScreeningResult ScreenAgainstStandard(
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& source)
{
    ScreeningResult result;
    const WindSpeedList speeds
        = WindSpeeds(met.minWindSpeed, met.maxWindSpeed, met.windSpeedIncrement);
    result.speedsThinned = speeds.thinned;
    result.receptors.resize(receptors.size());
    result.axis.resize(kAxisDistances_mi.size());
    const auto sites = ReceptorSites(receptors);
    std::vector<PlumeSite> axisSites;
    axisSites.reserve(kAxisDistances_mi.size());
    for (const double distance_mi : kAxisDistances_mi)
        axisSites.push_back(MakePlumeSite(distance_mi * kMetresPerMile, 0));

    const std::optional<double> lid_m = UsableLid_m(met);
    const double flux = BuoyancyFlux_m4_s3(source.heatReleasePerPlume_cal_s);
    auto dailyAverage_ug_m3 = [&](const PlumeSite& site, const MetCombination& combination,
                                  double& oneHour_ug_m3) {
        const double speed_m_s = std::max(combination.speed_m_s, kMinimumCalculationSpeed_m_s);
        oneHour_ug_m3 = kMicrogramsPerGram
            * OneHourConcentration_g_m3(source, source.emission_g_s, flux, site, speed_m_s,
                combination.stability.pgClass, lid_m);
        return TwentyFourHourAverage(oneHour_ug_m3, source.persistenceFactor);
    };

    result.combinationsTotal = ForEachUsedCombination(met, speeds, [&](const MetCombination& c) {
        ++result.combinationsUsed;
        double oneHour_ug_m3 = 0;
        for (size_t r = 0; r < receptors.size(); ++r) {
            const PlumeSite& site = sites[r][static_cast<size_t>(c.windDirection - 1)];
            const double daily = dailyAverage_ug_m3(site, c, oneHour_ug_m3);
            KeepHighest(result.receptors[r], daily, oneHour_ug_m3, c);
        }
    });
    // On the axis the wind direction does not matter: one pass over speed and stability.
    MetRange axisMet = met;
    axisMet.lastWindDirection = axisMet.firstWindDirection;
    ForEachUsedCombination(axisMet, speeds, [&](const MetCombination& c) {
        double oneHour_ug_m3 = 0;
        for (size_t d = 0; d < axisSites.size(); ++d)
            KeepHighest(result.axis[d], dailyAverage_ug_m3(axisSites[d], c, oneHour_ug_m3),
                oneHour_ug_m3, c);
    });
    return result;
}

ScreeningResult ScreenVisibility(
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& pm25Source)
{
    ScreeningResult result;
    const WindSpeedList speeds
        = WindSpeeds(met.minWindSpeed, met.maxWindSpeed, met.windSpeedIncrement);
    result.speedsThinned = speeds.thinned;
    result.receptors.resize(receptors.size());
    const auto sites = ReceptorSites(receptors);
    const std::optional<double> lid_m = UsableLid_m(met);
    const double flux = BuoyancyFlux_m4_s3(pm25Source.heatReleasePerPlume_cal_s);
    // Coarse mass disperses like the fine: its concentration is in proportion to its emission.
    const double coarsePerFine
        = pm25Source.emission_g_s > 0 ? pm25Source.coarseEmission_g_s / pm25Source.emission_g_s : 0;

    result.combinationsTotal = ForEachUsedCombination(met, speeds, [&](const MetCombination& c) {
        ++result.combinationsUsed;
        const double speed_m_s = std::max(c.speed_m_s, kMinimumCalculationSpeed_m_s);
        for (size_t r = 0; r < receptors.size(); ++r) {
            const PlumeSite& site = sites[r][static_cast<size_t>(c.windDirection - 1)];
            const double fine_ug_m3 = kMicrogramsPerGram
                * OneHourConcentration_g_m3(pm25Source, pm25Source.emission_g_s, flux, site,
                    speed_m_s, c.stability.pgClass, lid_m);
            const double extinction
                = LightExtinction_per_Mm(fine_ug_m3, fine_ug_m3 * coarsePerFine);
            const double range_km = VisualRange_km(extinction);
            WorstCase& worst = result.receptors[r];
            if (!worst.found || range_km < worst.value) {
                worst.found = true;
                worst.value = range_km;
                worst.oneHour_ug_m3 = fine_ug_m3;
                worst.extinction_per_Mm = extinction;
                worst.combination = c;
            }
        }
    });
    return result;
}

} // namespace plumekit
