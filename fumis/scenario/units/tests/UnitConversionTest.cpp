// The unit lists' conversions, as the input windows show them: each value in general decimal
// form, so the digits the user sees are checked, not a tolerance.

#include "scenario/units/DuffUnits.h"
#include "scenario/units/UnitLists.h"

#include "scenario/TextFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace fumis {
namespace {

using Converter = std::function<std::optional<double>(double, std::string_view, std::string_view)>;

struct Case {
    const char* quantity;
    Converter convert;
    double value;
    const char* from;
    const char* to;
    const char* shown; // the general decimal form the window shows, or "" for no conversion
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.quantity << ' ' << c.value << ' ' << c.from << " -> " << c.to;
}

class UnitConversion : public testing::TestWithParam<Case> { };

TEST_P(UnitConversion, ShowsTheConvertedValue)
{
    const Case& c = GetParam();
    const std::optional<double> converted = c.convert(c.value, c.from, c.to);
    if (std::string_view(c.shown).empty()) {
        EXPECT_FALSE(converted.has_value());
        return;
    }
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(FormatGeneral(*converted), c.shown);
}

const Converter loading = ConvertLoading;
const Converter duration = ConvertDuration;
const Converter intensity = ConvertIntensity;
const Converter area = ConvertArea;
const Converter volume = ConvertPileVolume;
const Converter duff = ConvertDuff;
const Converter wind = ConvertWindSpeed;
const Converter height = ConvertMixingHeight;
const Converter distance = ConvertDistance;

INSTANTIATE_TEST_SUITE_P(BurnLists, UnitConversion,
    testing::Values(Case { "loading", loading, 2.75, "T/A", "kg/ha", "6164.55091806976" },
        Case { "loading", loading, 6164.55091806976, "kg/ha", "T/A", "2.75" },
        Case { "loading", loading, 21.78, "T/A", "lb/sq ft", "1" },
        Case { "loading", loading, 1, "lb/sq ft", "T/A", "21.78" },
        Case { "loading", loading, 1, "lb/sq ft", "kg/ha", "48823.2432711125" },
        Case { "loading", loading, 48823.2432711125, "kg/ha", "lb/sq ft", "1" },
        Case { "loading", loading, 2.75, "T/A", "T/A", "2.75" },
        Case { "duration", duration, 4, "Hr", "Sec", "14400" },
        Case { "duration", duration, 4, "Hr", "Min", "240" },
        Case { "duration", duration, 90, "Min", "Hr", "1.5" },
        Case { "duration", duration, 2, "Min", "Sec", "120" },
        Case { "duration", duration, 14400, "Sec", "Hr", "4" },
        Case { "duration", duration, 90, "Sec", "Min", "1.5" },
        Case { "intensity", intensity, 200, "Btu/ft/s", "kW/m", "692.441" },
        Case { "intensity", intensity, 692.441, "kW/m", "Btu/ft/s", "200" },
        Case { "area", area, 20, "Acres", "Hectares", "8.09372533943061" },
        Case { "area", area, 1, "Hectares", "Acres", "2.47105" },
        Case { "volume", volume, 1500, "Cu feet", "Cu yards", "55.5555555555556" },
        Case { "volume", volume, 35.31465, "Cu feet", "Cu meters", "1" },
        Case { "volume", volume, 2, "Cu yards", "Cu feet", "54" },
        Case { "volume", volume, 1.30795, "Cu yards", "Cu meters", "1" },
        Case { "volume", volume, 1, "Cu meters", "Cu feet", "35.31465" },
        Case { "volume", volume, 1, "Cu meters", "Cu yards", "1.30795" },
        Case { "duff", duff, 1.83, "in", "mm", "46.482" },
        Case { "duff", duff, 46.482, "mm", "in", "1.83" },
        Case { "duff", duff, 2, "in", "lb/sq ft", "1" },
        Case { "duff", duff, 1, "lb/sq ft", "in", "2" },
        Case { "duff", duff, 1, "lb/sq ft", "T/A", "21.78" },
        Case { "duff", duff, 21.78, "T/A", "lb/sq ft", "1" },
        Case { "duff", duff, 2, "in", "T/A", "21.78" },
        Case { "duff", duff, 21.78, "T/A", "in", "2" },
        Case { "duff", duff, 25.4, "mm", "lb/sq ft", "0.5" },
        Case { "duff", duff, 0.5, "lb/sq ft", "mm", "25.4" },
        Case { "duff", duff, 50.8, "mm", "T/A", "21.78" },
        Case { "duff", duff, 21.78, "T/A", "mm", "50.8" },
        Case { "duff", duff, 1, "lb/sq ft", "kg/ha", "48823.2432711125" },
        Case { "duff", duff, 48823.2432711125, "kg/ha", "lb/sq ft", "1" },
        Case { "duff", duff, 2, "in", "kg/ha", "48823.2432711125" },
        Case { "duff", duff, 48823.2432711125, "kg/ha", "in", "2" },
        Case { "duff", duff, 25.4, "mm", "kg/ha", "24411.6216355562" },
        Case { "duff", duff, 24411.6216355562, "kg/ha", "mm", "25.4" },
        Case { "duff", duff, 2.75, "T/A", "kg/ha", "6164.55091806976" },
        Case { "duff", duff, 6164.55091806976, "kg/ha", "T/A", "2.75" }));

INSTANTIATE_TEST_SUITE_P(WindSpeed, UnitConversion,
    testing::Values(Case { "wind", wind, 1, "mi/hr", "knots", "0.868975825092546" },
        Case { "wind", wind, 10, "mi/hr", "knots", "8.68975825092546" },
        Case { "wind", wind, 1, "mi/hr", "km/hr", "1.609344" },
        Case { "wind", wind, 2.23694, "mi/hr", "m/s", "1" },
        Case { "wind", wind, 1, "m/s", "mi/hr", "2.23694" },
        Case { "wind", wind, 1, "m/s", "km/hr", "3.6" },
        Case { "wind", wind, 1, "m/s", "knots", "1.94384" },
        Case { "wind", wind, 1.609344, "km/hr", "mi/hr", "1" },
        Case { "wind", wind, 3.6, "km/hr", "m/s", "1" },
        Case { "wind", wind, 1.852, "km/hr", "knots", "1" },
        Case { "wind", wind, 1, "knots", "mi/hr", "1.15078" },
        Case { "wind", wind, 1.94384, "knots", "m/s", "1" },
        Case { "wind", wind, 1, "knots", "km/hr", "1.852" },
        Case { "wind", wind, 7.5, "knots", "knots", "7.5" },
        Case { "wind", wind, 0, "mi/hr", "m/s", "0" }, Case { "wind", wind, 1, "mph", "m/s", "" },
        Case { "wind", wind, 1, "", "m/s", "" }, Case { "wind", wind, 1, "m/s", "MI/HR", "" }));

INSTANTIATE_TEST_SUITE_P(MixingHeight, UnitConversion,
    testing::Values(Case { "height", height, 1500, "m", "ft", "4921.245" },
        Case { "height", height, 4921.245, "ft", "m", "1500" },
        Case { "height", height, 1500, "m", "m", "1500" },
        Case { "height", height, 1500, "km", "ft", "" }));

INSTANTIATE_TEST_SUITE_P(Distance, UnitConversion,
    testing::Values(Case { "distance", distance, 5, "mi", "km", "8.06451612903226" },
        Case { "distance", distance, 8.06451612903226, "km", "mi", "5" },
        Case { "distance", distance, 0, "km", "mi", "0" },
        Case { "distance", distance, 5, "mi", "mi", "5" },
        Case { "distance", distance, 5, "", "km", "" }));

// Every pair of units of a list converts there and back to the value it started from.
TEST(UnitConversionRoundTrip, EveryPairReturnsToItsValue)
{
    const std::pair<Converter, std::vector<std::string_view>> lists[] = {
        { loading, { kLoadingUnits.begin(), kLoadingUnits.end() } },
        { duration, { kDurationUnits.begin(), kDurationUnits.end() } },
        { intensity, { kIntensityUnits.begin(), kIntensityUnits.end() } },
        { area, { kAreaUnits.begin(), kAreaUnits.end() } },
        { volume, { kPileVolumeUnits.begin(), kPileVolumeUnits.end() } },
        { duff, { kDuffUnits.begin(), kDuffUnits.end() } },
        { wind, { kWindSpeedUnits.begin(), kWindSpeedUnits.end() } },
        { height, { kMixingHeightUnits.begin(), kMixingHeightUnits.end() } },
        { distance, { kDistanceUnits.begin(), kDistanceUnits.end() } },
    };
    for (const auto& [convert, units] : lists) {
        for (const std::string_view from : units) {
            for (const std::string_view to : units) {
                const std::optional<double> there = convert(1.0, from, to);
                ASSERT_TRUE(there.has_value()) << from << " -> " << to;
                const std::optional<double> back = convert(*there, to, from);
                ASSERT_TRUE(back.has_value()) << to << " -> " << from;
                EXPECT_EQ(FormatGeneral(*back), "1") << from << " -> " << to << " and back";
            }
        }
    }
}

TEST(UnitConversionRefusal, AUnitOfAnotherListIsNotConverted)
{
    EXPECT_FALSE(ConvertLoading(1, "Acres", "T/A"));
    EXPECT_FALSE(ConvertLoading(1, "T/A", "in"));
    EXPECT_FALSE(ConvertDuration(1, "", "Hr"));
    EXPECT_FALSE(ConvertIntensity(1, "kW/m", "W/m"));
    // The area list of a broadcast burn holds no volume and that of a pile burn no area.
    EXPECT_FALSE(ConvertAreaOrVolume(1, "Cu feet", "Acres", false));
    EXPECT_FALSE(ConvertAreaOrVolume(1, "Acres", "Cu feet", true));
    EXPECT_TRUE(ConvertAreaOrVolume(1, "Cu feet", "Cu yards", true));
    EXPECT_FALSE(ConvertDuff(1, "cm", "in"));
}

} // namespace
} // namespace fumis
