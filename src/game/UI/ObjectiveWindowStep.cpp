/*
 * Fills the hook that runs when a goal is attained with a function that opens an "Ok" window on
 * the active scene's canvas. Install has to run before a goal is reached, or that goal is recorded
 * without a window. By the time Show runs, the goal and its reward are already booked, so an
 * exception from it does not undo them.
 */
#include "UI/ObjectiveWindowStep.h"

#include <array>
#include <stdexcept>

#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "UI/SceneCanvas.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"

namespace Korvani::UI {

namespace {
constexpr std::array<const char*, 4> kControllerNames{"House Manager", "City Mgr",
                                                      "House Building Manager", "CharacterCustMgr"};

Engine::GameObject* FindController(const Engine::Scene& scene) {
    // The first name in the list that the scene has decides the controller.
    for (const char* name : kControllerNames) {
        if (Engine::GameObject* controller = scene.Find(name))
            return controller;
    }
    return nullptr;
}
}  // namespace

void ObjectiveWindowStep::Install() {
    General::GeneralUtils::onObjectiveAttained = &Show;
}

std::string ObjectiveWindowStep::Text(int indexObjective) {
    const auto& goals = General::GameParams::gameParams->gameObjectives;
    // The catalogue must be published by now, which GameObjectiveIsAttained checks before it calls
    // the hook. An index out of range makes at() throw.
    const auto& goal = goals.at(static_cast<std::size_t>(indexObjective));
    return "Objective achieved : " + goal->getText() + ". Reward : $" +
           std::to_string(goal->reward);
}

void ObjectiveWindowStep::Show(int indexObjective) {
    Engine::Scene* scene = Engine::Runtime::Instance().scenes.Active();
    if (scene == nullptr)
        throw std::logic_error("goal window: no active scene");
    Engine::GameObject* controller = FindController(*scene);
    if (controller == nullptr) {
        throw std::logic_error("goal window: scene \"" + scene->Name() + "\" has no controller");
    }
    Engine::GameObject* canvas = scene->Find("Canvas");
    UIWindowsManager* factory = SceneCanvas::FindWindowsManager(*scene, controller);
    if (canvas == nullptr || factory == nullptr) {
        throw std::logic_error("goal window: scene \"" + scene->Name() +
                               "\" has no canvas or window factory");
    }
    // The callback is empty because the reward has already been added.
    factory->CreateOkStyleWindow(
        *canvas, Text(indexObjective), "Ok", [] {}, true);
}

}  // namespace Korvani::UI
