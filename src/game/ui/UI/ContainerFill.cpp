/*
 * Matches a container's entries to a wanted count by reusing, cloning and removing, and calls fill
 * on each kept entry in order. Entries is read once at the start, so the clones added later are
 * not taken for surplus.
 */
#include "UI/ContainerFill.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/Button.h"

namespace Korvani::UI {

std::vector<Engine::GameObject*> ContainerFill::Entries(const Engine::GameObject& container) {
    std::vector<Engine::GameObject*> entries;
    entries.reserve(container.ChildCount());
    for (const auto& child : container.Children()) {
        if (!child->IsDestroyed())
            entries.push_back(child.get());
    }
    return entries;
}

void ContainerFill::Fill(Engine::GameObject& container, int count, const FillEntry& fill,
                         Options options) {
    std::vector<Engine::GameObject*> entries = Entries(container);
    if (count > 0 && entries.empty())
        throw std::logic_error("ContainerFill: \"" + container.name + "\" has no entry to clone");
    const auto reused = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* entry = nullptr;
        if (i < reused) {
            entry = entries[static_cast<std::size_t>(i)];
            if (options.reused == ReusedHandlers::Clear)
                ClearHandlers(*entry);
        } else {
            // By now fill has already run on the first entry, the one being cloned.
            entry = &Engine::Instantiate(*entries.front(), &container);
        }
        // Needed after HideFirst, which leaves the first entry inactive for a later fill to reuse.
        entry->SetActive(true);
        fill(*entry, i);
    }
    RemoveSurplus(entries, count, options.empty);
}

void ContainerFill::ClearHandlers(Engine::GameObject& entry) {
    std::vector<Engine::Button*> buttons;
    entry.GetComponentsInChildren(buttons);
    for (Engine::Button* button : buttons)
        button->RemoveAllClickHandlers();
}

void ContainerFill::RemoveSurplus(std::vector<Engine::GameObject*>& entries, int count,
                                  WhenEmpty empty) {
    // With 5 entries and a count of 3, entries 3 and 4 go. A negative count is treated as 0.
    for (auto i = static_cast<std::size_t>(std::max(count, 0)); i < entries.size(); ++i) {
        // Index 0 is reached only when the list is empty; further entries are destroyed under
        // either option.
        if (i == 0 && empty == WhenEmpty::HideFirst)
            entries[i]->SetActive(false);
        else
            Engine::Destroy(entries[i]);
    }
}

}  // namespace Korvani::UI
