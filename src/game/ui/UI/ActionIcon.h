#pragma once

#include "UI/UIWindowOf.h"
#include "engine/ui/Image.h"

namespace Korvani::UI {

// The icon of a waiting action in the action list.
class ActionIcon : public UIWindowOf<ActionIcon, UIWindow::Panel> {
  public:
    Engine::Ref<Engine::Image> actionImg;

    static constexpr auto TemplateFields() { return std::tuple{&ActionIcon::actionImg}; }
};

}  // namespace Korvani::UI
