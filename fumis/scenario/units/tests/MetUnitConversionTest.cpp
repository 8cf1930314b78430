// The unit conversions of the weather and receptor windows, shown as the windows show them.

#include "scenario/units/DistanceUnits.h"
#include "scenario/units/MixingHeightUnits.h"
#include "scenario/units/WindSpeedUnits.h"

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

class MetUnitConversion : public ::testing::TestWithParam<Case> { };

TEST_P(MetUnitConversion, ShowsTheConvertedValue)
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

const Converter kWind = ConvertWindSpeed;
const Converter kHeight = ConvertMixingHeight;
const Converter kDistance = ConvertDistance;

INSTANTIATE_TEST_SUITE_P(WindSpeed, MetUnitConversion,
    ::testing::Values(Case { "wind", kWind, 1, "mi/hr", "knots", "0.868975825092546" },
        Case { "wind", kWind, 10, "mi/hr", "knots", "8.68975825092546" },
        Case { "wind", kWind, 1, "mi/hr", "km/hr", "1.609344" },
        Case { "wind", kWind, 2.23694, "mi/hr", "m/s", "1" },
        Case { "wind", kWind, 1, "m/s", "mi/hr", "2.23694" },
        Case { "wind", kWind, 1, "m/s", "km/hr", "3.6" },
        Case { "wind", kWind, 1, "m/s", "knots", "1.94384" },
        Case { "wind", kWind, 1.609344, "km/hr", "mi/hr", "1" },
        Case { "wind", kWind, 3.6, "km/hr", "m/s", "1" },
        Case { "wind", kWind, 1.852, "km/hr", "knots", "1" },
        Case { "wind", kWind, 1, "knots", "mi/hr", "1.15078" },
        Case { "wind", kWind, 1.94384, "knots", "m/s", "1" },
        Case { "wind", kWind, 1, "knots", "km/hr", "1.852" },
        Case { "wind", kWind, 7.5, "knots", "knots", "7.5" },
        Case { "wind", kWind, 0, "mi/hr", "m/s", "0" }, Case { "wind", kWind, 1, "mph", "m/s", "" },
        Case { "wind", kWind, 1, "", "m/s", "" }, Case { "wind", kWind, 1, "m/s", "MI/HR", "" }));

INSTANTIATE_TEST_SUITE_P(MixingHeight, MetUnitConversion,
    ::testing::Values(Case { "height", kHeight, 1500, "m", "ft", "4921.245" },
        Case { "height", kHeight, 4921.245, "ft", "m", "1500" },
        Case { "height", kHeight, 1500, "m", "m", "1500" },
        Case { "height", kHeight, 1500, "km", "ft", "" }));

INSTANTIATE_TEST_SUITE_P(Distance, MetUnitConversion,
    ::testing::Values(Case { "distance", kDistance, 5, "mi", "km", "8.06451612903226" },
        Case { "distance", kDistance, 8.06451612903226, "km", "mi", "5" },
        Case { "distance", kDistance, 0, "km", "mi", "0" },
        Case { "distance", kDistance, 5, "mi", "mi", "5" },
        Case { "distance", kDistance, 5, "", "km", "" }));

} // namespace
} // namespace fumis
