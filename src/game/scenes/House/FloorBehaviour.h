#pragma once
#include "engine/GameObject.h"
#include "engine/Tappable.h"

namespace Korvani::House {

class HouseManager;

// Marks a floor piece of the house: a tap on it walks the player to the point tapped, while the
// house lets the floor be tapped (not during a use of the furniture).
class FloorBehaviour : public Engine::ComponentOf<FloorBehaviour, Engine::Tappable> {
  public:
    Engine::Ref<HouseManager> houseManager;

    void OnTap(const Engine::RaycastHit& hit) override;
};

}  // namespace Korvani::House
