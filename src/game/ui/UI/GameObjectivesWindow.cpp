/*
 * Runs ListFit::FitGoals at each Update, so later goals are fitted too.
 */
#include "UI/GameObjectivesWindow.h"

#include "UI/ListFit.h"

namespace Korvani::UI {

void GameObjectivesWindow::Update() {
    ListFit::FitGoals(*this);
}

}  // namespace Korvani::UI
