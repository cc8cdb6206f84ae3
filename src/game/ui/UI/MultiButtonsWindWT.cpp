/*
 * Refits the window to its entries through ListFit::FitList on each Update call.
 */
#include "UI/MultiButtonsWindWT.h"

#include "UI/ListFit.h"

namespace Korvani::UI {

void MultiButtonsWindWT::Update() {
    ListFit::FitList(*this);
}

}  // namespace Korvani::UI
