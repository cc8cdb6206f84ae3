#pragma once
#include "engine/Scene.h"

namespace Korvani::CharacterCust {

// Builds the "CharacterCust" scene: the studio with its podium and camera, the canvas with the
// two panels and the window factory, and the controller on the object "CharacterCustMgr".
void BuildCharacterCustScene(Engine::Scene& scene);

}  // namespace Korvani::CharacterCust
