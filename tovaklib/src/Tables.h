#pragma once

#include <optional>
#include <string_view>

namespace tovaklib {

enum class Pollutant { pm25, pm10, pm, co, co2, ch4 };

// Column of a region code in the site tables, or nothing for a code the tables do not know.
std::optional<int> RegionIndex(std::string_view region);
// Row of an ownership code (' ', 'F', 'S', 'P') in the site tables, or nothing.
std::optional<int> OwnershipIndex(char ownership);
// Emission factor group 1 to 8 of a species letter ('B' depends on the region), or nothing.
std::optional<int> SpeciesGroup(char species, std::string_view region);

// Quadratic mean diameter (inches) of size class 4 or 5; 0 for an unknown code or class.
float qmdtab(std::string_view region, char ownership, int sizeClass);
// Reference loading of the 1 to 3 inch class, tons per acre; 0 for an unknown code.
float hudtab(std::string_view region, char ownership);
// Duff loading per inch of depth, tons per acre per inch, by the region's first letter.
float dentab(std::string_view region);
// Emission factor, pounds per ton, of a phase ('f' flaming, 's' smoldering); 0 when unknown.
float emftab(char species, std::string_view region, char phase, Pollutant pollutant);

} // namespace tovaklib
