#include "UI/MultiButtonsWindWT.h"

#include "UI/GridFit.h"

namespace Korvani::UI {

void MultiButtonsWindWT::Update() {
    GridFit::FitList(*this);
}

}  // namespace Korvani::UI
