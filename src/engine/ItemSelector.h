#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {

// One slot of a selector: an item, which is a run of parts of the figure's MeshRenderer, or
// nothing (an empty slot stands for wearing nothing of that kind).
struct ItemSlot {
    std::string item;  // the item's id; empty for an empty slot
    int firstPart = 0;
    int partCount = 0;

    bool IsEmpty() const { return item.empty(); }
};

// A character model's choice of one kind of item (hair styles, shirts, watches...): an ordered
// list of slots under a list name. The choice is the state of the items themselves: an item is
// worn while its parts are shown. Sits on the figure's object, beside its MeshRenderer.
class ItemSelector : public ComponentOf<ItemSelector> {
  public:
    std::string kind;      // what the selector chooses, e.g. "HairSelector"
    std::string listName;  // the name its slot list goes by, e.g. "Hairstyles"
    std::vector<ItemSlot> slots;

    // The slots when the selector holds a list of that name, else null.
    const std::vector<ItemSlot>* FindList(const std::string& name) const;

    // Whether slot i holds an item that is shown. Empty slots are never shown.
    // std::out_of_range for a slot past the list or parts the MeshRenderer does not have.
    bool IsShown(std::size_t slot) const;
    // Shows or hides the item of slot i; empty slots are left alone.
    void SetShown(std::size_t slot, bool shown);
    // Shows slot `slot` and hides every other item; a slot outside the list hides them all.
    void ShowOnly(int slot);
};

}  // namespace Engine
