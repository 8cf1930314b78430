#include "ui/MixingHeightUnits.h"

namespace fumis::ui {

namespace {
constexpr double kFeetPerMetre = 3.28083;

bool Known(std::string_view unit)
{
    return unit == "m" || unit == "ft";
}
} // namespace

std::optional<double> ConvertMixingHeight(
    double height, std::string_view fromUnit, std::string_view toUnit)
{
    if (!Known(fromUnit) || !Known(toUnit)) {
        return std::nullopt;
    }
    if (fromUnit == toUnit) {
        return height;
    }
    return fromUnit == "m" ? height * kFeetPerMetre : height / kFeetPerMetre;
}

} // namespace fumis::ui
