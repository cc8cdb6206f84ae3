#pragma once
#include <string>
#include <vector>

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// The modal panel of a townsperson: name, stars, friendship and romance bars, the
// interaction buttons and the view switch.
class InteractionPanel : public UIWindowOf<InteractionPanel, UIWindow::Modal> {
  public:
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Image> stars;
    Engine::Ref<Engine::ProgressBar> friendLevel;
    Engine::Ref<Engine::ProgressBar> romanceLevel;
    Engine::ObjectRef buttonsContainer;      // its first child is the button template
    Engine::Ref<Engine::Button> switchType;  // first child a text, second an image
    std::vector<std::string> positiveStars;  // picture ids for 0 to 5 stars
    std::vector<std::string> negativeStars;  // picture ids for -1 to -5 stars

    static constexpr auto TemplateFields() {
        return std::tuple{&InteractionPanel::title,
                          &InteractionPanel::stars,
                          &InteractionPanel::friendLevel,
                          &InteractionPanel::romanceLevel,
                          &InteractionPanel::buttonsContainer,
                          &InteractionPanel::switchType,
                          &InteractionPanel::positiveStars,
                          &InteractionPanel::negativeStars};
    }
    // Sizes the panel to the interaction buttons the caller put in it.
    void Update() override;
};

}  // namespace Korvani::UI
