#pragma once
#include <memory>

#include "HouseRepresentation/HouseArticle.h"
#include "engine/GameObject.h"
#include "engine/Tappable.h"

namespace Korvani::HouseBuilding {

class HBManager;

// On every article of the house in house building mode: its record, and the controller that a
// tap on it reaches (the move menu offers "Move" and "Delete").
class HBHouseArticleBehaviour
    : public Engine::ComponentOf<HBHouseArticleBehaviour, Engine::Tappable> {
  public:
    std::shared_ptr<HouseRepresentation::HouseArticle> houseArticle;
    Engine::Ref<HBManager> HBMan;

    void OnTap(const Engine::RaycastHit& hit) override;
};

}  // namespace Korvani::HouseBuilding
