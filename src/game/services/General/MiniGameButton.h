#pragma once
#include <string>

#include "engine/Component.h"

namespace Korvani::General {

// One button of the mini-game's bar: the colour and the shape it stands for ("blue" and
// "square"...), set when the game starts.
class MiniGameButton : public Engine::ComponentOf<MiniGameButton> {
  public:
    std::string color;
    std::string shape;
};

}  // namespace Korvani::General
