#pragma once
#include "engine/Math.h"

namespace Engine {

class GameObject;
class Input;
class Scene;
class Tappable;
class UISystem;

// When a press and release of the primary pointer is a tap on the world: the release comes less
// than 10 screen pixels from its press (more is a pan of the camera), the interface took
// neither, and the release is not over the interface. The tap goes along the main camera's ray
// through the release point to the nearest enabled box collider it meets, and from there to a
// Tappable (see Tappable).
class TapRule {
  public:
    static constexpr float kMaxMovePixels = 10;
    static constexpr float kRayLength = 1000;  // across the whole town

    // Run by the runtime once a frame, after the interface has processed the pointer.
    static void Apply(const Scene& scene, const Input& input, const UISystem& ui);

  private:
    static bool IsTap(const Scene& scene, const Input& input, const UISystem& ui);
    static Tappable* ReceiverOf(GameObject& hitObject);
};

}  // namespace Engine
