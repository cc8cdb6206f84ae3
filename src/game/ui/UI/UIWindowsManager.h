#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Korvani::UI {

class ActionDetailsWithPB;
class ActionIcon;
class ActionNameUI;
class ActionsListUI;
class CancelableActionDetails;

// The window factory of a scene: one prepared template per window kind (built by UITemplates,
// see SceneCanvas::CreateWindowsManager) and one create operation per kind. Every create call
// makes a new window as the last child of `parent` (always the scene's canvas), on top of
// everything created earlier; the factory never reuses, looks up or removes windows.
//
// A modal build clones the screen blocker, then the window, under `parent`; fills the texts,
// stores the callbacks, flags and blocker; runs the window's Initialize (its button handlers)
// and returns the window's root object, which carries the window component
// (root.GetComponent<OkStyleWindow>() ...). Pressing an action button runs its callback, then
// closes the window if its close flag is set; the close button closes without any callback.
// Closing destroys the blocker, then the window, at the end of the frame.
//
// The four label templates (date, money, job countdown, event instruction) return a root that
// carries the Engine::Label itself.
class UIWindowsManager : public Engine::ComponentOf<UIWindowsManager> {
  public:
    using Template = std::shared_ptr<const Engine::GameObject>;
    using Action = std::function<void()>;

    Template twoButtonsWind;
    Template confirmStyleWind;
    Template okStyleWind;
    Template informationWindow;
    Template oneButtonWindWithText;
    Template actionPanelWithPB;
    Template actionPanelWithoutPB;
    Template fundamentalLevelsUI;
    Template interactionPanel;
    Template romanceObjectivesWindow;
    Template eventPanel;
    Template additionalMenusButton;  // a plain button labelled "Menu"
    Template multiButtonsWindWT;
    Template newEventWindow;
    Template eventDetailsWindow;
    Template screenUI;  // the full-screen blocker
    Template dateText;
    Template moneyText;
    Template gameObjectivesWindow;
    Template jobDetailsWindow;
    Template jobCountdownText;
    Template eventInstructionText;
    Template restaurantStyleWindow;
    Template inventoryWindow;
    Template actionNameUI;
    Template actionsListUI;
    Template cancelableActionDetails;
    Template actionIcon;
    Template actionDetailsWithPB;
    Template settingsWindow;

    Engine::GameObject& Create2ButtonsWindow(Engine::GameObject& parent,
                                             const std::string& textButton1,
                                             const std::string& textButton2, Action actionButton1,
                                             Action actionButton2, bool closeOnAction1,
                                             bool closeOnAction2);
    Engine::GameObject& CreateConfirmStyleWindow(Engine::GameObject& parent,
                                                 const std::string& text,
                                                 const std::string& textButton1,
                                                 const std::string& textButton2,
                                                 Action actionButton1, Action actionButton2,
                                                 bool closeOnAction1, bool closeOnAction2);
    Engine::GameObject& CreateOkStyleWindow(Engine::GameObject& parent, const std::string& text,
                                            const std::string& textButton, Action actionButton,
                                            bool closeOnAction);
    Engine::GameObject& Create1ButtonWindWithText(Engine::GameObject& parent,
                                                  const std::string& text,
                                                  const std::string& textButton,
                                                  Action actionButton, bool closeOnAction);
    Engine::GameObject& CreateInformationWindow(Engine::GameObject& parent,
                                                const std::string& text);
    Engine::GameObject& CreateMultiButtonsWindWT(Engine::GameObject& parent,
                                                 const std::string& text);
    Engine::GameObject& CreateRestaurantStyleWindow(Engine::GameObject& parent,
                                                    const std::string& title);
    Engine::GameObject& CreateInventoryWindow(Engine::GameObject& parent);
    Engine::GameObject& CreateNewEventWindow(Engine::GameObject& parent);
    Engine::GameObject& CreateEventDetailsWindow(Engine::GameObject& parent);
    Engine::GameObject& CreateJobDetailsWindow(Engine::GameObject& parent);
    Engine::GameObject& CreateGameObjectivesWindow(Engine::GameObject& parent);
    Engine::GameObject& CreateRomanceObjectivesWindow(Engine::GameObject& parent);
    Engine::GameObject& CreateInteractionPanel(Engine::GameObject& parent);
    // The settings as the game plays now (the store's, the screen's full screen, the sound's
    // problem).
    Engine::GameObject& CreateSettingsWindow(Engine::GameObject& parent);
    // One blocker alone; returns the blocker.
    Engine::GameObject& CreateUIScreen(Engine::GameObject& parent);

    Engine::GameObject& CreateFundamentalLevelsUI(Engine::GameObject& parent);
    Engine::GameObject& CreateActionPanelWithPB(Engine::GameObject& parent,
                                                const std::string& text);
    Engine::GameObject& CreateActionPanelWithoutPB(Engine::GameObject& parent,
                                                   const std::string& text, Action closeAction);
    Engine::GameObject& CreateEventPanel(Engine::GameObject& parent);
    Engine::GameObject& CreateAdditionalMenusButton(Engine::GameObject& parent);
    Engine::GameObject& CreateDateText(Engine::GameObject& parent);
    Engine::GameObject& CreateMoneyText(Engine::GameObject& parent);
    Engine::GameObject& CreateJobCountdownText(Engine::GameObject& parent);
    Engine::GameObject& CreateEventInstructionText(Engine::GameObject& parent);

    ActionsListUI& CreateActionsListUI(Engine::GameObject& parent);
    ActionNameUI& CreateActionNameUI(Engine::GameObject& parent, const std::string& actionName);
    // The three elements of an action list go into its container: icons and cancelable details
    // last, the progress element first.
    ActionIcon& CreateActionIcon(ActionsListUI& actionsListUI, const std::string& icon);
    CancelableActionDetails& CreateCancelableActionDetails(ActionsListUI& actionsListUI,
                                                           const std::string& icon,
                                                           Action cancelAction);
    ActionDetailsWithPB& CreateActionDetailsWithPB(ActionsListUI& actionsListUI,
                                                   const std::string& icon);

  private:
    static Engine::GameObject& Clone(const Template& tpl, const char* field,
                                     Engine::GameObject& parent);
    Engine::GameObject& Blocker(Engine::GameObject& parent);
    Engine::GameObject& ListContainer(ActionsListUI& list);
};

}  // namespace Korvani::UI
