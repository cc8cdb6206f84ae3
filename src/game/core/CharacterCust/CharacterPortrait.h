#pragma once
#include "engine/GameObject.h"
#include "engine/PictureLibrary.h"

namespace Korvani::CharacterCust {

// A head-and-shoulders picture of a figure, for windows that show who is who.
class CharacterPortrait {
  public:
    // The figure's shown parts of the chest, arms' tops, neck and head, posed at rest and moved
    // into the figure's own space (pictures have no bones).
    static Engine::Picture Make(const Engine::GameObject& figure, Engine::Color background);
};

}  // namespace Korvani::CharacterCust
