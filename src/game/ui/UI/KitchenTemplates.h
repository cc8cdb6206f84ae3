#pragma once
#include <memory>

#include "engine/GameObject.h"

namespace Korvani::UI {

// The templates of the kitchen's two panels (FridgePanel, StovePanel), which the house scene
// makes once and shows when the player has walked to a fridge or a stove. Each has one slot or
// ingredient row for the house to copy.
class KitchenTemplates {
  public:
    using Template = std::shared_ptr<const Engine::GameObject>;

    static Template FridgeTemplate();
    static Template StoveTemplate();
};

}  // namespace Korvani::UI
