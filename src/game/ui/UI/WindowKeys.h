#pragma once
#include "engine/Component.h"

namespace Engine {
class Button;
class Scene;
}  // namespace Engine

namespace Korvani::UI {

class UIWindow;

// The keyboard of a desktop, on the canvas of every scene: Escape presses the close button of the
// topmost window and Enter its main button (UIWindow::DefaultButton), exactly as a click would,
// press sound included. A window without such a button (the privacy question has no close
// button) keeps the key; the windows under it never get it.
class WindowKeys : public Engine::ComponentOf<WindowKeys> {
  public:
    void Update() override;

    // The topmost open modal window of the scene, or null.
    static UIWindow* Topmost(const Engine::Scene& scene);

  private:
    void Press(Engine::Button* button);
};

}  // namespace Korvani::UI
