#pragma once
#include <functional>
#include <vector>

#include "engine/GameObject.h"

namespace Korvani::UI {

// Fills a list container the way every list of the game is filled: entry i is the container's
// existing child i, or a clone of its first child when there are fewer; entries beyond the list
// are destroyed. A clone never carries the click handlers added at run time to the entry it was
// cloned from (Instantiate copies only what the template defines), so a caller adds each entry's
// handler afresh; reused entries have theirs cleared first unless asked to keep them.
//
//     ContainerFill::Fill(*window.container, labels.size(), [&](GameObject& entry, int i) {
//         auto* button = entry.GetComponent<Engine::Button>();
//         button->GetLabel()->text = labels[i];
//         button->AddClickHandler(...);
//     });
class ContainerFill {
  public:
    enum class ReusedHandlers { Clear, Keep };
    // An empty list destroys the first entry too (the list windows' rule: a window with its
    // title and close button only), or hides it so that a later fill can clone it again.
    enum class WhenEmpty { DestroyFirst, HideFirst };
    struct Options {
        ReusedHandlers reused = ReusedHandlers::Clear;
        WhenEmpty empty = WhenEmpty::DestroyFirst;
    };
    using FillEntry = std::function<void(Engine::GameObject& entry, int index)>;

    // Makes `container` hold `count` active entries and runs `fill` on each, in order. Throws
    // std::logic_error when entries are wanted and the container has none to clone.
    static void Fill(Engine::GameObject& container, int count, const FillEntry& fill,
                     Options options);
    static void Fill(Engine::GameObject& container, int count, const FillEntry& fill) {
        Fill(container, count, fill, Options{});
    }
    // The container's entries that are not being destroyed, in order.
    static std::vector<Engine::GameObject*> Entries(const Engine::GameObject& container);

  private:
    static void ClearHandlers(Engine::GameObject& entry);
    static void RemoveSurplus(std::vector<Engine::GameObject*>& entries, int count,
                              WhenEmpty empty);
};

}  // namespace Korvani::UI
