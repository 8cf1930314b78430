#pragma once

#include "ratekit.h"

#include <cstdint>
#include <exception>

namespace ratekit {

// Ends a call of the engine with one of the published result codes of ratekit.h.
class EngineFailure : public std::exception {
public:
    explicit EngineFailure(RatekitResult code)
        : code_(code)
    {
    }
    [[nodiscard]] RatekitResult code() const { return code_; }
    [[nodiscard]] const char* what() const noexcept override
    {
        return "emission-rate engine failure";
    }

private:
    RatekitResult code_;
};

} // namespace ratekit
