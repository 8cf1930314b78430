#include "EmissionSource.h"

#include "InputError.h"
#include "KeyValueText.h"

#include <cmath>
#include <optional>

namespace plumekit {

namespace {

constexpr double kTonsPerGram = 1.1023e-6;

// What the program calls each pollutant and the key of its rate in the emission summary.
struct PollutantTexts {
    const char* name;
    const char* rateKey;
};

PollutantTexts TextsOf(Pollutant pollutant)
{
    switch (pollutant) {
    case Pollutant::Tsp:
        return { "TSP", "ERTP" };
    case Pollutant::Pm10:
        return { "PM-10", "ER10" };
    case Pollutant::Pm25:
        break;
    }
    return { "PM-2.5", "ER25" };
}

double NonNegative(
    const KeyValueRecord& summary, const std::string& key, const std::string& meaning)
{
    const double value = summary.Number(key, meaning);
    if (value < 0)
        throw InputError(
            "In the emission summary semis4.mls, the " + meaning + " (" + key + ") is negative.");
    return value;
}

// The summary holds no duration; its totals and rates give it back. Broadcast and production
// runs: TETP = ERTP x duration x flen x 1.1023e-6; piles: EFTP = duration x ERTP / BTFC.
std::optional<double> BurnDuration_s(
    const KeyValueRecord& summary, double lineLength_m, bool pileBurn)
{
    const auto tspRate = summary.OptionalNumber("ERTP", "TSP emission rate");
    if (!tspRate || !(*tspRate > 0))
        return std::nullopt;
    double duration_s = 0;
    if (pileBurn) {
        const auto factor = summary.OptionalNumber("EFTP", "TSP emission factor");
        const auto consumed = summary.OptionalNumber("BTFC", "fuel consumed");
        if (!factor || !consumed)
            return std::nullopt;
        duration_s = *factor * *consumed / *tspRate;
    } else {
        const auto total = summary.OptionalNumber("TETP", "total TSP");
        if (!total || !(lineLength_m > 0))
            return std::nullopt;
        duration_s = *total / (kTonsPerGram * *tspRate * lineLength_m);
    }
    if (!std::isfinite(duration_s) || duration_s <= 0)
        return std::nullopt;
    return duration_s;
}

} // namespace

std::string PollutantName(Pollutant pollutant)
{
    return TextsOf(pollutant).name;
}

EmissionSource ReadEmissionSource(
    const std::filesystem::path& folder, Pollutant pollutant, bool tovakRun)
{
    const KeyValueRecord summary(ReadKeyValueLines(folder / kSummaryFileName, "emission summary"),
        "emission summary semis4.mls");
    EmissionSource source;
    // Only broadcast burns carry a spread rate.
    source.broadcastBurn = summary.Has("rate");

    const double rate_g_s = NonNegative(summary, TextsOf(pollutant).rateKey, "emission rate");
    source.lineLength_m = NonNegative(summary, "flen", "fireline length");
    source.heatReleasePerPlume_cal_s = NonNegative(summary, "Hrel", "heat release per plume");

    // Broadcast rates, and every rate of the production model, are per metre of front; the
    // other pile rates are per pile.
    double multiplier = source.lineLength_m;
    if (!tovakRun && !source.broadcastBurn) {
        const double totalTsp_tons = NonNegative(summary, "TETP", "total TSP");
        const double factorTsp_g_kg = NonNegative(summary, "EFTP", "TSP emission factor");
        const double consumed_kg = NonNegative(summary, "BTFC", "fuel consumed");
        // TETP = piles x 1.1023e-6 x (duration x ERTP) and EFTP = duration x ERTP / BTFC.
        const double perPile_tons = kTonsPerGram * factorTsp_g_kg * consumed_kg;
        if (!(perPile_tons > 0) && totalTsp_tons > 0)
            throw InputError("The emission summary semis4.mls does not allow the number of piles "
                             "to be found: the TSP emission factor or the fuel consumed is zero.");
        multiplier = perPile_tons > 0 ? totalTsp_tons / perPile_tons : 0;
        source.plumeCount = multiplier;
    } else if (summary.Has("Nplm")) {
        source.plumeCount = NonNegative(summary, "Nplm", "number of plumes");
    }
    source.emission_g_s = rate_g_s * multiplier;
    if (pollutant == Pollutant::Pm25 && summary.Has("ER10")) {
        const double coarse_g_s = (summary.Number("ER10", "PM-10 emission rate") - rate_g_s);
        source.coarseEmission_g_s = coarse_g_s > 0 ? coarse_g_s * multiplier : 0;
    }

    // The engines write the rising share as a percentage (60, 90); the production model as a
    // fraction (0.60).
    const double rise = NonNegative(summary, "rise", "portion of the smoke that rises");
    source.risingFraction = rise > 1 ? rise / 100 : rise;
    if (source.risingFraction > 1)
        throw InputError("In the emission summary semis4.mls, the portion of the smoke that "
                         "rises (rise) is above 100 percent.");

    if (const auto persistence = summary.OptionalNumber("Pfac", "wind persistence factor")) {
        if (*persistence < 0 || *persistence > 1)
            throw InputError("In the emission summary semis4.mls, the wind persistence factor "
                             "(Pfac) must lie between 0 and 1.");
        source.persistenceFactor = *persistence;
    } else {
        source.persistenceFactorMissing = true;
    }
    source.duration_s
        = BurnDuration_s(summary, source.lineLength_m, !tovakRun && !source.broadcastBurn);
    if (!std::isfinite(source.emission_g_s))
        throw InputError(
            "The emission summary semis4.mls gives an emission rate too large to use.");
    return source;
}

} // namespace plumekit
