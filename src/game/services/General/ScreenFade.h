#pragma once
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Korvani::General {

// The full-screen fades of sleeping, working (black) and illness (red): a copy of the scene's fade
// image, fully transparent, whose opacity then rises by twice the frame's duration each frame,
// so that the screen is covered after about half a second.
class ScreenFade {
  public:
    // A copy of `fadeTemplate` (an Image) as the last child of `canvas`, in `colour` at opacity 0.
    static Engine::GameObject& Create(const Engine::GameObject& fadeTemplate,
                                      Engine::GameObject& canvas, Engine::Color colour);
    // Raises the fade's opacity each frame until it is 1; ends at once if the fade is gone.
    static Engine::Routine Run(Engine::ObjectRef fade);
};

}  // namespace Korvani::General
