/*
 * Runs queued actions one at a time and keeps the banner and the waiting icons in step with them.
 * actionsList and actionsNames match entry by entry, while actionsIcons is one shorter once the
 * front action has started. The scene must set the window manager, the canvas and the icon list
 * before the first action is added.
 */
#include "General/ActionQueue.h"

#include <stdexcept>

#include "UI/ActionIcon.h"
#include "UI/ActionNameUI.h"
#include "UI/ActionsListUI.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::General {

void ActionQueue::AddNewAction(Action action, const std::string& actionName,
                               const std::string& actionIcon) {
    actionsList.push_back(std::move(action));
    actionsNames.push_back(actionName);
    actionsIcons.push_back(
        Engine::RefTo(&UIWindowsMan->CreateActionIcon(*actionsListUI, actionIcon)));
    // Size 1 means that the queue was empty. With a second action added, there are two names but
    // one icon, that of the waiting action.
    if (actionsList.size() == 1) {
        StartFirstAction();
    }
}

void ActionQueue::StartFirstAction() {
    if (!actionsIcons.empty()) {
        if (UI::ActionIcon* icon = actionsIcons.front().Get())
            Engine::Destroy(&icon->gameObject());
        actionsIcons.erase(actionsIcons.begin());
    }
    // The banner is made before the action runs, so that an action ending at once finds its own
    // banner to destroy.
    actionNameUI = Engine::RefTo(&UIWindowsMan->CreateActionNameUI(Canvas(), actionsNames.front()));
    // A copy: the action may end at once and start the next one.
    Action first = actionsList.front();
    first();
}

void ActionQueue::ActionEnded() {
    // An action may still report its end after Clear has emptied the queue; that report is
    // ignored.
    if (actionsList.empty()) {
        return;
    }
    // The ended entry goes first, so that StartFirstAction finds the next action and its name at
    // the front.
    actionsList.erase(actionsList.begin());
    actionsNames.erase(actionsNames.begin());
    if (UI::ActionNameUI* banner = actionNameUI.Get())
        Engine::Destroy(&banner->gameObject());
    actionNameUI = {};
    if (!actionsList.empty()) {
        StartFirstAction();
    }
}

void ActionQueue::Clear() {
    // An icon's object may already be gone, so each reference is tested before its object is
    // destroyed.
    for (const auto& icon : actionsIcons) {
        if (UI::ActionIcon* i = icon.Get())
            Engine::Destroy(&i->gameObject());
    }
    if (UI::ActionNameUI* banner = actionNameUI.Get())
        Engine::Destroy(&banner->gameObject());
    actionsList.clear();
    actionsNames.clear();
    actionsIcons.clear();
    actionNameUI = {};
}

Engine::GameObject& ActionQueue::Canvas() const {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the action queue has no canvas");
    return *canvas;
}

}  // namespace Korvani::General
