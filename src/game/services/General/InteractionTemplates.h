#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Korvani::General {

// The placement templates of the kiss and the beating: a root placed at the townsperson's
// position and rotation, whose first child marks where the player stands and which way he turns.
// The house and the town hand the same ones to their InteractionMgr.
class InteractionTemplates {
  public:
    struct Placement {
        Engine::Vec3 position;
        Engine::Quat rotation;
    };

    // Close, face to face: the two lean into the kiss.
    static std::shared_ptr<const Engine::GameObject> Kiss();
    // An arm's length away, facing the townsperson.
    static std::shared_ptr<const Engine::GameObject> Beat();

    // Where the template's first child would stand in the world with the template's root at
    // (position, rotation): the root's own scale applies, its own position and rotation do not.
    // std::logic_error for a template without a child.
    static Placement Place(const Engine::GameObject& placementTemplate, Engine::Vec3 position,
                           Engine::Quat rotation);

  private:
    static std::shared_ptr<const Engine::GameObject> Make(const char* name, float distance);
};

}  // namespace Korvani::General
