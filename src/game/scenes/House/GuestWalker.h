#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Korvani::House {

// Walks a party guest's figure over the house's walkable surface: in from the door to where the
// guest stands about (then turned to the guest's own heading, idling), or, for the copy of a
// guest who has left the party, out to the door, where the figure goes. The walk shows in the
// figure's "Move" animation; a guest stops while a talk with him is under way. Needs an
// Engine::NavAgent on the same object.
class GuestWalker : public Engine::ComponentOf<GuestWalker> {
  public:
    // Seconds a walk out may take before the figure goes wherever it is (a door out of reach).
    static constexpr float kMaxLeavingSeconds = 20;

    // Walks to the point, then turns to `heading` (degrees about the vertical axis).
    void WalkTo(Engine::Vec2 point, float heading);
    // Walks to the door and goes.
    void Leave(Engine::Vec2 door);
    bool Arrived() const { return arrived_; }

    void Update() override;

  private:
    bool HasArrived() const;

    float heading_ = 0;
    bool leaving_ = false;
    bool arrived_ = false;
    float leavingFor_ = 0;
};

}  // namespace Korvani::House
