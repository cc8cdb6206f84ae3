#pragma once
#include <memory>

#include "HouseRepresentation/HouseArticle.h"
#include "engine/GameObject.h"

namespace Korvani::House {

class HouseManager;

// On every article of the house: its record, and the controller that a tap on it reaches.
class HouseArticleBehaviour : public Engine::ComponentOf<HouseArticleBehaviour> {
  public:
    std::shared_ptr<HouseRepresentation::HouseArticle> houseArticle;
    Engine::Ref<HouseManager> houseManager;

    // A tap on the article (press and release within 10 pixels, not over the interface).
    void Tapped();
};

}  // namespace Korvani::House
