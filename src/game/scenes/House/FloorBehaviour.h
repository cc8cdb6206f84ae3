#pragma once
#include "engine/GameObject.h"

namespace Korvani::House {

// Marks a floor piece of the house: a tap that reaches it moves the player there.
class FloorBehaviour : public Engine::ComponentOf<FloorBehaviour> {};

}  // namespace Korvani::House
