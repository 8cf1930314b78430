#include "EmissionSummary.h"

#include "PollutantFields.h"
#include "Tables.h"
#include "enginecommon/NumericPolicy.h"
#include "enginecommon/SummaryNumber.h"

#include <cmath>
#include <cstdio>

namespace tovaklib {

using enginecommon::DivideOrZero;
using enginecommon::StoreSingle;
using enginecommon::Wide;

namespace {

constexpr float kBtuPerTon = 16000000.0f; // 2000 lb per ton at 8000 BTU per lb
constexpr float kGramsPerPound = 453.0f;
constexpr float kTonsPerPound = 0.0005f;

} // namespace

BurnTotals emitotl(const PeriodRecord& period, const FlamingRecord& flaming)
{
    const double flamingTons = flaming.flamingTotal;
    const double smolderingTons = flaming.smolderingTotal;
    const auto pounds = [&](Pollutant pollutant) {
        return StoreSingle(emftab(period.species, period.region, 's', pollutant) * smolderingTons
            + emftab(period.species, period.region, 'f', pollutant) * flamingTons);
    };
    BurnTotals totals;
    totals.heat = StoreSingle((flamingTons + smolderingTons) * kBtuPerTon);
    for (const auto& [pollutant, field] : kPollutantFields<BurnTotals>) {
        totals.*field = pounds(pollutant);
    }
    return totals;
}

float PlumeFactor(float durationSeconds)
{
    if (durationSeconds < 21600.0f) {
        return static_cast<float>(Wide(durationSeconds) * 1.1574074e-05f);
    }
    if (durationSeconds < 86400.0f) {
        return static_cast<float>((Wide(durationSeconds) + 172800.0f) * 1.2860082e-06f);
    }
    return 0.3333333f;
}

std::string SummaryText(
    const BurnTotals& totals, float consumedTons, float burnAreaAcres, int64_t endMinutes)
{
    const auto seconds = static_cast<float>(static_cast<double>(endMinutes) * 60.0);
    const auto fireLength
        = StoreSingle(100.0 * std::sqrt(std::fmax(0.0, 0.40468627f * Wide(burnAreaAcres))));
    const auto kilograms = StoreSingle(2000.0 * consumedTons * 0.45454544f);
    const double secondsTimesLength = Wide(seconds) * fireLength;

    std::string text;
    const auto add = [&text](const char* key, double value) {
        text += enginecommon::SummaryLine(key, StoreSingle(value));
        text += "\r\n";
    };
    add("BTFC", DivideOrZero(consumedTons, burnAreaAcres) * 2241.6548f);
    add("EFTP", DivideOrZero(kGramsPerPound * Wide(totals.pm), kilograms));
    add("EF10", DivideOrZero(kGramsPerPound * Wide(totals.pm10), kilograms));
    add("EF25", DivideOrZero(kGramsPerPound * Wide(totals.pm25), kilograms));
    add("ERTP", DivideOrZero(Wide(totals.pm) * kGramsPerPound, secondsTimesLength));
    add("ER10", DivideOrZero(Wide(totals.pm10) * kGramsPerPound, secondsTimesLength));
    add("ER25", DivideOrZero(Wide(totals.pm25) * kGramsPerPound, secondsTimesLength));
    add("TETP", kTonsPerPound * Wide(totals.pm));
    add("TE10", kTonsPerPound * Wide(totals.pm10));
    add("TE25", kTonsPerPound * Wide(totals.pm25));
    add("flen", fireLength);
    add("rate", DivideOrZero(fireLength, seconds));
    add("Hrel", DivideOrZero(0.23912576f, seconds) * (1.04535f * Wide(totals.heat) * 1000.0));
    add("Pfac", PlumeFactor(seconds));
    text += " rise =  0.60\r\n";
    return text;
}

bool wriems(const std::string& path, const BurnTotals& totals, float consumedTons,
    float burnAreaAcres, int64_t endMinutes)
{
    const std::string text = SummaryText(totals, consumedTons, burnAreaAcres, endMinutes);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

} // namespace tovaklib
