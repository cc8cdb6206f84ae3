/*
 * Resizes itself through ListFit::FitInteraction at each Update, following its buttons.
 */
#include "UI/InteractionPanel.h"

#include "UI/ListFit.h"

namespace Korvani::UI {

void InteractionPanel::Update() {
    ListFit::FitInteraction(*this);
}

}  // namespace Korvani::UI
