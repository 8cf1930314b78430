#include "scenario/InputEchoes.h"

#include "scenario/TextFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fumis {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& text, std::string_view label, std::string_view value)
{
    text.append(label).append("\t").append(value).append(kLineEnd);
}

void AppendEmptyLine(std::string& text)
{
    text.append(kLineEnd);
}

std::string WithUnit(std::string value, std::string_view unit)
{
    return value.append(" ").append(unit);
}

// The plain form: an integer in plain decimal, anything else in the general decimal form.
std::string Plain(double value)
{
    return FormatGeneral(value);
}

// The name of entry `number` (1-based) of a table; a number outside the table shows as the
// number itself rather than reading past the table.
template <std::size_t N>
std::string NameByNumber(const std::array<std::string, N>& names, long number)
{
    if (number >= 1 && number <= static_cast<long>(N)) {
        return names[static_cast<std::size_t>(number - 1)];
    }
    return std::to_string(number);
}

// The opening both burn echoes share: the heading, then the burn's name, date and type.
void AppendHeadingAndBurn(const ScenarioRecord& record, std::string& text)
{
    text.append(" FUMIS 4.0 Results").append(kLineEnd);
    AppendEmptyLine(text);
    text.append(" Using ").append(record.CalcType).append(" input and calculations.");
    text.append(kLineEnd);
    AppendEmptyLine(text);
    AppendLine(text, " Burn Name ........................ ", record.BurnName);
    AppendLine(text, " Burn Date ........................ ", record.BurnDate);
    AppendLine(text, " Burn Type ........................ ", record.BurnType);
}

// The burn's duration and its area (broadcast) or pile volume and number of piles (pile burn),
// then the empty line that ends the echo; the pile volume shown with volumeMask.
void AppendDurationAndSize(
    const ScenarioRecord& record, std::string_view volumeMask, std::string& text)
{
    AppendLine(text, " Burn Duration .................... ",
        WithUnit(FormatMask(record.Duration, masks::kFixed3), record.DurationUnits));
    if (record.BurnType == "BROADCAST") {
        AppendLine(text, " Burn Area ........................ ",
            WithUnit(FormatMask(record.BurnArea, masks::kFixed3), record.AreaUnits));
    } else if (record.BurnType == "PILED") {
        AppendLine(text, " Pile Volume ...................... ",
            WithUnit(FormatMask(record.BurnArea, volumeMask), record.AreaUnits));
        AppendLine(text, " Number of Piles .................. ", Plain(record.NumPiles));
    }
    AppendEmptyLine(text);
}

} // namespace

void AppendClassicEcho(const ScenarioRecord& record, std::string& text)
{
    const bool broadcast = record.BurnType == "BROADCAST";
    AppendHeadingAndBurn(record, text);
    AppendLine(text, " Fuel Type ........................ ", record.FuelType);
    if (broadcast) {
        AppendLine(text, " Fuel Loading ..................... ",
            WithUnit(FormatMask(record.Loading, masks::kFixed3), record.LoadingUnits));
    }
    AppendLine(text, " Fire Line Intensity .............. ",
        WithUnit(FormatMask(record.Intensity, masks::kFixed3Intensity), record.IntensityUnits));
    AppendDurationAndSize(record, masks::kVolume, text);
}

void AppendNewEcho(const ScenarioRecord& record, std::string& text)
{
    const bool broadcast = record.BurnType == "BROADCAST";
    AppendHeadingAndBurn(record, text);
    AppendLine(text, " Fuel Model ....................... ", record.FuelModel);
    if (broadcast) {
        const auto loading
            = [&text](std::string_view label, double value, const std::string& unit) {
                  AppendLine(text, label, WithUnit(FormatMask(value, masks::kFixed3), unit));
              };
        loading(
            " Fine Fuel Loading ................ ", record.FineLoading, record.FineLoadingUnits);
        loading(
            " Small Fuel Loading ............... ", record.SmallLoading, record.SmallLoadingUnits);
        loading(
            " Large Fuel Loading ............... ", record.LargeLoading, record.LargeLoadingUnits);
        loading(" Very Large/Live Fuel Loading ..... ", record.VeryLargeLoading,
            record.VeryLargeLoadingUnits);
        loading(" Extra Large Fuel Loading ......... ", record.ExtraLargeLoading,
            record.ExtraLargeLoadingUnits);
        loading(" Duff Depth  ...................... ", record.DuffDepth, record.DuffDepthUnits);
    }
    AppendDurationAndSize(record, masks::kFixed3, text);
}

void AppendTovakEcho(const ScenarioRecord& record, std::string& text)
{
    AppendLine(text, " Region ........................... ", record.Region);
    AppendLine(text, " Ownership ........................ ", record.Ownership);
    AppendLine(text, " Latitude ......................... ",
        FormatMask(record.Latitude, masks::kFixed3) + " degrees");
    AppendLine(text, " Longitude ........................ ",
        FormatMask(record.Longitude, masks::kFixed3) + " degrees");
    AppendLine(text, " Harvest Date ..................... ",
        Plain(record.HarvestMonth) + "/" + Plain(record.HarvestYear));
    AppendLine(text, " Snow Off Month ................... ", Plain(record.SnowOffMonth));
    AppendLine(text, " Dominant Species ................. ", record.Species);
    AppendLine(text, " Fuel Moisture Method ............. ", record.MoistureMethod);
    AppendLine(text, " 10 Hour Fuel Moisture  ........... ",
        FormatMask(record.Moisture10, masks::kFixed1Speed) + " %");
    AppendLine(text, " 1000 Hr Fuel Moisture  ........... ",
        FormatMask(record.Moisture1000, masks::kFixed1Speed) + " %");
    AppendLine(text, " Terrain Slope .................... ",
        FormatMask(record.Slope, masks::kFixed1Speed) + " Percent");
    AppendLine(text, " Days Since Significant Rain ...... ", Plain(record.DaysSinceRain));
    AppendEmptyLine(text);
}

void AppendIgnitionEcho(const ScenarioRecord& record, std::string& text)
{
    AppendLine(text, " Ignition Time .................... ",
        record.IgnitionHour + ":" + record.IgnitionMinute);
    AppendLine(text, " Number of Ignition Periods ....... ", Plain(record.IgnitionPeriodCount));
    const int periods = std::clamp<int>(record.IgnitionPeriodCount, 0, kMaxIgnitionPeriods);
    for (int period = 1; period <= periods; ++period) {
        const auto i = static_cast<std::size_t>(period);
        AppendLine(text, " Ignition Period Number ........... ", Plain(period));
        AppendLine(text, " Ignition Duration ................ ",
            Plain(record.IgnitionDuration[i]) + " min");
        AppendLine(
            text, " Wait Before Next Ignition ........ ", Plain(record.IgnitionWait[i]) + " min");
        AppendLine(
            text, " Area Burned This Period .......... ", Plain(record.IgnitionPercent[i]) + " %");
    }
    AppendEmptyLine(text);
}

void AppendMetEcho(const ScenarioRecord& record, std::string& text)
{
    const auto speed = [&](std::string_view label, std::size_t entry) {
        AppendLine(text, label,
            WithUnit(
                FormatMask(record.WindSpeed[entry], masks::kFixed1Speed), record.WindSpeedUnits));
    };
    speed(" Wind Speed Min ................... ", 1);
    speed(" Wind Speed Max ................... ", 2);
    speed(" Wind Speed Inc ................... ", 3);
    AppendLine(text, " Wind Direction Min ............... ",
        NameByNumber(record.CompassPoints, record.WindDirection[1]));
    AppendLine(text, " Wind Direction Max ............... ",
        NameByNumber(record.CompassPoints, record.WindDirection[2]));
    AppendLine(text, " Stability Type ................... ", record.StabilityType);
    if (record.StabilityType == "PG Stability" || record.StabilityType == "Dispersion Day") {
        // Dispersion-day categories are numbered 2 to 5 for "Excellent" to "Poor".
        const long offset = record.StabilityType == "Dispersion Day" ? 1 : 0;
        const auto className = [&](std::size_t entry) {
            const long number = record.Stability[entry] - offset;
            return offset == 0 ? NameByNumber(record.StabilityClasses, number)
                               : NameByNumber(record.DispersionDayClasses, number);
        };
        AppendLine(text, " Stability Min .................... ", className(1));
        AppendLine(text, " Stability Max .................... ", className(2));
    }
    AppendLine(text, " Mixing Height .................... ",
        WithUnit(
            FormatMask(record.MixingHeight, masks::kFixed1MixingHeight), record.MixingHeightUnits));
    AppendLine(text, " Met Limitation ................... ",
        NameByNumber(record.MetLimitationOptions, record.MetLimitation + 1L));
    AppendEmptyLine(text);
}

void AppendReceptorEcho(const ScenarioRecord& record, std::string& text)
{
    AppendLine(text, " Number of Receptors .............. ", Plain(record.ReceptorCount));
    const int receptors = std::clamp<int>(record.ReceptorCount, 0, kMaxReceptors);
    for (int receptor = 1; receptor <= receptors; ++receptor) {
        const auto i = static_cast<std::size_t>(receptor);
        AppendLine(text, " Receptor Name .................... ", record.ReceptorName[i]);
        AppendLine(text, " Receptor Distance ................ ",
            WithUnit(FormatMask(record.ReceptorDistance[i], masks::kFixed2),
                record.ReceptorDistanceUnits[i]));
        AppendLine(text, " Receptor Direction ............... ",
            NameByNumber(record.CompassPoints, record.ReceptorDirection[i]));
    }
    AppendEmptyLine(text);
}

} // namespace fumis
