#include "UI/ObjectiveWindowStep.h"

#include <stdexcept>

#include "General/GeneralUtils.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"

namespace Korvani::UI {

void ObjectiveWindowStep::ShowObjectiveAchieved(int indexObjective) {
    UIWindowsManager* factory = UIWindowsMan.Get();
    Engine::GameObject* canvas = canvasGO.Get();
    if (factory == nullptr || canvas == nullptr) {
        throw std::logic_error("goal window: the controller \"" + gameObject().name +
                               "\" has no canvas or window factory");
    }
    if (Engine::Runtime* runtime = GetRuntime())
        runtime->Sound().Play(Engine::Sounds::kGoal);
    factory->CreateOkStyleWindow(
        *canvas, General::GeneralUtils::ObjectiveAchievedText(indexObjective), "Ok", [] {}, true);
}

void ObjectiveWindowStep::RemapRefs(const Engine::RefMap& map) {
    map.Remap(UIWindowsMan);
    map.Remap(canvasGO);
}

}  // namespace Korvani::UI
