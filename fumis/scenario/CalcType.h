#pragma once

// The calculation type: the record and the scenario files keep it as its text
// ("ClassicFumis", "NewFumis", "Tovak"); the code asks for it as this enum, read from the text
// by the one function below, so that no comparison spells a type's text again.

#include <array>
#include <string_view>

namespace fumis {

enum class CalcType {
    Classic, // "ClassicFumis": the classic emission method
    New, // "NewFumis": the new method, by fuel size class
    Tovak, // "Tovak": the new method and the production model
    Unknown, // any other text: a run refuses it
};

inline constexpr std::array<std::string_view, 3> kCalcTypeTexts
    = { "ClassicFumis", "NewFumis", "Tovak" };

// The type a text names (exactly as the files spell it).
constexpr CalcType CalcTypeOf(std::string_view text)
{
    for (std::size_t i = 0; i < kCalcTypeTexts.size(); ++i) {
        if (text == kCalcTypeTexts[i]) {
            return static_cast<CalcType>(i);
        }
    }
    return CalcType::Unknown;
}

} // namespace fumis
