#pragma once
#include <functional>

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Korvani::UI {

// The running action's icon with a cancel button; the element stays when pressed
// (the callback decides). Created without a callback, its owner hides the button.
class CancelableActionDetails : public Engine::ComponentOf<CancelableActionDetails, UIWindow> {
  public:
    CancelableActionDetails() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    CancelableActionDetails(const CancelableActionDetails& other);

    Engine::Ref<Engine::Image> actionImg;
    std::function<void()> cancelAction;
    Engine::Ref<Engine::Button> cancelButton;

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void PressCancel();
};

}  // namespace Korvani::UI
