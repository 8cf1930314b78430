#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ratekit {

// Numbers of the engine's text files: an optional sign, digits with an optional decimal point,
// and an optional exponent (E or D, optional sign, digits). The whole text must be the number;
// it converts directly to the nearest float. Values beyond the float range are not numbers.
std::optional<float> parseSingle(std::string_view text);

// An optional sign and digits only, within the 32-bit range.
std::optional<int32_t> parseInteger(std::string_view text);

} // namespace ratekit
