#pragma once
#include "engine/Component.h"
#include "engine/Physics.h"

namespace Engine {

// A component that taps on the world reach: a tap whose ray first meets a box collider goes to
// the first enabled Tappable on the collider's object, or else on its nearest ancestor that has
// one. The runtime decides what a tap is (TapRule), once for every scene.
class Tappable : public Component {
  public:
    virtual void OnTap(const RaycastHit& hit) = 0;
};

}  // namespace Engine
