#pragma once

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"

namespace Korvani::UI {

// The modal list of a townsperson's three conditions. The container holds one row
// template with three children: text, progression and tick.
class RomanceObjectivesWindow : public UIWindowOf<RomanceObjectivesWindow, UIWindow::Modal> {
  public:
    Engine::ObjectRef container;  // the rows

    static constexpr auto TemplateFields() {
        return std::tuple{&RomanceObjectivesWindow::container};
    }
};

}  // namespace Korvani::UI
