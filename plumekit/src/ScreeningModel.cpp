#include "ScreeningModel.h"

#include "Averaging.h"
#include "PlumeRise.h"
#include "Visibility.h"

#include <algorithm>
#include <functional>

namespace plumekit {

namespace {

constexpr double kMicrogramsPerGram = 1e6;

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

// The points of the plume-axis table.
std::vector<PlumeSite> AxisSites()
{
    std::vector<PlumeSite> sites;
    sites.reserve(kAxisDistances_mi.size());
    for (const double distance_mi : kAxisDistances_mi)
        sites.push_back(MakePlumeSite(distance_mi * kMetresPerMile, 0));
    return sites;
}

// On the axis the wind direction does not matter: one pass over speed and stability.
void ForEachAxisCombination(const MetRange& met, const WindSpeedList& speeds,
    const std::function<void(const MetCombination&)>& visit)
{
    MetRange axisMet = met;
    axisMet.lastWindDirection = axisMet.firstWindDirection;
    ForEachUsedCombination(axisMet, speeds, visit);
}

// For each receptor, its site for each of the 16 wind directions.
std::vector<std::array<PlumeSite, kCompassPointCount>> ReceptorSites(
    const std::vector<Receptor>& receptors)
{
    std::vector<std::array<PlumeSite, kCompassPointCount>> sites(receptors.size());
    for (size_t r = 0; r < receptors.size(); ++r) {
        if (BeyondModelRange(receptors[r]))
            continue;
        for (int wind = 1; wind <= kCompassPointCount; ++wind)
            sites[r][static_cast<size_t>(wind - 1)] = ReceptorSite(
                receptors[r].distance_mi * kMetresPerMile, receptors[r].fireDirection, wind);
    }
    return sites;
}

const PlumeSite& SiteFor(const std::array<PlumeSite, kCompassPointCount>& sites, int wind)
{
    return sites[static_cast<size_t>(wind - 1)];
}

// The source's concentrations at one site for one combination: the whole-burn 1-hour value, or
// each production hour's.
class SourceModel {
public:
    SourceModel(const EmissionSource& source, std::optional<double> lid_m)
        : source_(source)
        , lid_m_(lid_m)
        , flux_(BuoyancyFlux_m4_s3(source.heatReleasePerPlume_cal_s))
    {
        for (const SourceHour& hour : source.hours) {
            hourFlux_.push_back(BuoyancyFlux_m4_s3(hour.heatReleasePerPlume_cal_s));
            hourEmission_g_s_.push_back(hour.emission_g_s);
        }
    }

    bool Hourly() const { return !source_.hours.empty(); }
    const EmissionSource& Source() const { return source_; }
    std::optional<double> Lid_m() const { return lid_m_; }
    double Flux() const { return flux_; }

    double OneHour_ug_m3(const PlumeSite& site, const MetCombination& combination) const
    {
        return OneHour_ug_m3(site, combination, source_.emission_g_s, flux_);
    }

    // Each hour's 1-hour concentration (ug/m3) into `hourly`.
    void Hours_ug_m3(
        const PlumeSite& site, const MetCombination& combination, std::vector<double>& hourly) const
    {
        hourly.resize(source_.hours.size());
        const double speed_m_s = CalculationSpeed_m_s(combination);
        const PgClass pgClass = combination.stability.pgClass;
        HourlyConcentrations_g_m3(source_, hourEmission_g_s_, Rises(speed_m_s, pgClass), site,
            speed_m_s, pgClass, lid_m_, hourly);
        for (double& concentration : hourly)
            concentration *= kMicrogramsPerGram;
    }

    // The 24-hour average and the highest 1-hour value.
    double Daily_ug_m3(const PlumeSite& site, const MetCombination& combination,
        double& oneHour_ug_m3, std::vector<double>& scratch) const
    {
        if (!Hourly()) {
            oneHour_ug_m3 = OneHour_ug_m3(site, combination);
            return TwentyFourHourAverage(oneHour_ug_m3, source_.persistenceFactor);
        }
        Hours_ug_m3(site, combination, scratch);
        oneHour_ug_m3 = scratch.empty() ? 0 : *std::max_element(scratch.begin(), scratch.end());
        return TwentyFourHourAverageOfHours(scratch);
    }

    // Fills the hour columns of a worst case from its combination at `site`.
    void FillHours(const PlumeSite& site, WorstCase& worst) const
    {
        if (!Hourly() || !worst.found)
            return;
        Hours_ug_m3(site, worst.combination, worst.hourly_ug_m3);
        worst.hourlyHeight.clear();
        for (const double flux : hourFlux_)
            worst.hourlyHeight.push_back(
                RisingSmokeHeight(flux, CalculationSpeed_m_s(worst.combination),
                    worst.combination.stability.pgClass, site.downwind_m, lid_m_));
    }

private:
    // Each hour's rise for one wind, kept while the loop stays on that speed and class (the
    // receptors of a combination are visited together).
    const std::vector<RiseCoefficients>& Rises(double speed_m_s, PgClass pgClass) const
    {
        if (speed_m_s != risesSpeed_m_s_ || pgClass != risesClass_ || rises_.empty()) {
            rises_.clear();
            for (const double flux : hourFlux_)
                rises_.push_back(RiseCoefficientsFor(flux, speed_m_s, pgClass));
            risesSpeed_m_s_ = speed_m_s;
            risesClass_ = pgClass;
        }
        return rises_;
    }

    double OneHour_ug_m3(const PlumeSite& site, const MetCombination& combination,
        double emission_g_s, double flux) const
    {
        return kMicrogramsPerGram
            * OneHourConcentration_g_m3(source_, emission_g_s, flux, site,
                CalculationSpeed_m_s(combination), combination.stability.pgClass, lid_m_);
    }

    const EmissionSource& source_;
    std::optional<double> lid_m_;
    double flux_;
    std::vector<double> hourFlux_;
    std::vector<double> hourEmission_g_s_;
    mutable std::vector<RiseCoefficients> rises_;
    mutable double risesSpeed_m_s_ = -1;
    mutable PgClass risesClass_ = PgClass::D;
};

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

// What the report says about a worst case beyond its value: the rise over the point and the
// travel time.
void Describe(WorstCase& worst, const PlumeSite& site, double distance_m, const SourceModel& model)
{
    if (!worst.found)
        return;
    const double speed_m_s = CalculationSpeed_m_s(worst.combination);
    worst.height = RisingSmokeHeight(model.Flux(), speed_m_s, worst.combination.stability.pgClass,
        site.downwind_m, model.Lid_m());
    worst.travelTime_s = distance_m / speed_m_s;
    const std::optional<double> duration_s = model.Source().duration_s;
    worst.arrivesAfterBurn = duration_s && worst.travelTime_s > *duration_s + kTravelMargin_s;
}

ScreeningResult StartResult(const MetRange& met, const std::vector<Receptor>& receptors,
    const EmissionSource& source, const WindSpeedList& speeds)
{
    ScreeningResult result;
    result.speedsThinned = speeds.thinned;
    result.receptors.resize(receptors.size());
    result.lid_m = UsableLid_m(met);
    result.mixingHeightRaised = met.mixingHeight_m && *met.mixingHeight_m > 0
        && *met.mixingHeight_m < kLowestMixingHeight_m;
    result.hourly = !source.hours.empty();
    return result;
}

void DescribeReceptors(ScreeningResult& result, const std::vector<Receptor>& receptors,
    const std::vector<std::array<PlumeSite, kCompassPointCount>>& sites, const SourceModel& model,
    bool lowestIsWorst)
{
    for (size_t r = 0; r < receptors.size(); ++r) {
        WorstCase& worst = result.receptors[r];
        if (!worst.found)
            continue;
        const PlumeSite& site = SiteFor(sites[r], worst.combination.windDirection);
        Describe(worst, site, receptors[r].distance_mi * kMetresPerMile, model);
        model.FillHours(site, worst);
        const bool worse = !result.overall
            || (lowestIsWorst ? worst.value < result.overall->value
                              : worst.value > result.overall->value);
        if (worse)
            result.overall = worst;
    }
}

void SetOverallFinalRise(ScreeningResult& result, const SourceModel& model)
{
    if (!result.overall)
        return;
    const MetCombination& combination = result.overall->combination;
    result.overallFinalRise = FinalRisingHeight(model.Flux(), CalculationSpeed_m_s(combination),
        combination.stability.pgClass, model.Lid_m());
}

} // namespace

double CalculationSpeed_m_s(const MetCombination& combination)
{
    return std::max(combination.speed_m_s, kMinimumCalculationSpeed_m_s);
}

bool BeyondModelRange(const Receptor& receptor)
{
    return receptor.distance_mi > kModelRange_mi;
}

bool InsideOrAtEdgeOfBurn(const Receptor& receptor, const EmissionSource& source)
{
    return receptor.distance_mi * kMetresPerMile <= 0.5 * source.lineLength_m;
}

std::optional<double> UsableLid_m(const MetRange& met)
{
    if (met.mixingHeight_m && *met.mixingHeight_m > 0)
        return std::max(*met.mixingHeight_m, kLowestMixingHeight_m);
    return std::nullopt;
}

ScreeningResult ScreenAgainstStandard(
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& source)
{
    const WindSpeedList speeds
        = WindSpeeds(met.minWindSpeed, met.maxWindSpeed, met.windSpeedIncrement);
    ScreeningResult result = StartResult(met, receptors, source, speeds);
    result.axis.resize(kAxisDistances_mi.size());
    const auto sites = ReceptorSites(receptors);
    const std::vector<PlumeSite> axisSites = AxisSites();

    const SourceModel model(source, result.lid_m);
    std::vector<double> scratch;
    result.combinationsTotal = ForEachUsedCombination(met, speeds, [&](const MetCombination& c) {
        ++result.combinationsUsed;
        double oneHour_ug_m3 = 0;
        for (size_t r = 0; r < receptors.size(); ++r) {
            if (BeyondModelRange(receptors[r]))
                continue;
            const double daily
                = model.Daily_ug_m3(SiteFor(sites[r], c.windDirection), c, oneHour_ug_m3, scratch);
            KeepHighest(result.receptors[r], daily, oneHour_ug_m3, c);
        }
    });
    ForEachAxisCombination(met, speeds, [&](const MetCombination& c) {
        double oneHour_ug_m3 = 0;
        for (size_t d = 0; d < axisSites.size(); ++d)
            KeepHighest(result.axis[d], model.Daily_ug_m3(axisSites[d], c, oneHour_ug_m3, scratch),
                oneHour_ug_m3, c);
    });
    for (size_t d = 0; d < axisSites.size(); ++d)
        Describe(result.axis[d], axisSites[d], kAxisDistances_mi[d] * kMetresPerMile, model);

    DescribeReceptors(result, receptors, sites, model, false);
    if (!result.overall) {
        for (const WorstCase& worst : result.axis) {
            if (worst.found && (!result.overall || worst.value > result.overall->value))
                result.overall = worst;
        }
    }
    SetOverallFinalRise(result, model);
    return result;
}

ScreeningResult ScreenVisibility(
    const MetRange& met, const std::vector<Receptor>& receptors, const EmissionSource& pm25Source)
{
    const WindSpeedList speeds
        = WindSpeeds(met.minWindSpeed, met.maxWindSpeed, met.windSpeedIncrement);
    ScreeningResult result = StartResult(met, receptors, pm25Source, speeds);
    const auto sites = ReceptorSites(receptors);
    const SourceModel model(pm25Source, result.lid_m);
    // Coarse mass disperses like the fine: its concentration is in proportion to its emission.
    auto coarsePerFine = [](double fine_g_s, double coarse_g_s) {
        return fine_g_s > 0 ? coarse_g_s / fine_g_s : 0;
    };
    const double wholeBurnCoarsePerFine
        = coarsePerFine(pm25Source.emission_g_s, pm25Source.coarseEmission_g_s);
    std::vector<double> hourly;

    // The visual range at a site for a combination, kept when it is the lowest so far.
    auto keepLowest = [&](WorstCase& worst, const PlumeSite& site, const MetCombination& c) {
        double fine_ug_m3 = 0;
        double extinction = 0;
        if (model.Hourly()) {
            model.Hours_ug_m3(site, c, hourly);
            extinction = kRayleighExtinction_per_Mm;
            for (size_t h = 0; h < hourly.size(); ++h) {
                const SourceHour& hour = pm25Source.hours[h];
                const double hourExtinction = LightExtinction_per_Mm(hourly[h],
                    hourly[h] * coarsePerFine(hour.emission_g_s, hour.coarseEmission_g_s));
                if (hourExtinction > extinction) {
                    extinction = hourExtinction;
                    fine_ug_m3 = hourly[h];
                }
            }
        } else {
            fine_ug_m3 = model.OneHour_ug_m3(site, c);
            extinction = LightExtinction_per_Mm(fine_ug_m3, fine_ug_m3 * wholeBurnCoarsePerFine);
        }
        const double range_km = VisualRange_km(extinction);
        if (!worst.found || range_km < worst.value) {
            worst.found = true;
            worst.value = range_km;
            worst.oneHour_ug_m3 = fine_ug_m3;
            worst.extinction_per_Mm = extinction;
            worst.combination = c;
        }
    };

    result.combinationsTotal = ForEachUsedCombination(met, speeds, [&](const MetCombination& c) {
        ++result.combinationsUsed;
        for (size_t r = 0; r < receptors.size(); ++r) {
            if (!BeyondModelRange(receptors[r]))
                keepLowest(result.receptors[r], SiteFor(sites[r], c.windDirection), c);
        }
    });
    // The plume axis goes into the visibility table only (the report lists the receptors).
    result.axis.resize(kAxisDistances_mi.size());
    const std::vector<PlumeSite> axisSites = AxisSites();
    ForEachAxisCombination(met, speeds, [&](const MetCombination& c) {
        for (size_t d = 0; d < axisSites.size(); ++d)
            keepLowest(result.axis[d], axisSites[d], c);
    });
    DescribeReceptors(result, receptors, sites, model, true);
    SetOverallFinalRise(result, model);
    return result;
}

} // namespace plumekit
