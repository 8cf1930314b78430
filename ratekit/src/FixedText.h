#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ratekit {

// An engine text field of fixed length: a longer value is cut on the right, a shorter one is
// padded with blanks. Tests compare a fixed number of leading characters, case-sensitive.
template <std::size_t Length> class FixedText {
public:
    FixedText() { characters_.fill(' '); }
    explicit FixedText(std::string_view value) { assign(value); }

    void assign(std::string_view value)
    {
        characters_.fill(' ');
        value.copy(characters_.data(), Length);
    }

    [[nodiscard]] bool startsWith(std::string_view prefix) const
    {
        return prefix.size() <= Length && view().substr(0, prefix.size()) == prefix;
    }

    void set(std::size_t position, char c) { characters_.at(position) = c; }

    [[nodiscard]] std::string_view view() const { return { characters_.data(), Length }; }
    [[nodiscard]] char first() const { return characters_[0]; }

    bool operator==(const FixedText&) const = default;

private:
    std::array<char, Length> characters_ {};
};

} // namespace ratekit
