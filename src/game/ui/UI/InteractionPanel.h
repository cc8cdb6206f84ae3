#pragma once
#include <string>
#include <vector>

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// The modal panel of a townsperson: name, stars, friendship and romance bars, the
// interaction buttons and the view switch.
class InteractionPanel : public Engine::ComponentOf<InteractionPanel, UIWindow> {
  public:
    InteractionPanel() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    InteractionPanel(const InteractionPanel& other);

    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;  // its screen blocker
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Image> stars;
    Engine::Ref<Engine::ProgressBar> friendLevel;
    Engine::Ref<Engine::ProgressBar> romanceLevel;
    Engine::ObjectRef buttonsContainer;      // its first child is the button template
    Engine::Ref<Engine::Button> switchType;  // first child a text, second an image
    std::vector<std::string> positiveStars;  // picture ids for 0 to 5 stars
    std::vector<std::string> negativeStars;  // picture ids for -1 to -5 stars

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    Engine::Button* CloseButton() const override { return closeButton.Get(); }
    Engine::GameObject* ScreenUI() const override { return screenUI.Get(); }
    bool IsModal() const override { return true; }
    void RemapRefs(const Engine::RefMap& map) override;
    // Sizes the panel to the interaction buttons the caller put in it.
    void Update() override;

  private:
    void PressClose();
};

}  // namespace Korvani::UI
