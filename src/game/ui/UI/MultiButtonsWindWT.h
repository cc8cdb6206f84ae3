#pragma once

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A modal list of buttons under a title. The container starts with one template entry:
// the caller relabels it for the first entry and clones it for each further one.
class MultiButtonsWindWT : public UIWindowOf<MultiButtonsWindWT, UIWindow::Modal> {
  public:
    Engine::Ref<Engine::Label> text;  // the title
    Engine::ObjectRef container;      // holds the entries

    static constexpr auto TemplateFields() {
        return std::tuple{&MultiButtonsWindWT::text, &MultiButtonsWindWT::container};
    }
    // Sizes the container and the panel to the entries the caller put in it.
    void Update() override;
};

}  // namespace Korvani::UI
