#include "scenario/units/UnitConversionSteps.h"

#include <algorithm>

namespace fumis {

bool IsOneOf(std::string_view unit, std::span<const std::string_view> units)
{
    return std::find(units.begin(), units.end(), unit) != units.end();
}

std::optional<double> ConvertByRoutes(double value, std::string_view from, std::string_view to,
    std::span<const std::string_view> units, std::span<const UnitRoute> routes)
{
    if (!IsOneOf(from, units) || !IsOneOf(to, units)) {
        return std::nullopt;
    }
    if (from == to) {
        return value;
    }
    for (const UnitRoute& route : routes) {
        if (route.from == from && route.to == to) {
            for (const ConversionStep& step : route.steps) {
                value = step.operation == Operation::Multiply ? value * step.factor
                                                              : value / step.factor;
            }
            return value;
        }
    }
    return std::nullopt;
}

} // namespace fumis
