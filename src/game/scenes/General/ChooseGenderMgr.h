#pragma once
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::General {

// The controller of the "Gender" scene: the first step of a new game. The label toggles between
// "Male" and "Female"; Confirm hands the choice to character creation, Back returns to the main
// menu. Nothing is written to the store here.
class ChooseGenderMgr : public Engine::ComponentOf<ChooseGenderMgr> {
  public:
    Engine::Ref<Engine::Button> leftGender;
    Engine::Ref<Engine::Button> rightGender;
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Label> gender;  // "Male" or "Female"

    // Wires the four buttons.
    void Start() override;

    // Builds the "Gender" scene with the label reading "Male".
    static void BuildScene(Engine::Scene& scene);

  private:
    void ToggleGender();
    void Confirm();
    void Back();
};

}  // namespace Korvani::General
