#pragma once

// The failure codes of the engine libraries in plain words, naming the engine, for the message
// that ends a run.

#include <cstdint>
#include <optional>
#include <string>

namespace fumis {

// The message for a result of `calcer`, or nothing when the result is success.
std::optional<std::string> DescribeEmissionEngineResult(std::int32_t result);

// The message for a result of `tovakrun`, or nothing when the result is success.
std::optional<std::string> DescribeProductionEngineResult(std::int32_t result);

} // namespace fumis
