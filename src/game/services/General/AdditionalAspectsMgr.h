#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {
class UIWindowsManager;
}

namespace Korvani::General {

// The clock and money display of the house and city scenes: one game minute per real second,
// the date text ("Monday 09:00") and the money text ("$-120"). While timeFrozen is set, game time
// stands still for every timed routine of the scene.
class AdditionalAspectsMgr : public Engine::ComponentOf<AdditionalAspectsMgr> {
  public:
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;
    bool timeFrozen = false;

    // Starts the clock and money routines (the texts go under canvasGO).
    void Initialize();

    Engine::Ref<Engine::Label> dateText;
    Engine::Ref<Engine::Label> moneyText;

    // Whether the scene's time stands still now; for waits that count only running seconds
    // (Engine::WaitUnfrozenSeconds). A clock that is gone counts as running.
    std::function<bool()> FrozenTest() const;

    static std::string DateText();
    static std::string MoneyText();

  private:
    Engine::Routine ManageAdditionalAspects();
    Engine::Routine UpdateMoney();
};

}  // namespace Korvani::General
