#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Korvani::City {

// A tree, bench, parked car ... placed in the town: a shared template at a place and heading.
struct TownDecoration {
    std::shared_ptr<const Engine::GameObject> model;
    Engine::Vec2 position;
    float yaw = 0;
    float scale = 1;
};

}  // namespace Korvani::City
