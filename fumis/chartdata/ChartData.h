#pragma once

// What the charts show, as plain numbers read from the files a run left behind: the production
// table, the dispersion reports' tables and the hourly table, with the burn's name and date.
// Nothing here draws or recomputes the model; the drawing library takes these series as they
// are. No Qt.

#include <optional>
#include <string>
#include <vector>

namespace fumis::charts {

// One row of the production table: minutes since the first ignition, the whole burn's heat
// release and particulate emission rates.
struct ProductionPoint {
    double minutesSinceIgnition = 0.0;
    double heatRelease_btu_s = 0.0;
    double pm25_g_s = 0.0;
    double pm10_g_s = 0.0;
    double tsp_g_s = 0.0; // the table's "PM" column: all particulate matter
};

// An ignition period as minutes since the first ignition.
struct IgnitionSpan {
    double startMinute = 0.0;
    double endMinute = 0.0;
};

struct ProductionCurve {
    std::vector<ProductionPoint> points;
    std::vector<IgnitionSpan> ignitionPeriods;
    int firstIgnitionClockMinute = 0; // minutes after midnight of the first ignition
    int rowsTooWide = 0; // rows whose numbers overflowed their columns (asterisks), left out
};

// A receptor's worst value (24-hour concentration or visual range) at its distance.
struct ReceptorValue {
    std::string name;
    double distance_mi = 0.0;
    std::string fireDirection; // compass point of the fire as seen from the receptor
    std::optional<double> value; // none when no weather combination reached it
    bool exceeds = false; // above the standard (concentrations only)
    std::string aqiCategory; // air quality index category (PM-2.5 only, when given)
};

struct AxisPoint {
    double distance_mi = 0.0;
    double value = 0.0;
};

enum class Pollutant { TSP, PM10, PM25 };

// The worst 24-hour average of one pollutant along the plume axis and at the receptors,
// against the standard it was compared with.
struct ConcentrationProfile {
    Pollutant pollutant = Pollutant::PM25;
    double standard_ug_m3 = 0.0;
    bool localStandard = false;
    std::vector<AxisPoint> plumeAxis;
    std::vector<ReceptorValue> receptors;
};

// The lowest momentary visual range (km) along the plume axis and at each receptor, and the
// clear-air range.
struct VisibilityProfile {
    double clearAirRange_km = 0.0;
    std::vector<AxisPoint> plumeAxis; // empty when the table has no axis rows
    std::vector<ReceptorValue> receptors;
};

// One receptor's worst 1-hour concentration in each clock hour of the burn.
struct HourlySeries {
    std::string receptor;
    std::vector<double> hourStartMinutes; // minutes after midnight of the first hour's day
    std::vector<double> concentration_ug_m3;
};

struct HourlyConcentrations {
    std::vector<HourlySeries> receptors;
};

// An air quality index category: concentrations above the previous category's upper bound up to
// this one's belong to it; the last category has no upper bound.
struct AqiCategory {
    std::string name;
    std::optional<double> upperBound_ug_m3;
};

struct ChartSet {
    std::string burnName;
    std::string burnDate; // as the user entered it, month/day/year
    std::optional<ProductionCurve> production;
    std::vector<ConcentrationProfile> concentrations; // in report order: TSP, PM-10, PM-2.5, local
    std::optional<VisibilityProfile> visibility;
    std::optional<HourlyConcentrations> hourly;
    std::vector<AqiCategory> aqiCategories; // empty when the program has no breakpoints file
    std::vector<std::string> problems; // files that were expected but could not be read
};

enum class ChartKind { Production, Concentration, Visibility, Hourly };

// The charts the set has data for, in the order the chart window shows them.
std::vector<ChartKind> AvailableCharts(const ChartSet& charts);

// "production", "concentration", "visibility", "hourly": the suffix of a chart's file names.
std::string ChartFileSuffix(ChartKind kind);

// "PM-2.5", "PM-10", "TSP".
std::string PollutantName(Pollutant pollutant);

// The concentration profile a single concentration chart shows: PM-2.5 (fixed standard) first,
// then a local standard, then PM-10, then TSP; null when there is none.
const ConcentrationProfile* PreferredConcentration(const ChartSet& charts);

} // namespace fumis::charts
