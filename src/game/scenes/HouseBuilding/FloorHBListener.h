#pragma once
#include "engine/GameObject.h"
#include "engine/Tappable.h"

namespace Korvani::HouseBuilding {

class HBManager;

// Marks a floor piece in house building mode: the pointer places and moves furniture over the
// pieces that carry it, and a tap on one opens the floor materials while the floor menu lets it.
// What a tap is, the engine's tap rule decides (a short press and release off the interface).
class FloorHBListener : public Engine::ComponentOf<FloorHBListener, Engine::Tappable> {
  public:
    Engine::Ref<HBManager> HBMan;

    void OnTap(const Engine::RaycastHit& hit) override;
};

}  // namespace Korvani::HouseBuilding
