#pragma once

#include "UI/UIWindowOf.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A modal text with only a close button.
class InformationWindow : public UIWindowOf<InformationWindow, UIWindow::Modal> {
  public:
    Engine::Ref<Engine::Label> text;

    static constexpr auto TemplateFields() { return std::tuple{&InformationWindow::text}; }
};

}  // namespace Korvani::UI
