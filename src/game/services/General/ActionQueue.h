#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace Korvani::UI {
class ActionIcon;
class ActionNameUI;
class ActionsListUI;
class UIWindowsManager;
}  // namespace Korvani::UI

namespace Korvani::General {

// The player's actions, run one at a time: each has a name and an icon; the first one runs, its
// name shows in the banner, the others wait as icons in the action list; an action reports its
// end with ActionEnded, which starts the next. The house and the city each keep one; their
// controllers forward the game's operation names (AddNewAction, ActionEnded) to it.
class ActionQueue {
  public:
    using Action = std::function<void()>;

    // --- set by the scene -------------------------------------------------------------------
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;  // parent of the name banner
    Engine::Ref<UI::ActionsListUI> actionsListUI;

    // --- run-time state ---------------------------------------------------------------------
    std::vector<Action> actionsList;  // entry 0 is the running action
    std::vector<std::string> actionsNames;
    Engine::Ref<UI::ActionNameUI> actionNameUI;
    std::vector<Engine::Ref<UI::ActionIcon>> actionsIcons;  // of the waiting actions

    // Queues an action; it starts at once when the queue was empty.
    void AddNewAction(Action action, const std::string& actionName, const std::string& actionIcon);
    // The running action has ended: it leaves the queue and the next one starts.
    void ActionEnded();
    // Forgets every action without running or ending it (the scene is about to change).
    void Clear();

    bool Empty() const { return actionsList.empty(); }
    std::size_t Count() const { return actionsList.size(); }
    const std::string& RunningName() const { return actionsNames.front(); }

  private:
    void StartFirstAction();
    Engine::GameObject& Canvas() const;
};

}  // namespace Korvani::General
