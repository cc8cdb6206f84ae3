#include "UI/InteractionPanel.h"

#include "UI/GridFit.h"

namespace Korvani::UI {

void InteractionPanel::Update() {
    GridFit::FitInteraction(*this);
}

}  // namespace Korvani::UI
