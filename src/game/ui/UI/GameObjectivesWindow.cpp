#include "UI/GameObjectivesWindow.h"

#include "UI/GridFit.h"

namespace Korvani::UI {

GameObjectivesWindow::GameObjectivesWindow(const GameObjectivesWindow& other)
    : Engine::ComponentOf<GameObjectivesWindow, UIWindow>(other),
      closeButton(other.closeButton),
      container(other.container) {}

void GameObjectivesWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(closeButton);
    map.Remap(container);
}

void GameObjectivesWindow::Initialize() {
    OnClick(closeButton.Get(), this, &GameObjectivesWindow::PressClose);
}

void GameObjectivesWindow::PressClose() {
    Close();
}

void GameObjectivesWindow::Update() {
    GridFit::FitGoals(*this);
}

}  // namespace Korvani::UI
