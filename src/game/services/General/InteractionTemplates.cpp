/*
 * Builds the detached objects that mark where the player stands for a kiss or a beating, and turns
 * such an object into a world position and rotation. Kiss and Beat differ only in the name and
 * distance they hand to Make, and Place reads the first child, the one Make creates. No state is
 * kept between calls: each Kiss or Beat builds a new template.
 */
#include "General/InteractionTemplates.h"

#include <stdexcept>
#include <string>

namespace Korvani::General {

namespace {
// Distances from the townsperson to the player, in front of the townsperson.
constexpr float kKissDistance = 0.42f;
constexpr float kBeatDistance = 0.78f;
}  // namespace

std::shared_ptr<const Engine::GameObject> InteractionTemplates::Kiss() {
    return Make("KissTemplate", kKissDistance);
}

std::shared_ptr<const Engine::GameObject> InteractionTemplates::Beat() {
    return Make("BeatTemplate", kBeatDistance);
}

std::shared_ptr<const Engine::GameObject> InteractionTemplates::Make(const char* name,
                                                                     float distance) {
    std::unique_ptr<Engine::GameObject> root = Engine::GameObject::CreateDetached(name);
    Engine::GameObject& spot = root->CreateChild("PlayerSpot");
    spot.transform.localPosition = {0, 0, distance};
    spot.transform.localRotation = Engine::Quat::Yaw(180);  // turned back towards the townsperson
    return std::shared_ptr<const Engine::GameObject>(std::move(root));
}

InteractionTemplates::Placement InteractionTemplates::Place(
    const Engine::GameObject& placementTemplate, Engine::Vec3 position, Engine::Quat rotation) {
    if (placementTemplate.ChildCount() == 0) {
        throw std::logic_error("the placement template \"" + placementTemplate.name +
                               "\" has no spot");
    }
    const Engine::Transform& spot = placementTemplate.Child(0).transform;
    // Scaling comes before rotating, so the root's scale stretches the offset along the template's
    // own axes. With a root scale of 1 and no rotation, the kiss spot lands 0.42 beyond position
    // along z.
    const Engine::Vec3 scaled =
        Engine::Scale(placementTemplate.transform.localScale, spot.localPosition);
    return {position + rotation.Rotate(scaled), rotation * spot.localRotation};
}

}  // namespace Korvani::General
