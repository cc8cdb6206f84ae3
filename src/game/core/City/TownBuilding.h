#pragma once
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Korvani::City {

// One building of the town: its object's name ("BurgerEmpire", "playerHouse", "NPCHouse 7",
// "Building 3"), where it stands (the middle of its lot, world x and z), its heading (its front,
// the model's +z, faces the road it stands beside) and its model: a template with the building's
// meshes, a box collider over its lot and, for a building with a use, a sign.
struct TownBuilding {
    std::string name;
    Engine::Vec2 position;
    float yaw = 0;
    std::shared_ptr<const Engine::GameObject> model;
};

}  // namespace Korvani::City
