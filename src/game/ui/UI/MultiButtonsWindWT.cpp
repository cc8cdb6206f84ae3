#include "UI/MultiButtonsWindWT.h"

#include "UI/GridFit.h"

namespace Korvani::UI {

MultiButtonsWindWT::MultiButtonsWindWT(const MultiButtonsWindWT& other)
    : Engine::ComponentOf<MultiButtonsWindWT, UIWindow>(other),
      text(other.text),
      closeButton(other.closeButton),
      container(other.container) {}

void MultiButtonsWindWT::RemapRefs(const Engine::RefMap& map) {
    map.Remap(text);
    map.Remap(closeButton);
    map.Remap(container);
}

void MultiButtonsWindWT::Initialize() {
    OnClick(closeButton.Get(), this, &MultiButtonsWindWT::PressClose);
}

void MultiButtonsWindWT::PressClose() {
    Close();
}

void MultiButtonsWindWT::Update() {
    GridFit::FitList(*this);
}

}  // namespace Korvani::UI
