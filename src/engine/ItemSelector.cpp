/*
 * Shows and hides a figure's items by switching the visible flag on runs of MeshRenderer parts,
 * with no other record of the choice. ItemParts finds a slot's run afresh on each call; its
 * callers turn empty slots away first, so those need no renderer.
 */
#include "engine/ItemSelector.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace Engine {

namespace {
// The parts of the slot's item, checked against the renderer.
std::vector<MeshPart>::iterator ItemParts(const ItemSelector& selector, const ItemSlot& slot,
                                          MeshRenderer*& mesh) {
    mesh = selector.gameObject().GetComponent<MeshRenderer>();
    if (mesh == nullptr)
        throw std::out_of_range("item selector without a MeshRenderer");
    // Signs are tested first, since a negative number would become a huge size_t in the sum.
    if (slot.firstPart < 0 || slot.partCount < 1 ||
        static_cast<std::size_t>(slot.firstPart) + static_cast<std::size_t>(slot.partCount) >
            mesh->parts.size()) {
        throw std::out_of_range("item \"" + slot.item + "\" names parts the figure does not have");
    }
    return mesh->parts.begin() + slot.firstPart;
}
}  // namespace

const std::vector<ItemSlot>* ItemSelector::FindList(const std::string& name) const {
    return name == listName ? &slots : nullptr;
}

bool ItemSelector::IsShown(std::size_t slot) const {
    const ItemSlot& s = slots.at(slot);
    if (s.IsEmpty())
        return false;
    MeshRenderer* mesh = nullptr;
    // The first part speaks for the whole item, because SetShown writes the same flag to the full
    // run.
    return ItemParts(*this, s, mesh)->visible;
}

void ItemSelector::SetShown(std::size_t slot, bool shown) {
    const ItemSlot& s = slots.at(slot);
    if (s.IsEmpty())
        return;
    MeshRenderer* mesh = nullptr;
    auto first = ItemParts(*this, s, mesh);
    for (auto it = first; it != first + s.partCount; ++it)
        it->visible = shown;
}

void ItemSelector::ShowOnly(int slot) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot that throws stops the loop, with the earlier slots already switched.
        SetShown(i, static_cast<int>(i) == slot);
    }
}

}  // namespace Engine
