#include "scenario/EmissionReport.h"

#include "scenario/TextFiles.h"
#include "scenario/TextFormat.h"
#include "scenario/WorkFiles.h"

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

// One line of the summary as the report reads it: a blank and the four-character key in
// the first five characters, the number from the eighth character on.
struct SummaryKey {
    std::string_view key;
    std::string_view message;
};

constexpr SummaryKey kBTFC { "BTFC", "Error reading file at total fuel consumed" };
constexpr SummaryKey kEFTP { "EFTP", "Error reading file at TSP emission factor" };
constexpr SummaryKey kEF10 { "EF10", "Error reading file at PM-10 emission factor" };
constexpr SummaryKey kEF25 { "EF25", "Error reading file at PM-2.5 emission factor" };
constexpr SummaryKey kERTP { "ERTP", "Error reading file at TSP emission rate" };
constexpr SummaryKey kER10 { "ER10", "Error reading file at PM-10 emission rate" };
constexpr SummaryKey kER25 { "ER25", "Error reading file at PM-2.5 emission rate" };
constexpr SummaryKey kTETP { "TETP", "Error reading file at total TSP emissions" };
constexpr SummaryKey kTE10 { "TE10", "Error reading file at total PM-10 emissions" };
constexpr SummaryKey kTE25 { "TE25", "Error reading file at total PM-2.5 emissions" };
constexpr SummaryKey kFlen { "flen", "Error reading file at fireline length" };
constexpr SummaryKey kRate { "rate", "Error reading file at fire spread rate" };
constexpr SummaryKey kHeat { "Heat", "Error reading file at heat content of fuel" };
constexpr SummaryKey kRest { "Rest", "Error reading file at fire residence time" };
constexpr SummaryKey kWide { "Wide", "Error reading file at fireline width" };
constexpr SummaryKey kNplm { "Nplm", "Error reading file at number of effective plumes" };
constexpr SummaryKey kHrel { "Hrel", "Error reading file at heat release rate" };
constexpr SummaryKey kPfac { "Pfac", "Error reading file at wind persistence factor" };
constexpr SummaryKey kRise { "rise", "Error reading file at plume rise fraction" };

class SummaryReader {
public:
    explicit SummaryReader(std::string_view text)
        : lines_(text)
    {
    }

    // The value of the next line, which must carry `key`; on a mismatch the key's message
    // is kept and every later read fails too.
    bool Read(const SummaryKey& key, double& value)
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

} // namespace

EmissionReportOutcome AppendEmissionReport(
    ScenarioRecord& record, const std::filesystem::path& workFolder, std::string& text)
{
    const TextFileContent summary
        = ReadTextFile(FindFileIgnoringCase(workFolder, workfiles::kEmissionSummary));
    if (!summary.status) {
        return { false, std::string(kBTFC.message) };
    }

    const bool classicOrNew = record.CalcType == "ClassicFumis" || record.CalcType == "NewFumis";
    const bool tovak = record.CalcType == "Tovak";
    const bool broadcast = record.BurnType == "BROADCAST";
    const bool piled = record.BurnType == "PILED";

    EmissionResults r = EmissionResults::From(record);
    SummaryReader reader(summary.text);
    const auto failed = [&reader]() { return EmissionReportOutcome { false, reader.Failure() }; };

    // Total fuel consumed: kilograms per hectare shown in tons per acre, or, for a pile burn,
    // kilograms per pile shown in tons per pile.
    if (!reader.Read(kBTFC, r.BTFC)) {
        return failed();
    }
    if (piled) {
        AppendReportLine(text, " Total Fuel Consumed .............. ",
            r.BTFC / kKilogramsPerShortTon, masks::kTotalFuelConsumed, " T/pile");
    } else {
        AppendReportLine(text, " Total Fuel Consumed .............. ",
            r.BTFC * kTonsPerAcrePerKilogramPerHectare, masks::kTotalFuelConsumed, " T/A");
    }

    if (!reader.Read(kEFTP, r.EFTP)) {
        return failed();
    }
    AppendReportLine(
        text, " TSP Emission Factor .............. ", r.EFTP, masks::kEmissionFactorTSP, " g/kg");
    if (!reader.Read(kEF10, r.EF10)) {
        return failed();
    }
    AppendReportLine(
        text, " PM-10 Emission Factor ............ ", r.EF10, masks::kEmissionFactor, " g/kg");
    if (!reader.Read(kEF25, r.EF25)) {
        return failed();
    }
    AppendReportLine(
        text, " PM-2.5 Emission Factor ........... ", r.EF25, masks::kEmissionFactor, " g/kg");

    const std::string_view rateUnit = broadcast ? " g/s/m" : " g/s/pile";
    const bool showRates = broadcast || piled;
    if (!reader.Read(kERTP, r.ERTP)) {
        return failed();
    }
    if (showRates) {
        AppendReportLine(
            text, " TSP Emission Rate ................ ", r.ERTP, masks::kEmissionRate, rateUnit);
    }
    if (!reader.Read(kER10, r.ER10)) {
        return failed();
    }
    if (showRates) {
        AppendReportLine(
            text, " PM-10 Emission Rate .............. ", r.ER10, masks::kEmissionRate, rateUnit);
    }
    if (!reader.Read(kER25, r.ER25)) {
        return failed();
    }
    if (showRates) {
        AppendReportLine(text, " PM-2.5 Emission Rate ............. ", r.ER25,
            masks::kEmissionRatePM25, rateUnit);
    }

    if (!reader.Read(kTETP, r.TETP)) {
        return failed();
    }
    AppendReportLine(
        text, " TSP Total Emissions .............. ", r.TETP, masks::kTotalEmissions, " T");
    if (!reader.Read(kTE10, r.TE10)) {
        return failed();
    }
    AppendReportLine(
        text, " PM-10 Total Emissions ............ ", r.TE10, masks::kTotalEmissions, " T");
    if (!reader.Read(kTE25, r.TE25)) {
        return failed();
    }
    AppendReportLine(
        text, " PM-2.5 Total Emissions ........... ", r.TE25, masks::kTotalEmissions, " T");

    if (!reader.Read(kFlen, r.flen)) {
        return failed();
    }
    AppendReportLine(
        text, " Fireline Length .................. ", r.flen, masks::kFirelineLength, " m");

    if (broadcast) {
        if (!reader.Read(kRate, r.rate)) {
            return failed();
        }
        AppendReportLine(
            text, " Fire Rate of Spread .............. ", r.rate, masks::kSpreadRate, " m/s");
    }

    constexpr std::string_view kWidthLabel = " Fireline Width ................... ";
    constexpr std::string_view kPlumesLabel = " Number of Plumes ................. ";
    if (classicOrNew) {
        if (!reader.Read(kHeat, r.Heat)) {
            return failed();
        }
        AppendReportLine(
            text, " Heat Content of Fuel ............. ", r.Heat, masks::kHeatContent, " Btu/lb");
        if (broadcast) {
            if (!reader.Read(kRest, r.Rest) || !reader.Read(kWide, r.Wide)) {
                return failed();
            }
            AppendReportLine(text, kWidthLabel, r.Wide, masks::kFirelineWidth, " m");
            if (!reader.Read(kNplm, r.Nplm)) {
                return failed();
            }
            AppendReportLine(text, kPlumesLabel, r.Nplm, masks::kNumberOfPlumes, "");
        }
    } else if (tovak) {
        // The production engine gives no residence time, width or plume count: the residence
        // time follows from the fuel model's group, and the plumes are as wide as the fire
        // front moves in that time.
        if (Occurs(record.FuelModel, record.ResidenceGroup120)) {
            r.Rest = 120;
        } else if (Occurs(record.FuelModel, record.ResidenceGroup480)) {
            r.Rest = 480;
        } else if (Occurs(record.FuelModel, record.ResidenceGroup960)) {
            r.Rest = 960;
        }
        r.Wide = r.Rest * r.rate;
        // A fire that does not spread (a burn area too small for the engine's single
        // precision) has no plume width to divide by: a plume count of NaN is no result.
        if (!(r.Wide > 0.0)) {
            return { false,
                "The production model gives no fire spread for this burn, so its plumes cannot "
                "be counted: check the burn area and the ignition schedule" };
        }
        r.Nplm = r.flen / r.Wide;
        AppendReportLine(text, kWidthLabel, r.Wide, masks::kFirelineWidth, " m");
        AppendReportLine(text, kPlumesLabel, r.Nplm, masks::kNumberOfPlumes, "");
    }

    if (!reader.Read(kHrel, r.Hrel)) {
        return failed();
    }
    if (tovak) {
        // The production engine gives the heat release of the whole fire; the report and the
        // rewritten summary carry it per plume.
        r.Hrel = r.Hrel / r.Nplm;
    }
    AppendReportLine(
        text, " Heat Release Rate ................ ", r.Hrel, masks::kHeatRelease, " cal/s");
    if (!reader.Read(kPfac, r.Pfac)) {
        return failed();
    }
    AppendReportLine(
        text, " Wind Persistence Factor .......... ", r.Pfac, masks::kPersistenceFactor, "");
    if (!reader.Read(kRise, r.rise)) {
        return failed();
    }
    AppendReportLine(
        text, " Portion of smoke which rises ..... ", r.rise, masks::kRiseFraction, " %");
    text.append(kLineEnd);

    r.StoreInto(record);
    return {};
}

} // namespace fumis
