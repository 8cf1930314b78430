#include "scenario/ScenarioChecks.h"
#include "scenario/CalcType.h"
#include "scenario/PollutantCodes.h"

#include "scenario/EngineUnits.h"
#include "scenario/TextFormat.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace fumis {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr double kLargestRecordInteger = std::numeric_limits<std::int16_t>::max();

// How a field's value is brought to the unit its limit is set in.
enum class Scale {
    None,
    Loading, // tons per acre
    Duff, // inches
    Duration, // hours
    Area, // acres
    Volume, // cubic feet
    Intensity, // Btu per foot per second
    WindSpeed, // miles per hour
    MixingHeight, // metres
    Distance, // miles
};

struct NumberRule {
    std::string_view name; // "<name> is not a number"
    std::string_view negative; // the window's message for a value below zero
    std::string_view label; // "The <label> must be greater than zero / cannot be greater than"
    bool amount = false; // zero (or a value the engines' single precision takes for zero) refused
    double most = kNoLimit; // inclusive, in the Scale's unit
    std::string_view aboveLimit; // the window's message above the limit; built when empty
    Scale scale = Scale::None;
};

// Upper limits beyond which no burn lies; they keep nonsense such as 1e308 out of the engines.
constexpr double kMostLoadingTonsPerAcre = 1000.0;
constexpr double kMostDuffInches = 100.0;
constexpr double kMostDurationHours = 720.0; // 30 days
constexpr double kMostAreaAcres = 1.0e6;
constexpr double kMostVolumeCubicFeet = 1.0e9;
constexpr double kMostIntensityBtuPerFootSecond = 30000.0;
constexpr double kMostWindSpeedMilesPerHour = 200.0;
constexpr double kMostMixingHeightMetres = 10000.0;
// The range of the dispersion coefficients.
constexpr double kMostDistanceMiles = 100.0;
constexpr double kMilesPerKilometreAtLimit = 100.0 / 160.9;

NumberRule RuleOf(ScenarioNumber field)
{
    using F = ScenarioNumber;
    switch (field) {
    case F::LocalStandard:
        return { "Standard", "The local standard cannot have a negative value", "local standard",
            false, 1000.0, "This value may be too large for a local standard" };
    case F::Loading:
        return { "Fuel Loading", "The Fuel Loading cannot have a negative value", "Fuel Loading",
            false, kMostLoadingTonsPerAcre, {}, Scale::Loading };
    case F::Intensity:
        return { "Fireline Intensity", "The Fireline Intensity cannot have a negative value",
            "Fireline Intensity", false, kMostIntensityBtuPerFootSecond, {}, Scale::Intensity };
    case F::Duration:
        return { "Burn Duration", "The Burn Duration cannot have a negative value", "Burn Duration",
            true, kMostDurationHours, {}, Scale::Duration };
    case F::BurnArea:
        return { "Burn Area", "The Burn Area cannot have a negative value", "Burn Area", true,
            kMostAreaAcres, {}, Scale::Area };
    case F::PileVolume:
        return { "Burn Area", "The Burn Area cannot have a negative value", "Pile Volume", true,
            kMostVolumeCubicFeet, {}, Scale::Volume };
    case F::NumPiles:
        return { "Number of Piles", "The Number of Piles cannot have a negative value",
            "Number of Piles", true, kLargestRecordInteger,
            "The Number of Piles cannot be more than 32767" };
    case F::FineLoading:
        return { "Fine Fuel Loading", "The Fine Fuel Loading cannot have a negative value",
            "Fine Fuel Loading", false, kMostLoadingTonsPerAcre, {}, Scale::Loading };
    case F::SmallLoading:
        return { "Small Fuel Loading", "The SmallLoading cannot have a negative value",
            "Small Fuel Loading", false, kMostLoadingTonsPerAcre, {}, Scale::Loading };
    case F::LargeLoading:
        return { "Large Fuel Loading", "The Large Fuel Loading cannot have a negative value",
            "Large Fuel Loading", false, kMostLoadingTonsPerAcre, {}, Scale::Loading };
    case F::VeryLargeLoading:
        return { "Live Fuel Loading", "The Live Fuel Loading cannot have a negative value",
            "Live Fuel Loading", false, kMostLoadingTonsPerAcre, {}, Scale::Loading };
    case F::ExtraLargeLoading:
        return { "Extra Large Fuel Loading", "The Extra Large Loading cannot have a negative value",
            "Extra Large Fuel Loading", false, kMostLoadingTonsPerAcre, {}, Scale::Loading };
    case F::StumpLoading:
        return { "Stump Fuel Loading", "The Stump Loading cannot have a negative value",
            "Stump Fuel Loading", false, kMostLoadingTonsPerAcre, {}, Scale::Loading };
    case F::DuffDepth:
        return { "Duff Depth", "The Duff Depth cannot have a negative value", "Duff Depth", false,
            kMostDuffInches, {}, Scale::Duff };
    case F::Latitude:
        return { "Latitude", "The latitude cannot have a negative value", "latitude", false, 90.0,
            "The latitude cannot be greater than 90 degrees" };
    case F::Longitude:
        return { "Longitude", "The longitude cannot have a negative value", "longitude", false,
            180.0, "The longitude cannot be greater than 180 degrees" };
    case F::HarvestYear:
        return { "Harvest Year", "The harvest year cannot have a negative value", "harvest year",
            false, kLargestRecordInteger, "The harvest year cannot be greater than 32767" };
    case F::Slope:
        return { "Terrain slope", "The terrain slope cannot have a negative value", "terrain slope",
            false, 200.0, "The terrain slope cannot be greater than 200 percent" };
    case F::Moisture1000:
        return { "1000 hour fuel moisture",
            "The 1000 hour fuel moisture cannot have a negative value", "1000 hour fuel moisture",
            false, 200.0, "The 1000 hour fuel moisture cannot be greater than 200 percent" };
    case F::Moisture10:
        return { "10 hour fuel moisture", "The 10 hour fuel moisture cannot have a negative value",
            "10 hour fuel moisture", false, 200.0,
            "The 10 hour fuel moisture cannot be greater than 200 percent" };
    case F::DaysSinceRain:
        return { "Days since rain", "The days since rain cannot have a negative value",
            "days since rain", false, kLargestRecordInteger,
            "The days since rain cannot be greater than 32767" };
    case F::IgnitionDuration:
        return { "Ignition duration", "The Ignition duration cannot have a negative value",
            "Ignition duration", false, kNoLimit, {} };
    case F::IgnitionWait:
        return { "Wait between ignitions",
            "The wait time between ignitions cannot have a negative value",
            "wait time between ignitions", false, kNoLimit, {} };
    case F::IgnitionPercent:
        return { "Percent area burned", "Percent area burned cannot have a negative value",
            "Percent area burned", false, 100.0, "Percent area burned cannot be greater than 100" };
    case F::WindSpeedMinimum:
        return { "Wind Speed Minimum", "The Minimum Wind Speed cannot have a negative value",
            "Minimum Wind Speed", false, kMostWindSpeedMilesPerHour, {}, Scale::WindSpeed };
    case F::WindSpeedMaximum:
        return { "Wind Speed Maximum", "The Maximum Wind Speed cannot have a negative value",
            "Maximum Wind Speed", false, kMostWindSpeedMilesPerHour, {}, Scale::WindSpeed };
    case F::WindSpeedIncrement:
        return { "Wind Speed Increment", "The Wind Speed Increment cannot have a negative value",
            "Wind Speed Increment", false, kMostWindSpeedMilesPerHour, {}, Scale::WindSpeed };
    case F::MixingHeight:
        return { "Mixing Height", "The Mixing Height cannot have a negative value", "Mixing Height",
            false, kMostMixingHeightMetres, {}, Scale::MixingHeight };
    case F::ReceptorDistance:
        return { "Receptor Distance", "The Receptor Distance cannot have a negative value",
            "Receptor Distance", false, kMostDistanceMiles, {}, Scale::Distance };
    }
    return {};
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower
        = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The value of one `units` in the unit the field's limit is set in.
std::optional<double> ScaleOf(Scale scale, std::string_view units)
{
    switch (scale) {
    case Scale::None:
        return 1.0;
    case Scale::Loading:
        return ConvertLoading(1.0, units, "T/A");
    case Scale::Duff:
        return ConvertDuff(1.0, units, "in");
    case Scale::Duration:
        return ConvertDuration(1.0, units, "Hr");
    case Scale::Area:
        return ConvertArea(1.0, units, "Acres");
    case Scale::Volume:
        return ConvertPileVolume(1.0, units, "Cu feet");
    case Scale::Intensity:
        return ConvertIntensity(1.0, units, "Btu/ft/s");
    case Scale::WindSpeed:
        return ConvertWindSpeed(1.0, units, "mi/hr");
    case Scale::MixingHeight:
        return ConvertMixingHeight(1.0, units, "m");
    case Scale::Distance:
        // The limit is 100 mi or 160.9 km exactly, whatever factor the window converts with.
        if (units == "mi") {
            return 1.0;
        }
        return units == "km" ? std::optional(kMilesPerKilometreAtLimit) : std::nullopt;
    }
    return std::nullopt;
}

std::span<const std::string_view> UnitsListOf(Scale scale)
{
    switch (scale) {
    case Scale::Loading:
        return kLoadingUnits;
    case Scale::Duff:
        return kDuffUnits;
    case Scale::Duration:
        return kDurationUnits;
    case Scale::Area:
        return kAreaUnits;
    case Scale::Volume:
        return kPileVolumeUnits;
    case Scale::Intensity:
        return kIntensityUnits;
    case Scale::WindSpeed:
        return kWindSpeedUnits;
    case Scale::MixingHeight:
        return kMixingHeightUnits;
    case Scale::Distance:
        return kDistanceUnits;
    case Scale::None:
        break;
    }
    return {};
}

// A value the user typed, as a message quotes it: at most 40 characters.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

std::string ListText(std::span<const std::string_view> list)
{
    std::string text;
    for (const std::string_view item : list) {
        text += (text.empty() ? "" : ", ") + std::string(item);
    }
    return text;
}

} // namespace

std::optional<std::string_view> ListedSpelling(
    std::span<const std::string_view> list, std::string_view text)
{
    for (const std::string_view item : list) {
        if (EqualIgnoringCase(item, text)) {
            return item;
        }
    }
    return std::nullopt;
}

std::string NotANumberMessage(ScenarioNumber field)
{
    return std::string(RuleOf(field).name) + " is not a number";
}

std::string NumberMessage(ScenarioNumber field, double value, std::string_view units)
{
    const NumberRule rule = RuleOf(field);
    if (std::isnan(value)) {
        return NotANumberMessage(field);
    }
    if (value < 0.0) {
        return std::string(rule.negative);
    }
    const std::string label(rule.label);
    if (std::isinf(value)) {
        return "The " + label + " must be a finite number";
    }
    const std::optional<std::string_view> listed = rule.scale == Scale::None
        ? std::optional<std::string_view>(units)
        : ListedSpelling(UnitsListOf(rule.scale), units);
    // The factor to the unit of the limit; without known units only the unit-free rules apply.
    double factor = 1.0;
    bool knownUnits = false;
    if (listed) {
        if (const std::optional<double> scale = ScaleOf(rule.scale, *listed)) {
            factor = *scale;
            knownUnits = true;
        }
    }
    // Whole-number fields are kept rounded (halves to even): the rules apply to what is kept.
    const bool whole = field == ScenarioNumber::NumPiles || field == ScenarioNumber::HarvestYear
        || field == ScenarioNumber::DaysSinceRain;
    const double kept = whole ? std::nearbyint(value) : value;
    // The engines keep amounts in single precision: what that takes for zero is zero.
    const double inScaleUnits = kept * factor;
    if (rule.amount && (kept == 0.0 || inScaleUnits < static_cast<double>(FLT_MIN))) {
        return "The " + label + " must be greater than zero";
    }
    // A mixing height of 0 means none is given; one too small for single precision is none
    // either, but would be divided by.
    if (field == ScenarioNumber::MixingHeight && value != 0.0
        && inScaleUnits < static_cast<double>(FLT_MIN)) {
        return "The Mixing Height is too small: give 0 when it is not known";
    }
    if (!knownUnits) {
        return {};
    }
    if (inScaleUnits > rule.most) {
        if (!rule.aboveLimit.empty()) {
            return std::string(rule.aboveLimit);
        }
        return "The " + label + " cannot be greater than "
            + FormatGeneral(rule.most / factor, kSingleSignificantDigits) + " "
            + std::string(*listed);
    }
    return {};
}

std::optional<int> ClockValue(std::string_view text, int largest)
{
    const std::optional<double> number = ParseDecimal(text);
    if (!number || *number < 0.0 || *number > largest || std::floor(*number) != *number) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

namespace {

int FebruaryLength(double year)
{
    if (!std::isfinite(year) || year != std::trunc(year)) {
        return 28;
    }
    const auto divisible = [year](double by) { return std::fmod(year, by) == 0.0; };
    return divisible(4.0) && (!divisible(100.0) || divisible(400.0)) ? 29 : 28;
}

std::optional<int> WholeNumberIn(std::string_view text, int least, int most)
{
    const std::optional<double> number = ParseDecimal(text);
    if (!number || *number != std::trunc(*number) || *number < least || *number > most) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// Walks the record window by window; the first failed rule ends the walk.
class RecordCheck {
public:
    explicit RecordCheck(ScenarioRecord& record)
        : r_(record)
    {
    }

    std::optional<ScenarioProblem> Run()
    {
        const CalcType type = CalcTypeOf(r_.CalcType);
        if (type == CalcType::Unknown) {
            return std::nullopt;
        }
        const bool classic = type == CalcType::Classic;
        const bool production = type == CalcType::Tovak;
        const bool passed = Standards() && (classic ? ClassicBurn() : NewBurn(production))
            && (!production || (TovakSite() && Ignition())) && Weather() && Receptors();
        return passed ? std::nullopt : std::move(problem_);
    }

private:
    bool Fail(std::string message, std::int32_t help, InputWindow window)
    {
        problem_ = ScenarioProblem { std::move(message), help, window };
        return false;
    }

    bool Number(ScenarioNumber field, double value, std::string_view units, std::int32_t help,
        InputWindow window)
    {
        std::string message = NumberMessage(field, value, units);
        return message.empty() || Fail(std::move(message), help, window);
    }

    bool Listed(std::string& text, std::span<const std::string_view> list, std::string_view label,
        std::int32_t help, InputWindow window)
    {
        if (const auto listed = ListedSpelling(list, text)) {
            text.assign(*listed);
            return true;
        }
        return Fail(
            std::string(label) + " " + Quoted(text) + " is not in the list: " + ListText(list),
            help, window);
    }

    bool Standards()
    {
        constexpr auto window = InputWindow::CalculationType;
        if (!IsSet(r_.CompareToLocal)) {
            return true;
        }
        if (r_.LocalStdPollutant < kLeastLocalStandardPollutant
            || r_.LocalStdPollutant > kMostLocalStandardPollutant) {
            return Fail("The local standard's pollutant must be TSP, PM-10 or PM-2.5",
                help::kCalculationTypeWindow, window);
        }
        return Number(ScenarioNumber::LocalStandard, r_.LocalStdValue, {},
            help::kCalculationTypeWindow, window);
    }

    bool NameAndDate(std::int32_t help, InputWindow window, std::string_view negativeYear)
    {
        constexpr std::size_t kLongestBurnName = 30;
        if (r_.BurnName.size() > kLongestBurnName) {
            return Fail("Fire name can only be 30 characters", help, window);
        }
        const std::optional<double> year = ParseDecimal(r_.BurnYear);
        if (!year) {
            return Fail("Year is not a number", help, window);
        }
        if (*year < 0.0) {
            return Fail(std::string(negativeYear), help, window);
        }
        const std::optional<int> month = WholeNumberIn(r_.BurnMonth, 1, 12);
        if (!month) {
            return Fail("Select from list or type a valid month abbrev", help, window);
        }
        const int monthLength = *month == 2 ? FebruaryLength(*year) : r_.DaysInMonth[*month - 1];
        if (!WholeNumberIn(r_.BurnDay, 1, monthLength > 0 ? monthLength : 31)) {
            return Fail("Select from list or type a valid day number", help, window);
        }
        return true;
    }

    bool BurnTypeAndSize(std::int32_t help, InputWindow window, bool piles)
    {
        if (!Listed(r_.BurnType, lists::kBurnTypes, "Burn Type", help, window)) {
            return false;
        }
        const bool piled = r_.BurnType == "PILED";
        if (!Listed(r_.DurationUnits, kDurationUnits, "Duration Units", help, window)
            || !Number(ScenarioNumber::Duration, r_.Duration, r_.DurationUnits, help, window)) {
            return false;
        }
        const std::span<const std::string_view> areaUnits
            = piled ? std::span<const std::string_view>(kPileVolumeUnits) : kAreaUnits;
        if (!Listed(
                r_.AreaUnits, areaUnits, piled ? "Pile Volume Units" : "Area Units", help, window)
            || !Number(piled ? ScenarioNumber::PileVolume : ScenarioNumber::BurnArea, r_.BurnArea,
                r_.AreaUnits, help, window)) {
            return false;
        }
        return !(piles && piled) || Number(ScenarioNumber::NumPiles, r_.NumPiles, {}, help, window);
    }

    bool ClassicBurn()
    {
        constexpr auto window = InputWindow::Classic;
        constexpr std::int32_t help = help::kClassicWindow;
        if (!NameAndDate(help, window, "The year cannot have a negative value")
            || !BurnTypeAndSize(help, window, true)
            || !Listed(r_.FuelType, lists::kFuelTypes, "Fuel Type", help, window)) {
            return false;
        }
        if (r_.BurnType == "BROADCAST"
            && (!Listed(r_.LoadingUnits, kLoadingUnits, "Loading Units", help, window)
                || !Number(ScenarioNumber::Loading, r_.Loading, r_.LoadingUnits, help, window))) {
            return false;
        }
        return Listed(r_.IntensityUnits, kIntensityUnits, "Intensity Units", help, window)
            && Number(ScenarioNumber::Intensity, r_.Intensity, r_.IntensityUnits, help, window);
    }

    bool Loading(ScenarioNumber field, double value, std::string& units, std::string_view label)
    {
        return Listed(units, kLoadingUnits, label, help::kNewWindow, InputWindow::New)
            && Number(field, value, units, help::kNewWindow, InputWindow::New);
    }

    bool NewBurn(bool production)
    {
        constexpr auto window = InputWindow::New;
        constexpr std::int32_t help = help::kNewWindow;
        if (!NameAndDate(help, window, "The Year cannot have a negative value")
            || !BurnTypeAndSize(help, window, !production)) {
            return false;
        }
        const std::size_t model = r_.FuelModel.size() == 1
            ? lists::kFuelModelLetters.find(static_cast<char>(
                r_.FuelModel[0] >= 'a' && r_.FuelModel[0] <= 'z' ? r_.FuelModel[0] - 32
                                                                 : r_.FuelModel[0]))
            : std::string_view::npos;
        if (model == std::string_view::npos) {
            return Fail("The fuel model " + Quoted(r_.FuelModel)
                    + " is not in the fuel model table: one of the letters A to U without M",
                help, window);
        }
        r_.FuelModel.assign(1, lists::kFuelModelLetters[model]);
        // The loadings are read and used for broadcast burns and the production model only.
        if (!production && r_.BurnType != "BROADCAST") {
            return true;
        }
        using F = ScenarioNumber;
        return Loading(F::FineLoading, r_.FineLoading, r_.FineLoadingUnits, "Fine Loading Units")
            && Loading(
                F::SmallLoading, r_.SmallLoading, r_.SmallLoadingUnits, "Small Loading Units")
            && Loading(
                F::LargeLoading, r_.LargeLoading, r_.LargeLoadingUnits, "Large Loading Units")
            && Loading(F::VeryLargeLoading, r_.VeryLargeLoading, r_.VeryLargeLoadingUnits,
                "Very Large Loading Units")
            && Loading(F::ExtraLargeLoading, r_.ExtraLargeLoading, r_.ExtraLargeLoadingUnits,
                "Extra Large Loading Units")
            && Loading(
                F::StumpLoading, r_.StumpLoading, r_.StumpLoadingUnits, "Stump Loading Units")
            && Listed(r_.DuffDepthUnits, kDuffUnits, "Duff Depth Units", help, window)
            && Number(F::DuffDepth, r_.DuffDepth, r_.DuffDepthUnits, help, window);
    }

    bool TovakSite()
    {
        constexpr auto window = InputWindow::TovakSite;
        constexpr std::int32_t help = help::kTovakSiteWindow;
        using F = ScenarioNumber;
        const auto number
            = [&](F field, double value) { return Number(field, value, {}, help, window); };
        const bool snowMonth
            = (r_.SnowOffMonth >= 1 && r_.SnowOffMonth <= 12) || r_.SnowOffMonth == 99;
        if (!Listed(r_.Region, lists::kRegions, "Region", help, window)
            || !Listed(r_.Ownership, lists::kOwnerships, "Ownership", help, window)
            || !number(F::Latitude, r_.Latitude) || !number(F::Longitude, r_.Longitude)
            || !number(F::HarvestYear, r_.HarvestYear)) {
            return false;
        }
        if (r_.HarvestMonth < 1 || r_.HarvestMonth > 12 || !snowMonth) {
            return Fail("Select from list or type a valid month abbrev", help, window);
        }
        return Listed(r_.Species, lists::kSpecies, "Dominant Species", help, window)
            && number(F::Slope, r_.Slope)
            && Listed(
                r_.MoistureMethod, lists::kMoistureMethods, "Fuel Moisture Method", help, window)
            && number(F::Moisture1000, r_.Moisture1000) && number(F::Moisture10, r_.Moisture10)
            && number(F::DaysSinceRain, r_.DaysSinceRain);
    }

    bool ClockText(std::string& text, int largest, std::string_view message)
    {
        const std::optional<int> value = ClockValue(text, largest);
        if (!value) {
            return Fail(std::string(message), help::kIgnitionWindow, InputWindow::TovakIgnition);
        }
        text = (*value < 10 ? "0" : "") + std::to_string(*value);
        return true;
    }

    bool Ignition()
    {
        constexpr auto window = InputWindow::TovakIgnition;
        if (!ClockText(r_.IgnitionHour, 23, "Select from list or type a valid hour number")
            || !ClockText(
                r_.IgnitionMinute, 59, "Select from list or type a valid minute number")) {
            return false;
        }
        if (r_.IgnitionPeriodCount > kMaxIgnitionPeriods) {
            return Fail(
                "Error saving number of ignition periods", help::kAddIgnitionPeriod, window);
        }
        for (int period = 1; period <= r_.IgnitionPeriodCount; ++period) {
            const auto entry = static_cast<std::size_t>(period);
            if (!Number(ScenarioNumber::IgnitionDuration, r_.IgnitionDuration[entry], {},
                    help::kIgnitionWindow, window)
                || !Number(ScenarioNumber::IgnitionWait, r_.IgnitionWait[entry], {},
                    help::kIgnitionWindow, window)
                || !Number(ScenarioNumber::IgnitionPercent, r_.IgnitionPercent[entry], {},
                    help::kPercentAreaBurned, window)) {
                return false;
            }
        }
        if (auto totals = CheckIgnitionTotals(r_)) {
            problem_ = std::move(totals);
            return false;
        }
        return true;
    }

    bool Weather()
    {
        constexpr auto window = InputWindow::Met;
        constexpr std::int32_t help = help::kWeatherWindow;
        using F = ScenarioNumber;
        if (!Listed(r_.WindSpeedUnits, kWindSpeedUnits, "Wind Speed Units", help, window)
            || !Number(F::WindSpeedMinimum, r_.WindSpeed[1], r_.WindSpeedUnits, help, window)
            || !Number(F::WindSpeedMaximum, r_.WindSpeed[2], r_.WindSpeedUnits, help, window)
            || !Number(F::WindSpeedIncrement, r_.WindSpeed[3], r_.WindSpeedUnits, help, window)) {
            return false;
        }
        if (r_.WindSpeed[1] > r_.WindSpeed[2]) {
            return Fail("Maximum wind speed must be greater than Minimum", help, window);
        }
        for (const std::int16_t direction : { r_.WindDirection[1], r_.WindDirection[2] }) {
            if (direction < 1 || direction > 16) {
                return Fail("Select from list or type a valid wind direction", help, window);
            }
        }
        if (!Listed(r_.StabilityType, lists::kStabilityTypes, "Stability", help, window)) {
            return false;
        }
        const bool dispersionDay = r_.StabilityType == "Dispersion Day";
        const int least = dispersionDay ? 2 : 1;
        const int most = dispersionDay ? 5 : 6;
        for (const std::int16_t stability : { r_.Stability[1], r_.Stability[2] }) {
            if (stability < least || stability > most) {
                return Fail(dispersionDay ? "Stability must be one of Excellent, Good, Fair, Poor"
                                          : "Stability must be one of A, B, C, D, E, F",
                    help, window);
            }
        }
        if (r_.Stability[2] < r_.Stability[1]) {
            return Fail("Maximum stability must be more stable than Minimum", help, window);
        }
        // A mixing height of 0 means none was given; its units then do not matter.
        if (r_.MixingHeight != 0.0
            && (!Listed(
                    r_.MixingHeightUnits, kMixingHeightUnits, "Mixing Height Units", help, window)
                || !Number(F::MixingHeight, r_.MixingHeight, r_.MixingHeightUnits, help, window))) {
            return false;
        }
        if (r_.MetLimitation != 0 && r_.MetLimitation != 1) {
            return Fail("Met Limitation must be Only Valid Combinations or Use All Prescribed Met",
                help, window);
        }
        return true;
    }

    bool Receptors()
    {
        constexpr auto window = InputWindow::Receptor;
        constexpr std::int32_t help = help::kReceptorWindow;
        constexpr std::size_t kLongestReceptorName = 10;
        if (r_.ReceptorCount < 0 || r_.ReceptorCount > kMaxReceptors) {
            return Fail("Error saving number of recptors", help, window);
        }
        for (std::size_t i = 1; i <= static_cast<std::size_t>(r_.ReceptorCount); ++i) {
            if (r_.ReceptorName[i].size() > kLongestReceptorName) {
                return Fail("Receptor name can only be 10 characters", help, window);
            }
            if (!Listed(r_.ReceptorDistanceUnits[i], kDistanceUnits, "Receptor Distance Units",
                    help, window)
                || !Number(ScenarioNumber::ReceptorDistance, r_.ReceptorDistance[i],
                    r_.ReceptorDistanceUnits[i], help, window)) {
                return false;
            }
            if (r_.ReceptorDirection[i] < 1 || r_.ReceptorDirection[i] > 16) {
                return Fail(
                    "Select from list or type a valid fire to receptor direction", help, window);
            }
        }
        return true;
    }

    ScenarioRecord& r_;
    std::optional<ScenarioProblem> problem_;
};

} // namespace

std::optional<ScenarioProblem> CheckIgnitionTotals(const ScenarioRecord& record)
{
    constexpr auto window = InputWindow::TovakIgnition;
    const int count = record.IgnitionPeriodCount;
    if (count <= 0) {
        return ScenarioProblem { "You must add at least one ignition period",
            help::kAddIgnitionPeriod, window };
    }
    double percentTotal = 0.0;
    double ignitionAndWaitMinutes = 0.0;
    for (int period = 1; period <= count && period <= kMaxIgnitionPeriods; ++period) {
        const auto entry = static_cast<std::size_t>(period);
        percentTotal += record.IgnitionPercent[entry];
        ignitionAndWaitMinutes += record.IgnitionDuration[entry] + record.IgnitionWait[entry];
    }
    // Percentages typed as decimals (33.3, 33.3, 33.4) need not add up to exactly 100 in
    // binary; a difference far below any typed digit still counts as 100.
    if (!(std::abs(percentTotal - 100.0) <= 1e-9)) {
        return ScenarioProblem { "The burn percent for all ignition periods must total 100%",
            help::kPercentAreaBurned, window };
    }
    // A unit other than hours, minutes or seconds leaves no time for the ignition.
    const auto units = ListedSpelling(kDurationUnits, record.DurationUnits);
    const double burnMinutes
        = 60.0 * (units ? DurationHours(record.Duration, *units).value_or(0.0) : 0.0);
    if (!(burnMinutes + 1.0 >= ignitionAndWaitMinutes)) {
        return ScenarioProblem { "The total ignition plus wait time for all ignition periods "
                                 "cannot be longer than the burn duration of "
                + FormatGeneral(record.Duration) + " " + record.DurationUnits,
            help::kBurnDuration, window };
    }
    return std::nullopt;
}

std::optional<ScenarioProblem> CheckScenarioForRun(ScenarioRecord& record)
{
    return RecordCheck(record).Run();
}

} // namespace fumis
