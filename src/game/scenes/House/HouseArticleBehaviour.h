#pragma once
#include <memory>

#include "HouseRepresentation/HouseArticle.h"
#include "engine/GameObject.h"
#include "engine/Tappable.h"

namespace Korvani::House {

class HouseManager;

// On every article of the house: its record, and the controller that a tap on it reaches.
class HouseArticleBehaviour : public Engine::ComponentOf<HouseArticleBehaviour, Engine::Tappable> {
  public:
    std::shared_ptr<HouseRepresentation::HouseArticle> houseArticle;
    Engine::Ref<HouseManager> houseManager;

    // A tap on the article: the house offers what it can do.
    void OnTap(const Engine::RaycastHit& hit) override;
};

}  // namespace Korvani::House
