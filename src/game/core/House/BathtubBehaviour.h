#pragma once
#include "engine/GameObject.h"

namespace Korvani::House {

// On the bathtub: where a bathing character lies (a child of the tub).
class BathtubBehaviour : public Engine::ComponentOf<BathtubBehaviour> {
  public:
    Engine::ObjectRef sitTransform;

    void RemapRefs(const Engine::RefMap& map) override { map.Remap(sitTransform); }
};

}  // namespace Korvani::House
