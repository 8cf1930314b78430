#include "MetNames.h"

#include <array>

namespace plumekit {

std::string CompassPointName(int point)
{
    static const std::array<const char*, kCompassPointCount> names = { "N", "NNE", "NE", "ENE", "E",
        "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW" };
    if (point < 1 || point > kCompassPointCount)
        return "?";
    return names[static_cast<size_t>(point - 1)];
}

std::string PgClassName(PgClass pgClass)
{
    return std::string(1, static_cast<char>('A' + static_cast<int>(pgClass)));
}

std::string DispersionDayName(int category)
{
    switch (category) {
    case 2:
        return "Excellent";
    case 3:
        return "Good";
    case 4:
        return "Fair";
    case 5:
        return "Poor";
    default:
        return "?";
    }
}

PgClass DispersionDayPgClass(int category)
{
    return static_cast<PgClass>(category - 1);
}

} // namespace plumekit
