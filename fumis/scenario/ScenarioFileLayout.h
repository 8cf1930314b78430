#pragma once

// The one description of the scenario file's layout, walked by the writer (which formats each
// field) and by the readers (which parse each line into the field). Every step names the key,
// the message a failed read shows, and the field; conditions test the record, which for the
// reader already holds the values just read. A step returns false to stop the walk.
//
// A visitor provides:
//   Text(key, message, field), Flag(...), Double(...), Single(...),
//   Int(key, message, field, least, most), BurnDate(key, message, record).

#include "scenario/CalcType.h"
#include "scenario/ScenarioRecord.h"

#include <cstddef>
#include <type_traits>

namespace fumis::scenariofile {

inline constexpr long kLeastCompassPoint = 1;
inline constexpr long kMostCompassPoint = 16;

template <class Visitor, class Record> bool GeneralSection(Visitor& v, Record& r)
{
    return v.Text("CT", "Error reading file at Calc Type", r.CalcType)
        && v.Flag("S1", "Error reading file at TSP standard", r.CompareToTSP)
        && v.Flag("S2", "Error reading file at PM-10 standard", r.CompareToPM10)
        && v.Flag("S3", "Error reading file at PM-2.5 standard", r.CompareToPM25)
        && v.Flag("S4", "Error reading file at Local standard", r.CompareToLocal)
        && (!IsSet(r.CompareToLocal)
            || (v.Int("IX", "Error reading file at local standard type", r.LocalStdPollutant,
                    kLeastLocalStandardPollutant, kMostLocalStandardPollutant)
                && v.Single("ST", "Error reading local standard value", r.LocalStdValue)));
}

template <class Visitor, class Record> bool ClassicSection(Visitor& v, Record& r)
{
    return v.Text("FN", "Error reading file at Fire Name", r.BurnName)
        && v.BurnDate("BD", "Error reading file at Burn Date", r)
        && v.Text("BT", "Error reading file at Burn Type", r.BurnType)
        && v.Text("FT", "Error reading file at Fuel Type", r.FuelType)
        && (r.BurnType != "BROADCAST"
            || (v.Double("FL", "Error reading file at Fuel Loading", r.Loading)
                && v.Text("LU", "Error reading file at Loading Units", r.LoadingUnits)))
        && v.Double("FI", "Error reading file at Fireline Intensity", r.Intensity)
        && v.Text("IU", "Error reading Intensity Units", r.IntensityUnits)
        && v.Double("BA", "Error reading file at Burn Area", r.BurnArea)
        && v.Text("AU", "Error reading file at Area Units", r.AreaUnits)
        && v.Double("FD", "Error reading file at Fire Duration", r.Duration)
        && v.Text("DU", "Error reading file at Duration Units", r.DurationUnits)
        && (r.BurnType != "PILED" || v.Int("NP", "Error reading NP", r.NumPiles, -32768, 32767));
}

template <class Visitor, class Record> bool NewLoadingLines(Visitor& v, Record& r)
{
    return v.Double("FL", "Error reading Fine Fuel Loading", r.FineLoading)
        && v.Text("FU", "Error reading file at Fine Loading Units", r.FineLoadingUnits)
        && v.Double("SL", "Error reading file at Small Fuel Loading", r.SmallLoading)
        && v.Text("SU", "Error reading file at Small Loading Units", r.SmallLoadingUnits)
        && v.Double("LL", "Error reading file at Large Fuel Loading", r.LargeLoading)
        && v.Text("UU", "Error reading file at Large Loading Units", r.LargeLoadingUnits)
        && v.Double("VL", "Error reading file at Very Large Fuel Loading", r.VeryLargeLoading)
        && v.Text("VU", "Error reading file at Very Large Loading Units", r.VeryLargeLoadingUnits)
        && v.Double("XL", "Error reading file at Extra Large Fuel Loading", r.ExtraLargeLoading)
        && v.Text("XU", "Error reading file at Extra Large Loading Units", r.ExtraLargeLoadingUnits)
        && v.Double("TL", "Error reading file at Stump Fuel Loading", r.StumpLoading)
        && v.Text("TU", "Error reading file at Stump Loading Units", r.StumpLoadingUnits)
        && v.Double("DL", "Error reading file at Duff Depth", r.DuffDepth)
        && v.Text("DU", "Error reading file at Duff Depth Units", r.DuffDepthUnits);
}

// The new-method section; the production model uses it with the loading lines whatever the
// burn type and without the number of piles.
template <class Visitor, class Record> bool NewSection(Visitor& v, Record& r)
{
    const auto productionModel = [&r] { return CalcTypeOf(r.CalcType) == CalcType::Tovak; };
    return v.Text("FN", "Error reading file at Fire Name", r.BurnName)
        && v.BurnDate("BD", "Error reading file at Burn Date", r)
        && v.Text("BT", "Error reading file at Burn Type", r.BurnType)
        && v.Text("FT", "Error reading file at Fuel Model", r.FuelModel)
        && ((!productionModel() && r.BurnType != "BROADCAST") || NewLoadingLines(v, r))
        && v.Double("BA", "Error reading file at Burn Area", r.BurnArea)
        && v.Text("AU", "Error reading file at Fire Area Units", r.AreaUnits)
        && v.Double("FD", "Error reading file at Fire Duration", r.Duration)
        && v.Text("DU", "Error reading file at Fire Duration Units", r.DurationUnits)
        && (productionModel() || r.BurnType != "PILED"
            || v.Int("NP", "Error reading NP", r.NumPiles, -32768, 32767));
}

template <class Visitor, class Record> bool TovakSection(Visitor& v, Record& r)
{
    return v.Text("RG", "Error reading file at Region", r.Region)
        && v.Text("OW", "Error reading file at Ownership", r.Ownership)
        && v.Double("LT", "Error reading file at Latitude", r.Latitude)
        && v.Double("LN", "Error reading file at Longitude", r.Longitude)
        && v.Int("HY", "Error reading file at Harvest Year", r.HarvestYear, -32768, 32767)
        && v.Int("HM", "Error reading file at Harvest Month", r.HarvestMonth, -32768, 32767)
        && v.Int("SM", "Error reading file at Snowoff Month", r.SnowOffMonth, -32768, 32767)
        && v.Text("SP", "Error reading file at Dominant Species", r.Species)
        && v.Double("TS", "Error reading file at Terrain Slope", r.Slope)
        && v.Text("FM", "Error reading file at Fuel Moisture Method", r.MoistureMethod)
        && v.Double("FH", "Error reading file at 1000 hr Fuel Moisture", r.Moisture1000)
        && v.Double("FT", "Error reading file at 10 Hr Fuel Moisture", r.Moisture10)
        && v.Int("DR", "Error reading file at Days Since Rain", r.DaysSinceRain, -32768, 32767);
}

template <class Visitor, class Record> bool IgnitionSection(Visitor& v, Record& r)
{
    if (!(v.Text("IH", "Error reading file at Ignition Hour", r.IgnitionHour)
            && v.Text("IM", "Error reading file at Ignition Minute", r.IgnitionMinute)
            && v.Int("NI", "Error reading file at Number of Ignition Periods",
                r.IgnitionPeriodCount, 0, kMaxIgnitionPeriods))) {
        return false;
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(r.IgnitionPeriodCount); ++i) {
        if (!(v.Double(
                  "ID", "Error reading file at Ignition Period Duration", r.IgnitionDuration[i])
                && v.Double(
                    "IW", "Error reading file at Wait between Ignition Periods", r.IgnitionWait[i])
                && v.Double(
                    "BP", "Error reading file at Percent Area Burned", r.IgnitionPercent[i]))) {
            return false;
        }
    }
    return true;
}

template <class Visitor, class Record> bool MethodSections(Visitor& v, Record& r)
{
    switch (CalcTypeOf(r.CalcType)) {
    case CalcType::Classic:
        return ClassicSection(v, r);
    case CalcType::New:
        return NewSection(v, r);
    case CalcType::Tovak:
        return NewSection(v, r) && TovakSection(v, r) && IgnitionSection(v, r);
    case CalcType::Unknown:
        break;
    }
    return true;
}

// The stability classes a range may name: "A" to "F" for PG stability, "Excellent" (2) to
// "Poor" (5) for dispersion days; any class number for another type.
template <class Record> long LeastStability(const Record& r)
{
    return r.StabilityType == "Dispersion Day" ? 2 : 1;
}
template <class Record> long MostStability(const Record& r)
{
    return r.StabilityType == "Dispersion Day" ? 5 : 6;
}

template <class Visitor, class Record> bool MetSection(Visitor& v, Record& r)
{
    return v.Double("SN", "Error reading file at Minimum Wind Speed", r.WindSpeed[1])
        && v.Double("SX", "Error reading file at Maximum Wind Speed", r.WindSpeed[2])
        && v.Double("SI", "Error reading file at Wind Speed Interval", r.WindSpeed[3])
        && v.Text("WU", "Error reading Wind Speed Units", r.WindSpeedUnits)
        && v.Int("DN", "Error reading file at Minimum Wind Direction", r.WindDirection[1],
            kLeastCompassPoint, kMostCompassPoint)
        && v.Int("DX", "Error reading file at Maximum Wind Direction", r.WindDirection[2],
            kLeastCompassPoint, kMostCompassPoint)
        && v.Text("TT", "Error reading file at Stability Type", r.StabilityType)
        && v.Int("TN", "Error reading file at Minimum Stability", r.Stability[1], LeastStability(r),
            MostStability(r))
        && v.Int("TX", "Error reading file at Maximum Stability", r.Stability[2], LeastStability(r),
            MostStability(r))
        && v.Double("MH", "Error reading file at Mixing Height", r.MixingHeight)
        && v.Text("MU", "Error reading file at Mixing Height Units", r.MixingHeightUnits)
        && v.Int("ML", "Error reading file at Met Limitation", r.MetLimitation, 0, 1);
}

template <class Visitor, class Record> bool ReceptorSection(Visitor& v, Record& r)
{
    if (!v.Int(
            "NR", "Error reading file at Number of Receptors", r.ReceptorCount, 0, kMaxReceptors)) {
        return false;
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(r.ReceptorCount); ++i) {
        if (!(v.Text("RN", "Error reading file at Receptor Name", r.ReceptorName[i])
                && v.Double("RD", "Error reading file at Receptor Distance", r.ReceptorDistance[i])
                && v.Text("RU", "Error reading file at Receptor Distance Units",
                    r.ReceptorDistanceUnits[i])
                && v.Int("RR", "Error reading file at Receptor to Fire Direction",
                    r.ReceptorDirection[i], kLeastCompassPoint, kMostCompassPoint))) {
            return false;
        }
    }
    return true;
}

template <class Visitor, class Record> bool AllSections(Visitor& v, Record& r)
{
    return GeneralSection(v, r) && MethodSections(v, r) && MetSection(v, r)
        && ReceptorSection(v, r);
}

} // namespace fumis::scenariofile
