#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Korvani::UI {
class UIWindowsManager;
class FundamentalLevelsUI;
}  // namespace Korvani::UI

namespace Korvani::General {

class AdditionalAspectsMgr;
struct FundamentalLevels;

// The six needs of the house and city scenes: every real second of running game time each loses
// decreaseFactor; when one reaches zero the scene's deathAction starts the illness, at most once
// per scene.
class FundamentalLevelsMgr : public Engine::ComponentOf<FundamentalLevelsMgr> {
  public:
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::Ref<AdditionalAspectsMgr> additionalAspectsMgr;
    std::function<void()> deathAction;
    Engine::Ref<UI::FundamentalLevelsUI> FLUI;
    float decreaseFactor = 0.069f;

    // Creates the needs bars under canvasGO, shows the current values, keeps deathAction and
    // starts draining.
    void Initialize(std::function<void()> deathAction, Engine::GameObject& canvasGO);
    // Each bar shows its need divided by 100.
    void UpdateUI();
    // The bars follow the needs every frame: a need raised by a meal, a talk or the cinema shows
    // at once, not at the next drain.
    void Update() override { UpdateUI(); }
    // Whether the needs may still drain (false once the illness has started).
    bool CanDrain() const { return canDrain_; }

    // One drain of every need; true when one of them is now empty (0 or less).
    static bool Drain(FundamentalLevels& levels, float amount);

  private:
    Engine::Routine UpdateLevels();
    bool canDrain_ = true;
};

}  // namespace Korvani::General
