#include "scenario/ScenarioRecord.h"

namespace fumis {

void SetScenarioDefaults(ScenarioRecord& r)
{
    r.CalcType = "ClassicFumis";
    r.CompareToTSP = kFalse;
    r.CompareToPM10 = kFalse;
    r.CompareToPM25 = kTrue;
    r.CompareToLocal = kFalse;
    r.LocalStdPollutant = kPollutantPm25;
    r.LocalStdValue = 100.0f;

    r.BurnName = "New Burn";
    r.BurnMonth = "12";
    r.BurnDay = "31";
    r.BurnYear = "2000";
    r.BurnDate = r.BurnMonth + "/" + r.BurnDay + "/" + r.BurnYear;
    r.BurnType = "BROADCAST";
    r.NumPiles = 10;
    r.BurnArea = 20;
    r.AreaUnits = "Acres";
    r.Duration = 4.0;
    r.DurationUnits = "Hr";

    r.FuelType = "BRUSH";
    r.Loading = 2.75;
    r.LoadingUnits = "T/A";
    r.Intensity = 200;
    r.IntensityUnits = "Btu/ft/s";

    r.FuelModel = "C";
    for (auto [loading, units] : { std::pair { &r.FineLoading, &r.FineLoadingUnits },
             std::pair { &r.SmallLoading, &r.SmallLoadingUnits },
             std::pair { &r.LargeLoading, &r.LargeLoadingUnits },
             std::pair { &r.VeryLargeLoading, &r.VeryLargeLoadingUnits },
             std::pair { &r.ExtraLargeLoading, &r.ExtraLargeLoadingUnits },
             std::pair { &r.StumpLoading, &r.StumpLoadingUnits } }) {
        *loading = 2.75;
        *units = "T/A";
    }
    r.DuffDepth = 1.83;
    r.DuffDepthUnits = "in";

    r.Region = "Western Washington";
    r.Ownership = "National Forest Systems";
    r.Latitude = 45.78;
    r.Longitude = 122.5;
    r.HarvestMonth = 5;
    r.HarvestYear = 1999;
    r.SnowOffMonth = 3;
    r.Species = "Douglas Fir";
    r.MoistureMethod = "Adjusted KALDR";
    r.Slope = 20.0;
    r.Moisture10 = 20.0;
    r.Moisture1000 = 35.0;
    r.DaysSinceRain = 15;

    r.IgnitionHour = "09";
    r.IgnitionMinute = "23";
    r.IgnitionPeriodCount = 0;

    r.WindSpeed[1] = 1;
    r.WindSpeed[2] = 10;
    r.WindSpeed[3] = 1;
    r.WindSpeedUnits = "mi/hr";
    r.WindDirection[1] = 1;
    r.WindDirection[2] = 16;
    r.StabilityType = "Dispersion Day";
    r.Stability[1] = 2;
    r.Stability[2] = 5;
    r.MixingHeight = 1500;
    // Assigned as a count and a letter: GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug
    // 105329) when a one-letter literal is assigned to a std::string.
    r.MixingHeightUnits.assign(1, 'm');
    r.MetLimitation = 0;

    r.ReceptorCount = 0;

    r.PrevDurationUnits = r.DurationUnits;
    r.PrevAreaUnits = r.AreaUnits;
    r.PrevBurnType = r.BurnType;
    r.PrevLoadingUnits = r.LoadingUnits;
    r.PrevFineLoadingUnits = r.FineLoadingUnits;
    r.PrevSmallLoadingUnits = r.SmallLoadingUnits;
    r.PrevLargeLoadingUnits = r.LargeLoadingUnits;
    r.PrevVeryLargeLoadingUnits = r.VeryLargeLoadingUnits;
    r.PrevExtraLargeLoadingUnits = r.ExtraLargeLoadingUnits;
    r.PrevStumpLoadingUnits = r.StumpLoadingUnits;
    r.PrevDuffDepthUnits = r.DuffDepthUnits;
    r.PrevIntensityUnits = r.IntensityUnits;
    r.PrevWindSpeedUnits = r.WindSpeedUnits;
    r.PrevMixingHeightUnits = r.MixingHeightUnits;
    r.SelectedIgnitionPeriod = -1;
    r.DefaultIgnitionDuration = 30.0;
    r.DefaultIgnitionWait = 10.0;
    r.DefaultIgnitionPercent = 100.0;
    r.DefaultReceptorName = "Rec #1";
    r.DefaultReceptorDistance = 5.0;
    r.DefaultReceptorDistanceUnits = "mi";
    r.DefaultReceptorDirection = 1;
    r.SelectedReceptorIndex = "-1";

    r.FuelModelCodes = "ABCDEFGHIJKLNOPQRSTU";
    r.ResidenceGroup120 = "ACLNS";
    r.ResidenceGroup480 = "BDFOQT";
    r.ResidenceGroup960 = "EGHIJKPRU";

    r.InputFileName.clear();
}

void FillConstantTables(ScenarioRecord& r)
{
    r.DaysInMonth = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    r.MonthAbbrev
        = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
    r.CompassPoints = { "N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW",
        "W", "WNW", "NW", "NNW" };
    r.StabilityClasses = { "A", "B", "C", "D", "E", "F" };
    r.DispersionDayClasses = { "Excellent", "Good", "Fair", "Poor" };
    r.MetLimitationOptions = { "Only Valid Combinations", "Use All Prescribed Met" };
}

void PrepareRecordAtStartup(ScenarioRecord& r)
{
    r.LoadFailed = kFalse;
    FillConstantTables(r);
    r.ScenarioOpen = kFalse;
    for (Flag* flag : { &r.GetInputLoaded, &r.ClassicFormLoaded, &r.NewFormLoaded, &r.MetFormLoaded,
             &r.RecFormLoaded, &r.TovakContFormLoaded, &r.TovakInputFormLoaded, &r.OutputFormLoaded,
             &r.ViewFormLoaded }) {
        *flag = kFalse;
    }
    SetScenarioDefaults(r);
    r.HelpContextId = help::kMainWindow;
}

} // namespace fumis
