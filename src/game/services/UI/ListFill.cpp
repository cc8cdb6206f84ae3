/*
 * Fits a container's children to a list by reusing existing entries, cloning the first for the
 * rest and destroying the surplus.
 */
#include "UI/ListFill.h"

#include <stdexcept>

#include "engine/ui/Button.h"

namespace Korvani::UI {

std::vector<Engine::GameObject*> ListFill::Entries(const Engine::GameObject& container) {
    std::vector<Engine::GameObject*> entries;
    for (const auto& child : container.Children()) {
        // Destroyed children can still be listed in the container, so they are skipped.
        if (!child->IsDestroyed())
            entries.push_back(child.get());
    }
    return entries;
}

void ListFill::Fill(Engine::GameObject& container, int count, const FillEntry& fill) {
    std::vector<Engine::GameObject*> entries = Entries(container);
    if (count > 0 && entries.empty())
        throw std::logic_error("the list \"" + container.name + "\" has no entry to clone");
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* entry = nullptr;
        if (static_cast<std::size_t>(i) < entries.size()) {
            entry = entries[static_cast<std::size_t>(i)];
            // A reused entry drops its old handlers before fill can add new ones.
            if (auto* button = entry->GetComponent<Engine::Button>())
                button->RemoveAllClickHandlers();
        } else {
            // The first entry has already been filled by now, so fill must overwrite whatever
            // differs between entries.
            entry = &Engine::Instantiate(*entries.front(), &container);
        }
        entry->SetActive(true);
        fill(*entry, i);
    }
    // Five entries and a count of 3 destroy entries 3 and 4; a zero or negative count destroys
    // them all, leaving nothing to clone next time.
    for (std::size_t i = static_cast<std::size_t>(count < 0 ? 0 : count); i < entries.size(); ++i)
        Engine::Destroy(entries[i]);
}

}  // namespace Korvani::UI
