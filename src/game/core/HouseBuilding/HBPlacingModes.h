#pragma once
#include <array>
#include <cstddef>
#include <optional>

namespace Korvani::HouseBuilding {

// What the pointer does in house building mode: nothing, moving a new article's copy, or moving
// an article of the house.
enum class PlacingMode { noMode, placing, moving };

// What changes the placing mode: the buttons of the placing and move menus, the "Move" answer of
// an article's window, and opening a menu.
enum class PlacingEvent {
    StartPlacing,   // "Try" in the shop
    LeavePlacing,   // "Back" in the placing menu
    ChooseMove,     // "Move" in an article's window
    ConfirmMove,    // "Confirm" in the move menu
    CancelMove,     // "Cancel" in the move menu, or leaving it
    OpenMoveMenu,   // "Move furniture"
    OpenFloorMenu,  // "Floors"
};

// The placing modes and their transitions, as data: an event that the table does not list from
// the current mode changes nothing (its button is not offered there).
class HBPlacingModes {
  public:
    struct Mode {
        PlacingMode mode;
        const char* name;         // as the game names it
        bool pointerMovesObject;  // a held pointer over the floor moves the copy or article
    };
    struct Transition {
        PlacingMode from;
        PlacingEvent event;
        PlacingMode to;
    };

    static constexpr std::array<Mode, 3> kModes{{
        {PlacingMode::noMode, "noMode", false},
        {PlacingMode::placing, "placing", true},
        {PlacingMode::moving, "moving", true},
    }};
    static_assert(kModes.size() == static_cast<std::size_t>(PlacingMode::moving) + 1,
                  "one row per placing mode, in enum order");

    static constexpr std::array<Transition, 8> kTransitions{{
        {PlacingMode::noMode, PlacingEvent::StartPlacing, PlacingMode::placing},
        {PlacingMode::placing, PlacingEvent::LeavePlacing, PlacingMode::noMode},
        {PlacingMode::noMode, PlacingEvent::ChooseMove, PlacingMode::moving},
        {PlacingMode::moving, PlacingEvent::ConfirmMove, PlacingMode::noMode},
        {PlacingMode::moving, PlacingEvent::CancelMove, PlacingMode::noMode},
        // leaving the move menu cancels whether or not an article is being moved
        {PlacingMode::noMode, PlacingEvent::CancelMove, PlacingMode::noMode},
        {PlacingMode::noMode, PlacingEvent::OpenMoveMenu, PlacingMode::noMode},
        {PlacingMode::noMode, PlacingEvent::OpenFloorMenu, PlacingMode::noMode},
    }};

    // The mode after `event` in mode `from`, or nothing when the table has no such row.
    static constexpr std::optional<PlacingMode> Next(PlacingMode from, PlacingEvent event) {
        for (const Transition& t : kTransitions) {
            if (t.from == from && t.event == event)
                return t.to;
        }
        return std::nullopt;
    }
    static constexpr const Mode& Of(PlacingMode mode) {
        return kModes[static_cast<std::size_t>(mode)];
    }
};

}  // namespace Korvani::HouseBuilding
