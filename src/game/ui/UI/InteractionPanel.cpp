#include "UI/InteractionPanel.h"

#include "UI/GridFit.h"

namespace Korvani::UI {

InteractionPanel::InteractionPanel(const InteractionPanel& other)
    : Engine::ComponentOf<InteractionPanel, UIWindow>(other),
      closeButton(other.closeButton),
      title(other.title),
      stars(other.stars),
      friendLevel(other.friendLevel),
      romanceLevel(other.romanceLevel),
      buttonsContainer(other.buttonsContainer),
      switchType(other.switchType),
      positiveStars(other.positiveStars),
      negativeStars(other.negativeStars) {}

void InteractionPanel::RemapRefs(const Engine::RefMap& map) {
    map.Remap(closeButton);
    map.Remap(title);
    map.Remap(stars);
    map.Remap(friendLevel);
    map.Remap(romanceLevel);
    map.Remap(buttonsContainer);
    map.Remap(switchType);
}

void InteractionPanel::Initialize() {
    OnClick(closeButton.Get(), this, &InteractionPanel::PressClose);
}

void InteractionPanel::PressClose() {
    Close();
}

void InteractionPanel::Update() {
    GridFit::FitInteraction(*this);
}

}  // namespace Korvani::UI
