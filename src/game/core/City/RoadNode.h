#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Korvani::City {

// A node of the town's road network, on a scene object placed where roads meet, bend or end.
// `neighbours` are the nodes joined to this one by a road; the itinerary search follows them in
// this order, and the links are expected to go both ways.
class RoadNode : public Engine::ComponentOf<RoadNode> {
  public:
    std::vector<Engine::Ref<RoadNode>> neighbours;

    // World x and z of the node's object.
    Engine::Vec2 ToVector2() const;

    // A cloned network links its own copies.
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::City
