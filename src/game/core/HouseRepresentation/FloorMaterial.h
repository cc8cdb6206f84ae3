#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/MeshRenderer.h"

namespace Korvani::HouseRepresentation {

// A floor material: its name is its id in decimal ("13"); the look is a pattern in two colours.
struct FloorMaterial {
    std::string name;
    std::string label;  // what the player reads ("Oak planks")
    Engine::Pattern pattern = Engine::Pattern::Flat;
    Engine::Color color = Engine::Color::White();
    Engine::Color color2 = Engine::Color::Black();
};

}  // namespace Korvani::HouseRepresentation
