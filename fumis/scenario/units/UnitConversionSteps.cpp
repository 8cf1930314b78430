#include "scenario/units/UnitConversionSteps.h"

#include <algorithm>
#include <utility>

namespace fumis {

bool IsOneOf(std::string_view unit, std::span<const std::string_view> units)
{
    return std::find(units.begin(), units.end(), unit) != units.end();
}

std::vector<UnitRoute> RoutesBothWays(std::span<const UnitRoute> routes)
{
    std::vector<UnitRoute> both(routes.begin(), routes.end());
    for (const UnitRoute& route : routes) {
        UnitRoute reverse { route.to, route.from, {} };
        for (auto step = route.steps.rbegin(); step != route.steps.rend(); ++step) {
            const Operation inverse
                = step->operation == Operation::Multiply ? Operation::Divide : Operation::Multiply;
            reverse.steps.push_back({ inverse, step->factor });
        }
        both.push_back(std::move(reverse));
    }
    return both;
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
