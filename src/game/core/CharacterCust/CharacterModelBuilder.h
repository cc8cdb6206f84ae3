#pragma once
#include <memory>

#include "CharacterCust/CharacterKit.h"
#include "engine/GameObject.h"

namespace Korvani::CharacterCust {

// Makes a figure from a model of the kit: one object named after the model with a MeshRenderer
// (the bare body, then every item of every slot, each shown or hidden as the model arrives), the
// Rig scaled to the body's proportions, an Animator, a FigureAnimator, a BoxCollider around the
// body for picking, and one ItemSelector per supported category.
class CharacterModelBuilder {
  public:
    // A detached object, a template to Instantiate from. The kit must have been checked by
    // CharacterKitLoader (references are not checked again).
    static std::unique_ptr<Engine::GameObject> Build(const CharacterKit& kit,
                                                     const CharacterModelDef& model);
};

}  // namespace Korvani::CharacterCust
