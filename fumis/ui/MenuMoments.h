#pragma once

// The enabled state of the main window's menus at each moment of a session, as one table: a
// moment sets the groups it names and leaves the others as they are. New, Open, Quit and the
// Help items are always enabled.

#include <array>
#include <cstdint>

namespace fumis::ui {

enum class MenuMoment : std::uint8_t {
    StartUp,
    FileNew,
    FileOpened, // File/Open read the scenario
    RunFinished, // the report is shown
    FileClose,
    ModifyInput, // Modify/Info, Modify/FUMISInput, Modify/Met
    ModifyReceptorsOrViewOutput,
};

enum class MenuState : std::uint8_t { Keep, On, Off };

// The groups of menu items that change together.
struct MenuStates {
    MenuState file = MenuState::Keep;
    MenuState close = MenuState::Keep;
    MenuState save = MenuState::Keep; // Save, SaveAs and their four items
    MenuState pageSetup = MenuState::Keep;
    MenuState print = MenuState::Keep;
    MenuState edit = MenuState::Keep;
    MenuState modify = MenuState::Keep;
    MenuState view = MenuState::Keep;
    MenuState help = MenuState::Keep;
};

struct MenuMomentRow {
    MenuMoment moment;
    MenuStates states;
};

namespace menu_states {
inline constexpr MenuState keep = MenuState::Keep;
inline constexpr MenuState on = MenuState::On;
inline constexpr MenuState off = MenuState::Off;
} // namespace menu_states

// Columns: File, Close, Save, PageSetup, Print, Edit, Modify, View, Help.
inline constexpr std::array<MenuMomentRow, 7> kMenuMoments = [] {
    using namespace menu_states;
    return std::array<MenuMomentRow, 7> { {
        { MenuMoment::StartUp, { on, off, off, off, off, off, off, off, on } },
        { MenuMoment::FileNew, { keep, on, keep, keep, keep, off, keep, keep, keep } },
        // An opened scenario can be closed like a new one: Close is enabled too.
        { MenuMoment::FileOpened, { keep, on, on, keep, keep, keep, on, on, keep } },
        { MenuMoment::RunFinished, { keep, keep, on, off, on, on, on, on, keep } },
        { MenuMoment::FileClose, { on, off, off, off, off, off, off, off, on } },
        { MenuMoment::ModifyInput, { keep, keep, keep, keep, keep, off, keep, keep, keep } },
        { MenuMoment::ModifyReceptorsOrViewOutput,
            { keep, keep, keep, keep, keep, on, keep, keep, keep } },
    } };
}();

constexpr MenuStates MenuStatesAt(MenuMoment moment)
{
    for (const MenuMomentRow& row : kMenuMoments) {
        if (row.moment == moment) {
            return row.states;
        }
    }
    return {};
}

} // namespace fumis::ui
