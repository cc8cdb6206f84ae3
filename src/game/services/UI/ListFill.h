#pragma once
#include <functional>
#include <vector>

#include "engine/GameObject.h"

namespace Korvani::UI {

// Fills a list container the way the game's lists are filled: entry i is the container's child i,
// or a clone of its first child when there are fewer; entries beyond the list are destroyed; an
// empty list destroys the first entry too (a window with its title and close button only). A
// clone never carries the click handlers added at run time to the entry it was cloned from, and a
// reused entry has its handlers cleared, so the caller adds each entry's handler afresh. Every
// entry it keeps is shown (a list that scrolls hides some afterwards).
//
// The menu hub's stand-in for the window kit's coming UI::ContainerFill, with the same rule.
class ListFill {
  public:
    using FillEntry = std::function<void(Engine::GameObject& entry, int index)>;

    // Makes `container` hold `count` entries and runs `fill` on each, in order. Throws
    // std::logic_error when entries are wanted and the container has none to clone.
    static void Fill(Engine::GameObject& container, int count, const FillEntry& fill);
    // The container's entries that are not being destroyed, shown or not, in order.
    static std::vector<Engine::GameObject*> Entries(const Engine::GameObject& container);
};

}  // namespace Korvani::UI
