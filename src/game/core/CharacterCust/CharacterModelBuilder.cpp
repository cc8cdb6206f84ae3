/*
 * Builds one detached figure from a checked kit and a model. The bone scales are worked out first,
 * because they stretch the rig's pivots as well as the mesh parts. The bare body then goes into
 * the mesh, the collider is measured from it, and the parts of the worn items are appended last.
 * Every filled slot remembers its parts as an index range in that one mesh list, so the list may
 * only grow at its end while slots are being filled.
 */
#include "CharacterCust/CharacterModelBuilder.h"

#include <cmath>
#include <stdexcept>

#include "CharacterCust/CharacterCustUtils.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/FigureAnimator.h"
#include "engine/ItemSelector.h"
#include "engine/MeshRenderer.h"
#include "engine/Rig.h"

namespace Korvani::CharacterCust {

namespace {

// A search that may start only at position 0 either matches there or fails, so a prefix found
// later in the text does not count.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// How the body's proportions stretch each bone's parts (and the pivots of its children).
Engine::Vec3 BoneScale(const std::string& bone, const CharacterBodyDef& body) {
    const float b = body.build;
    const float h = body.height;
    if (bone == "hips")
        return {body.hipWidth * b, h, b};
    // The spine bridges hips and chest: shoulders 1.2 and hips 1.0 with build 1 give a width of
    // 1.1.
    if (bone == "spine")
        return {(body.shoulderWidth + body.hipWidth) * 0.5f * b, h, b};
    if (bone == "chest")
        return {body.shoulderWidth * b, h, b};
    // The head follows its own size alone, so a tall or heavy body does not distort it.
    if (bone == "head")
        return {body.headSize, body.headSize, body.headSize};
    if (StartsWith(bone, "foot"))
        return {b, h, 1};
    return {b, h, b};
}

// Turns a colour reference into a colour: empty is black, "#..." is taken literally, then come the
// body's roles and last the two maps. A map entry called "skin" therefore has no effect, since the
// body's answer comes first.
Engine::Color Resolve(const std::string& ref, const CharacterBodyDef& body,
                      const std::map<std::string, std::string>* slotColors,
                      const std::map<std::string, std::string>* itemColors) {
    if (ref.empty())
        return Engine::Color::Black();
    Engine::Color color = Engine::Color::White();
    if (ref[0] == '#') {
        Engine::TryParseHtmlColor(ref.c_str(), color);
        return color;
    }
    if (ref == "skin")
        return body.skin;
    if (ref == "eyes")
        return body.eyes;
    if (ref == "brows")
        return body.brows;
    if (ref == "lips")
        return body.lips;
    if (ref == "under")
        return body.under;
    // The slot's colours are asked before the item's: with "primary" red in the slot and blue in
    // the item, the part is red. Body parts pass null for both maps, so only literals and body
    // roles work for them.
    for (const auto* colors : {slotColors, itemColors}) {
        if (colors == nullptr)
            continue;
        auto it = colors->find(ref);
        if (it != colors->end()) {
            Engine::TryParseHtmlColor(it->second.c_str(), color);
            return color;
        }
    }
    throw std::logic_error("colour role \"" + ref + "\" has no colour");
}

// Fills the rig on construction and then converts part definitions against it. It keeps references
// to the model and the rig, so both must outlive it.
class FigureParts {
  public:
    FigureParts(const CharacterKit& kit, const CharacterModelDef& model, Engine::Rig& rig)
        : model_(model), rig_(rig) {
        scales_.reserve(kit.bones.size());
        for (const Engine::Bone& bone : kit.bones)
            scales_.push_back(BoneScale(bone.name, model.body));
        // This second loop needs all scales ready, so a bone may stand before its parent in the
        // kit's list.
        for (std::size_t i = 0; i < kit.bones.size(); ++i) {
            Engine::Bone bone = kit.bones[i];
            // A pivot lies in its parent's space and stretches with the parent, not with the bone
            // itself. A root bone has no parent and takes the height only: a pivot at y 1 moves to
            // 1.1 for a body of height 1.1.
            Engine::Vec3 parentScale = bone.parent >= 0
                                           ? scales_[static_cast<std::size_t>(bone.parent)]
                                           : Engine::Vec3{1, model.body.height, 1};
            bone.pivot = Engine::Scale(bone.pivot, parentScale);
            rig_.bones.push_back(bone);
        }
    }

    void Add(const FigurePartDef& def, const std::map<std::string, std::string>* slotColors,
             const std::map<std::string, std::string>* itemColors, bool visible,
             std::vector<Engine::MeshPart>& out) const {
        Engine::MeshPart part = def.shape;
        const int bone = rig_.Find(def.bone);
        // Scales share the kit's bone order, so the rig's index fits here too. A negative index
        // becomes a huge one in the cast, and at() throws.
        const Engine::Vec3 scale = scales_.at(static_cast<std::size_t>(bone));
        part.center = Engine::Scale(part.center, scale);
        part.size = Engine::Scale(part.size, scale);
        part.bone = bone;
        part.color = Resolve(def.color, model_.body, slotColors, itemColors);
        part.color2 = Resolve(def.color2, model_.body, slotColors, itemColors);
        part.visible = visible;
        out.push_back(part);
    }

  private:
    const CharacterModelDef& model_;
    Engine::Rig& rig_;
    std::vector<Engine::Vec3> scales_;
};

}  // namespace

std::unique_ptr<Engine::GameObject> CharacterModelBuilder::Build(const CharacterKit& kit,
                                                                 const CharacterModelDef& model) {
    auto figure = Engine::GameObject::CreateDetached(model.id);
    auto& mesh = figure->AddComponent<Engine::MeshRenderer>();
    auto& rig = figure->AddComponent<Engine::Rig>();
    figure->AddComponent<Engine::Animator>();
    figure->AddComponent<Engine::FigureAnimator>();
    auto& collider = figure->AddComponent<Engine::BoxCollider>();

    // Must come before the first Add, which looks bones up in the rig that this constructor fills.
    const FigureParts parts(kit, model, rig);
    const char* gender = model.gender == General::Gender::Female ? "female" : "male";
    for (const FigurePartDef& def : kit.bodyParts) {
        if (def.only.empty() || def.only == gender)
            parts.Add(def, nullptr, nullptr, true, mesh.parts);
    }
    // The collider wraps the bare body at rest, whatever the figure wears.
    const Engine::Bounds bounds = mesh.LocalBounds();
    collider.center = bounds.Center();
    // The centre stays put, so the padding is split between opposite sides: 0.05 each way in x and
    // z, 0.025 in y.
    collider.size = bounds.Size() + Engine::Vec3{0.1f, 0.05f, 0.1f};

    for (const CharacterModelDef::Selector& def : model.selectors) {
        const CustomizationCategory category(def.category);
        auto& selector = figure->AddComponent<Engine::ItemSelector>();
        selector.kind = CharacterCustUtils::GetCategorySelectorType(category);
        selector.listName = CharacterCustUtils::GetItemArrayVarName(category);
        for (std::size_t s = 0; s < def.slots.size(); ++s) {
            Engine::ItemSlot slot;
            if (def.slots[s]) {
                const CharacterItemDef& item = kit.items.at(def.slots[s]->item);
                slot.item = item.id;
                // Taken before the item's parts are added: with 20 parts in the mesh, an item of
                // three gets first part 20 and count 3, and the next item starts at 23.
                slot.firstPart = static_cast<int>(mesh.parts.size());
                const bool shown = static_cast<int>(s) == def.shown;
                for (const FigurePartDef& part : item.parts) {
                    parts.Add(part, &def.slots[s]->colors, &item.colors, shown, mesh.parts);
                }
                slot.partCount = static_cast<int>(item.parts.size());
            }
            // Empty slots are pushed as well, so that slot positions keep matching the model's
            // 0-based shown index.
            selector.slots.push_back(std::move(slot));
        }
    }
    return figure;
}

}  // namespace Korvani::CharacterCust
