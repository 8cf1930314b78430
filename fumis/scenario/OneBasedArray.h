#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace fumis {

// A fixed array indexed from 1, as the scenario's ignition, receptor and weather entries are
// numbered for the user and in the scenario file. An index outside 1..N throws rather than
// touching memory that is not there.
template <typename T, std::size_t N> class OneBasedArray {
public:
    static constexpr std::size_t size() { return N; }

    T& operator[](std::size_t index) { return items_.at(checked(index)); }
    const T& operator[](std::size_t index) const { return items_.at(checked(index)); }

    bool operator==(const OneBasedArray&) const = default;

private:
    static std::size_t checked(std::size_t index)
    {
        if (index < 1 || index > N) {
            throw std::out_of_range("entry number outside 1.." + std::to_string(N));
        }
        return index - 1;
    }

    std::array<T, N> items_ {};
};

} // namespace fumis
