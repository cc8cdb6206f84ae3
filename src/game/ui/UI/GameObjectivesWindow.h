#pragma once

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"

namespace Korvani::UI {

// The modal list of goals. The container holds one row template with four children:
// text, progression, reward and checkmark.
class GameObjectivesWindow : public UIWindowOf<GameObjectivesWindow, UIWindow::Modal> {
  public:
    Engine::ObjectRef container;  // the rows

    static constexpr auto TemplateFields() { return std::tuple{&GameObjectivesWindow::container}; }
    // Sizes the container and the panel to the entries the caller put in it.
    void Update() override;
};

}  // namespace Korvani::UI
