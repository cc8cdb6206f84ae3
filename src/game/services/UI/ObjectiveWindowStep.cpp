/*
 * Announces goals in ok-style windows and keeps a reference to each in shown_. On destruction, the
 * goals whose windows are still open go into a list shared between scenes, which the next
 * component's Start empties and shows again.
 */
#include "UI/ObjectiveWindowStep.h"

#include <stdexcept>

#include "General/GeneralUtils.h"
#include "General/SceneParams.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"

namespace Korvani::UI {

void ObjectiveWindowStep::ShowObjectiveAchieved(int indexObjective) {
    UIWindowsManager* factory = UIWindowsMan.Get();
    Engine::GameObject* canvas = canvasGO.Get();
    // Checked before the sound plays, so a failed announcement stays silent.
    if (factory == nullptr || canvas == nullptr) {
        throw std::logic_error("goal window: the controller \"" + gameObject().name +
                               "\" has no canvas or window factory");
    }
    if (Engine::Runtime* runtime = GetRuntime())
        runtime->Sound().Play(Engine::Sounds::kGoal);
    Engine::GameObject& window = factory->CreateOkStyleWindow(
        *canvas, General::GeneralUtils::ObjectiveAchievedText(indexObjective), "Ok", [] {}, true);
    shown_.push_back({indexObjective, window.GetRef()});
}

void ObjectiveWindowStep::Start() {
    std::vector<int> unseen;
    // Swapping empties the shared list first, so a goal queued again by OnDestroy is not there
    // twice.
    unseen.swap(General::SceneParams::allScenes.unseenObjectiveWindows);
    for (const int goal : unseen)
        ShowObjectiveAchieved(goal);
}

void ObjectiveWindowStep::OnDestroy() {
    for (const Shown& shown : shown_) {
        const Engine::GameObject* window = shown.window.Get();
        // A window already closed counts as seen and is not queued.
        if (window != nullptr && !window->IsDestroyed())
            General::SceneParams::allScenes.unseenObjectiveWindows.push_back(shown.goal);
    }
    shown_.clear();
}

// shown_ is left out because it holds only windows made at run time.
void ObjectiveWindowStep::RemapRefs(const Engine::RefMap& map) {
    map.Remap(UIWindowsMan);
    map.Remap(canvasGO);
}

}  // namespace Korvani::UI
