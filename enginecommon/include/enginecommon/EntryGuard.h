#pragma once

// The boundary of an engine's C entry: the caller is a C program that cannot take an exception,
// so whatever the engine throws ends the call with the entry's documented failure code.

#include <utility>

namespace enginecommon {

// The result of body(), or failureCode when body throws anything at all.
template <typename Code, typename Body>
Code ReturnCodeCatchingAll(Code failureCode, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return failureCode;
    }
}

} // namespace enginecommon
