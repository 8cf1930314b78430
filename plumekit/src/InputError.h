#pragma once

#include <stdexcept>
#include <string>

namespace plumekit {

// A work file or argument the component cannot use. The message is written for the user, in
// plain words, into the report file of the call.
class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

} // namespace plumekit
