#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvani::UI {

// The modal list of goals. The container holds one row template with four children:
// text, progression, reward and checkmark.
class GameObjectivesWindow : public Engine::ComponentOf<GameObjectivesWindow, UIWindow> {
  public:
    GameObjectivesWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    GameObjectivesWindow(const GameObjectivesWindow& other);

    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;   // its screen blocker
    Engine::ObjectRef container;  // the rows

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    // Sizes the container and the panel to the entries the caller put in it.
    void Update() override;
    Engine::Button* CloseButton() const override { return closeButton.Get(); }
    Engine::GameObject* ScreenUI() const override { return screenUI.Get(); }
    bool IsModal() const override { return true; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void PressClose();
};

}  // namespace Korvani::UI
