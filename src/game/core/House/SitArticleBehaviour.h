#pragma once
#include "engine/GameObject.h"

namespace Korvani::House {

// On chairs, sofas and the toilet: where a seated character goes. sitTransform is a child of the
// article whose position and heading the character takes.
class SitArticleBehaviour : public Engine::ComponentOf<SitArticleBehaviour> {
  public:
    Engine::ObjectRef sitTransform;

    void RemapRefs(const Engine::RefMap& map) override { map.Remap(sitTransform); }
};

}  // namespace Korvani::House
