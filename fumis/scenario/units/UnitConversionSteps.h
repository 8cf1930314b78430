#pragma once

// The unit lists of the input windows convert a shown value by a fixed sequence of
// multiplications and divisions per pair of units. The sequence is applied in its own order so
// that the shown digits are those of the arithmetic the user expects (2.75 T/A is
// 6164.55091806976 kg/ha, and back to 2.75).

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fumis {

enum class Operation { Multiply, Divide };

struct ConversionStep {
    Operation operation;
    double factor;
};

struct UnitRoute {
    std::string_view from;
    std::string_view to;
    std::vector<ConversionStep> steps;
};

// The value in `to` units, or nothing when either unit is not one of `units` or no route
// joins them. The same unit on both sides gives the value unchanged.
std::optional<double> ConvertByRoutes(double value, std::string_view from, std::string_view to,
    std::span<const std::string_view> units, std::span<const UnitRoute> routes);

// Each route and its reverse: the reverse applies the inverse steps in the opposite order
// (a multiplication becomes a division and back), so a pair's two directions are written once.
std::vector<UnitRoute> RoutesBothWays(std::span<const UnitRoute> routes);

bool IsOneOf(std::string_view unit, std::span<const std::string_view> units);

} // namespace fumis
