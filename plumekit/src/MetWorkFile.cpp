#include "MetWorkFile.h"

#include "InputError.h"
#include "KeyValueText.h"
#include "MetNames.h"

namespace plumekit {

namespace {

constexpr const char* kDescription = "weather file fumismet4.mls";

void RequireCompassPoint(int point, const char* meaning)
{
    if (point < 1 || point > kCompassPointCount)
        throw InputError(std::string("In the weather file fumismet4.mls, the ") + meaning
            + " must be a compass point numbered 1 (N) to 16 (NNW), not " + std::to_string(point)
            + ".");
}

} // namespace

double MetresPerSecondPerUnit(const std::string& speedUnits)
{
    if (speedUnits == "mi/hr")
        return 0.44704;
    if (speedUnits == "m/s")
        return 1.0;
    if (speedUnits == "km/hr")
        return 1.0 / 3.6;
    if (speedUnits == "knots")
        return 0.514444;
    throw InputError("In the weather file fumismet4.mls, the wind speed unit \"" + speedUnits
        + "\" is none of mi/hr, m/s, km/hr, knots.");
}

MetRange ReadMetWorkFile(const std::filesystem::path& folder)
{
    const KeyValueRecord met(
        ReadKeyValueLines(folder / kMetWorkFileName, "weather file"), kDescription);
    MetRange range;
    range.minWindSpeed = met.Number("SN", "minimum wind speed");
    range.maxWindSpeed = met.Number("SX", "maximum wind speed");
    range.windSpeedIncrement = met.Number("SI", "wind speed increment");
    range.speedUnits = met.Text("SU", "wind speed unit");
    MetresPerSecondPerUnit(range.speedUnits);
    if (range.minWindSpeed < 0 || range.maxWindSpeed < 0 || range.windSpeedIncrement < 0)
        throw InputError("In the weather file fumismet4.mls, a wind speed or the increment is "
                         "negative.");
    if (range.minWindSpeed > range.maxWindSpeed)
        throw InputError("In the weather file fumismet4.mls, the minimum wind speed ("
            + met.Text("SN", "") + ") is above the maximum (" + met.Text("SX", "") + ").");

    range.firstWindDirection = met.WholeNumber("DN", "first wind direction");
    range.lastWindDirection = met.WholeNumber("DX", "last wind direction");
    RequireCompassPoint(range.firstWindDirection, "first wind direction (DN)");
    RequireCompassPoint(range.lastWindDirection, "last wind direction (DX)");

    const std::string stabilityType = met.Text("TT", "stability type");
    int lowest = 1;
    int highest = 6;
    if (stabilityType == "PG Stability") {
        range.stabilityKind = StabilityKind::PasquillGifford;
    } else if (stabilityType == "Dispersion Day") {
        range.stabilityKind = StabilityKind::DispersionDay;
        lowest = kFirstDispersionDay;
        highest = kLastDispersionDay;
    } else {
        throw InputError("In the weather file fumismet4.mls, the stability type \"" + stabilityType
            + "\" is neither PG Stability nor Dispersion Day.");
    }
    range.leastStable = met.WholeNumber("TN", "least stable class");
    range.mostStable = met.WholeNumber("TX", "most stable class");
    for (const int code : { range.leastStable, range.mostStable }) {
        if (code < lowest || code > highest)
            throw InputError("In the weather file fumismet4.mls, the stability class number "
                + std::to_string(code) + " is outside " + std::to_string(lowest) + " to "
                + std::to_string(highest) + " for " + stabilityType + ".");
    }
    if (range.leastStable > range.mostStable)
        throw InputError("In the weather file fumismet4.mls, the least stable class (TN = "
            + std::to_string(range.leastStable)
            + ") is above the most stable (TX = " + std::to_string(range.mostStable) + ").");

    // The program leaves MH out when the mixing-height unit is unknown.
    range.mixingHeight_m = met.OptionalNumber("MH", "mixing height");
    if (range.mixingHeight_m && *range.mixingHeight_m < 0)
        throw InputError("In the weather file fumismet4.mls, the mixing height (MH) is "
                         "negative.");

    const int limitation = met.WholeNumber("ML", "met limitation");
    if (limitation != 0 && limitation != 1)
        throw InputError("In the weather file fumismet4.mls, the met limitation (ML) must be 0 "
                         "or 1, not "
            + std::to_string(limitation) + ".");
    range.onlyValidCombinations = limitation == 0;
    return range;
}

} // namespace plumekit
