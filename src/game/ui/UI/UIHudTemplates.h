#pragma once
#include <memory>

#include "engine/GameObject.h"

namespace Korvani::UI {

// Builds the heads-up templates of the window kit: the needs panel, the action list and its
// elements, the action and event panels, the menu-hub button and the four labels. Screen
// places: clock and money top left, needs below them, the hub button top right with the event
// panel under it, event instruction, job countdown and the action panels top centre, the action
// list and the running action's name bottom left (the scenes keep the bottom right for their own
// buttons).
class UIHudTemplates {
  public:
    using Template = std::shared_ptr<const Engine::GameObject>;

    static Template ActionPanelWithPBTemplate();
    static Template ActionPanelWithoutPBTemplate();
    static Template FundamentalLevelsUITemplate();
    static Template EventPanelTemplate();
    static Template AdditionalMenusButtonTemplate();
    static Template DateTextTemplate();
    static Template MoneyTextTemplate();
    static Template JobCountdownTextTemplate();
    static Template EventInstructionTextTemplate();
    static Template ActionNameUITemplate();
    static Template ActionsListUITemplate();
    static Template CancelableActionDetailsTemplate();
    static Template ActionIconTemplate();
    static Template ActionDetailsWithPBTemplate();
};

}  // namespace Korvani::UI
