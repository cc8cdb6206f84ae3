#pragma once
#include "engine/GameObject.h"
#include "engine/Tappable.h"

namespace Korvani::City {

class CityMgr;

// Marks a building of the town: a tap on it goes to the city (ClickedOnBuilding). The engine's
// tap rule already leaves out a press that moved 10 pixels or more (a pan of the camera) and one
// released over the interface; the city decides whether buildings can be tapped now.
class BuildingBehaviour : public Engine::ComponentOf<BuildingBehaviour, Engine::Tappable> {
  public:
    Engine::Ref<CityMgr> cityMgr;

    void OnTap(const Engine::RaycastHit& hit) override;
};

}  // namespace Korvani::City
