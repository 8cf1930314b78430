#include "scenario/EmissionReport.h"
#include "scenario/CalcType.h"

#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"
#include "scenario/units/ConversionFactors.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace fumis {

namespace {

// The emission results of one reading, committed to the record only when the whole
// summary has been read.
struct EmissionResults {
    double BTFC, EFTP, EF10, EF25, ERTP, ER10, ER25, TETP, TE10, TE25;
    double flen, rate, Heat, Rest, Wide, Nplm, Hrel, Pfac, rise;

    static EmissionResults From(const ScenarioRecord& r)
    {
        return { r.BTFC, r.EFTP, r.EF10, r.EF25, r.ERTP, r.ER10, r.ER25, r.TETP, r.TE10, r.TE25,
            r.flen, r.rate, r.Heat, r.Rest, r.Wide, r.Nplm, r.Hrel, r.Pfac, r.rise };
    }

    void StoreInto(ScenarioRecord& r) const
    {
        r.BTFC = BTFC;
        r.EFTP = EFTP;
        r.EF10 = EF10;
        r.EF25 = EF25;
        r.ERTP = ERTP;
        r.ER10 = ER10;
        r.ER25 = ER25;
        r.TETP = TETP;
        r.TE10 = TE10;
        r.TE25 = TE25;
        r.flen = flen;
        r.rate = rate;
        r.Heat = Heat;
        r.Rest = Rest;
        r.Wide = Wide;
        r.Nplm = Nplm;
        r.Hrel = Hrel;
        r.Pfac = Pfac;
        r.rise = rise;
    }
};

// When a step's line is read or shown.
enum class When {
    Always,
    Never,
    Broadcast, // BurnType "BROADCAST"
    BroadcastOrPile, // BurnType "BROADCAST" or "PILED"
    ClassicOrNew, // the emission-rate engine's calculation types
    ClassicOrNewBroadcast,
    BroadcastOrTovak, // classic and new broadcast burns read it; Tovak derives it
};

// The unit text after a value.
enum class Unit {
    Fixed, // the step's own text
    RatePerLengthOrPile, // " g/s/m" broadcast, " g/s/pile" pile burn
};

// One step of the emission section: the summary line it reads (a blank and the key in the
// first five characters, the number from the eighth on), the report line it shows and the
// record field it fills.
struct ReportStep {
    std::string_view key;
    When read;
    When shown;
    std::string_view label;
    std::string_view mask;
    Unit unitKind;
    std::string_view unit;
    std::string_view message; // when the line does not match
    double EmissionResults::*field;
};

using enum When;
constexpr std::string_view kNoLabel;

// The section in file order.
constexpr std::array<ReportStep, 19> kReportSteps { {
    { "BTFC", Always, Always, " Total Fuel Consumed .............. ", masks::kTotalFuelConsumed,
        Unit::Fixed, " T/A", "Error reading file at total fuel consumed", &EmissionResults::BTFC },
    { "EFTP", Always, Always, " TSP Emission Factor .............. ", masks::kEmissionFactorTSP,
        Unit::Fixed, " g/kg", "Error reading file at TSP emission factor", &EmissionResults::EFTP },
    { "EF10", Always, Always, " PM-10 Emission Factor ............ ", masks::kEmissionFactor,
        Unit::Fixed, " g/kg", "Error reading file at PM-10 emission factor",
        &EmissionResults::EF10 },
    { "EF25", Always, Always, " PM-2.5 Emission Factor ........... ", masks::kEmissionFactor,
        Unit::Fixed, " g/kg", "Error reading file at PM-2.5 emission factor",
        &EmissionResults::EF25 },
    { "ERTP", Always, BroadcastOrPile, " TSP Emission Rate ................ ", masks::kEmissionRate,
        Unit::RatePerLengthOrPile, "", "Error reading file at TSP emission rate",
        &EmissionResults::ERTP },
    { "ER10", Always, BroadcastOrPile, " PM-10 Emission Rate .............. ", masks::kEmissionRate,
        Unit::RatePerLengthOrPile, "", "Error reading file at PM-10 emission rate",
        &EmissionResults::ER10 },
    { "ER25", Always, BroadcastOrPile, " PM-2.5 Emission Rate ............. ",
        masks::kEmissionRatePM25, Unit::RatePerLengthOrPile, "",
        "Error reading file at PM-2.5 emission rate", &EmissionResults::ER25 },
    { "TETP", Always, Always, " TSP Total Emissions .............. ", masks::kTotalEmissions,
        Unit::Fixed, " T", "Error reading file at total TSP emissions", &EmissionResults::TETP },
    { "TE10", Always, Always, " PM-10 Total Emissions ............ ", masks::kTotalEmissions,
        Unit::Fixed, " T", "Error reading file at total PM-10 emissions", &EmissionResults::TE10 },
    { "TE25", Always, Always, " PM-2.5 Total Emissions ........... ", masks::kTotalEmissions,
        Unit::Fixed, " T", "Error reading file at total PM-2.5 emissions", &EmissionResults::TE25 },
    { "flen", Always, Always, " Fireline Length .................. ", masks::kFirelineLength,
        Unit::Fixed, " m", "Error reading file at fireline length", &EmissionResults::flen },
    { "rate", Broadcast, Broadcast, " Fire Rate of Spread .............. ", masks::kSpreadRate,
        Unit::Fixed, " m/s", "Error reading file at fire spread rate", &EmissionResults::rate },
    { "Heat", ClassicOrNew, ClassicOrNew, " Heat Content of Fuel ............. ",
        masks::kHeatContent, Unit::Fixed, " Btu/lb", "Error reading file at heat content of fuel",
        &EmissionResults::Heat },
    { "Rest", ClassicOrNewBroadcast, Never, kNoLabel, "", Unit::Fixed, "",
        "Error reading file at fire residence time", &EmissionResults::Rest },
    { "Wide", ClassicOrNewBroadcast, BroadcastOrTovak, " Fireline Width ................... ",
        masks::kFirelineWidth, Unit::Fixed, " m", "Error reading file at fireline width",
        &EmissionResults::Wide },
    { "Nplm", ClassicOrNewBroadcast, BroadcastOrTovak, " Number of Plumes ................. ",
        masks::kNumberOfPlumes, Unit::Fixed, "", "Error reading file at number of effective plumes",
        &EmissionResults::Nplm },
    { "Hrel", Always, Always, " Heat Release Rate ................ ", masks::kHeatRelease,
        Unit::Fixed, " cal/s", "Error reading file at heat release rate", &EmissionResults::Hrel },
    { "Pfac", Always, Always, " Wind Persistence Factor .......... ", masks::kPersistenceFactor,
        Unit::Fixed, "", "Error reading file at wind persistence factor", &EmissionResults::Pfac },
    { "rise", Always, Always, " Portion of smoke which rises ..... ", masks::kRiseFraction,
        Unit::Fixed, " %", "Error reading file at plume rise fraction", &EmissionResults::rise },
} };

// What the conditions of a step are decided on.
struct Scenario {
    bool classicOrNew;
    bool tovak;
    bool broadcast;
    bool piled;

    bool Holds(When when) const
    {
        switch (when) {
        case Always:
            return true;
        case Never:
            return false;
        case Broadcast:
            return broadcast;
        case BroadcastOrPile:
            return broadcast || piled;
        case ClassicOrNew:
            return classicOrNew;
        case ClassicOrNewBroadcast:
            return classicOrNew && broadcast;
        case BroadcastOrTovak:
            return (classicOrNew && broadcast) || tovak;
        }
        return false;
    }
};

class SummaryReader {
public:
    explicit SummaryReader(std::string_view text)
        : lines_(text)
    {
    }

    // The value of the next line, which must carry `key`; on a mismatch the key's message
    // is kept and every later read fails too.
    bool Read(const ReportStep& key, double& value)
    {
        if (!failure_.empty()) {
            return false;
        }
        std::string_view line;
        std::optional<double> number;
        if (lines_.Next(line) && line.size() > 7 && line[0] == ' '
            && line.substr(1, 4) == key.key) {
            number = ParseDecimal(line.substr(7));
        }
        if (!number) {
            failure_ = key.message;
            return false;
        }
        value = *number;
        return true;
    }

    const std::string& Failure() const { return failure_; }

private:
    TextLineReader lines_;
    std::string failure_;
};

void AppendReportLine(std::string& text, std::string_view label, double value,
    std::string_view mask, std::string_view unit)
{
    text.append(label).append("\t").append(FormatMask(value, mask)).append(unit);
    text.append(kLineEnd);
}

bool Occurs(const std::string& letter, const std::string& group)
{
    return !letter.empty() && group.find(letter) != std::string::npos;
}

// A quotient of the production-model derivations: nothing when the divisor is zero or the
// result is not finite, so the report never shows "Inf" or "NaN".
std::optional<double> FiniteQuotient(double numerator, double divisor)
{
    if (divisor == 0.0) {
        return std::nullopt;
    }
    const double quotient = numerator / divisor;
    return std::isfinite(quotient) ? std::optional<double>(quotient) : std::nullopt;
}

// The production-model hook, called for a Tovak run after each step's line has been read (or,
// for a step it does not read, in its place) and before it is shown. The production engine
// gives no residence time, width or plume count: the residence time follows from the fuel
// model's group, and the plumes are as wide as the fire front moves in that time. It gives the
// heat release of the whole fire, which the report and the rewritten summary carry per plume.
// Gives the message when a derivation has no finite value.
std::optional<std::string_view> DeriveForProductionModel(
    const ReportStep& step, const ScenarioRecord& record, EmissionResults& r)
{
    if (step.key == "Wide") {
        if (Occurs(record.FuelModel, record.ResidenceGroup120)) {
            r.Rest = 120;
        } else if (Occurs(record.FuelModel, record.ResidenceGroup480)) {
            r.Rest = 480;
        } else if (Occurs(record.FuelModel, record.ResidenceGroup960)) {
            r.Rest = 960;
        }
        const std::optional<double> plumes = FiniteQuotient(r.flen, r.Rest * r.rate);
        if (!plumes) {
            return kNoPlumesMessage;
        }
        r.Wide = r.Rest * r.rate;
        r.Nplm = *plumes;
    } else if (step.key == "Hrel") {
        const std::optional<double> perPlume = FiniteQuotient(r.Hrel, r.Nplm);
        if (!perPlume) {
            return kNoHeatReleasePerPlumeMessage;
        }
        r.Hrel = *perPlume;
    }
    return std::nullopt;
}

// The value as its line shows it: the total fuel consumed, kilograms per hectare, is shown in
// tons per acre, or, for a pile burn, kilograms per pile in tons per pile.
void AppendStepLine(
    std::string& text, const ReportStep& step, const Scenario& scenario, double value)
{
    std::string_view unit = step.unit;
    if (step.unitKind == Unit::RatePerLengthOrPile) {
        unit = scenario.broadcast ? " g/s/m" : " g/s/pile";
    }
    if (step.key == "BTFC") {
        if (scenario.piled) {
            value /= kKilogramsPerShortTon;
            unit = " T/pile";
        } else {
            value *= kTonsPerAcrePerKilogramPerHectare;
        }
    }
    AppendReportLine(text, step.label, value, step.mask, unit);
}

} // namespace

EmissionReportOutcome AppendEmissionReport(
    ScenarioRecord& record, const std::filesystem::path& workFolder, std::string& text)
{
    const TextFileContent summary
        = ReadTextFile(FindFileIgnoringCase(workFolder, workfiles::kEmissionSummary));
    if (!summary.status) {
        return { false, std::string(kReportSteps.front().message) };
    }
    const CalcType type = CalcTypeOf(record.CalcType);
    const Scenario scenario { type == CalcType::Classic || type == CalcType::New,
        type == CalcType::Tovak, record.BurnType == "BROADCAST", record.BurnType == "PILED" };

    EmissionResults r = EmissionResults::From(record);
    SummaryReader reader(summary.text);
    for (const ReportStep& step : kReportSteps) {
        if (scenario.Holds(step.read) && !reader.Read(step, r.*step.field)) {
            return { false, reader.Failure() };
        }
        if (scenario.tovak) {
            if (const auto message = DeriveForProductionModel(step, record, r)) {
                return { false, std::string(*message) };
            }
        }
        if (scenario.Holds(step.shown)) {
            AppendStepLine(text, step, scenario, r.*step.field);
        }
    }
    text.append(kLineEnd);
    r.StoreInto(record);
    return {};
}

} // namespace fumis
