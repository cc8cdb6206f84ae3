#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// A box in its object's local space that ray casts can hit.
class BoxCollider : public ComponentOf<BoxCollider> {
  public:
    Vec3 center;
    Vec3 size{1, 1, 1};
};

}  // namespace Engine
