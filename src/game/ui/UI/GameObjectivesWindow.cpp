#include "UI/GameObjectivesWindow.h"

#include "UI/GridFit.h"

namespace Korvani::UI {

void GameObjectivesWindow::Update() {
    GridFit::FitGoals(*this);
}

}  // namespace Korvani::UI
