#pragma once
#include "engine/GameObject.h"

namespace Korvani::CharacterCust {

class CharacterCustMgr;

// The two panels of character creation, on the right of a landscape screen and across the bottom
// of an upright one: the template chooser
// ("<", ">", "Choose", "Back") and the dressing panel (the category buttons, "<" and ">" with
// the worn item's number, "Confirm" and "Back"). Hands every widget to the controller.
class CharacterCustPanels {
  public:
    static constexpr const char* kCategoryUnselected = "cust.category.unselected";
    static constexpr const char* kCategorySelected = "cust.category.selected";

    static void Build(Engine::GameObject& canvas, CharacterCustMgr& mgr);

  private:
    static void RegisterPictures();
    static Engine::GameObject& PanelCard(Engine::GameObject& canvas, const char* name,
                                         float portraitHeight);
    static void BuildChooser(Engine::GameObject& canvas, CharacterCustMgr& mgr);
    static void BuildDressing(Engine::GameObject& canvas, CharacterCustMgr& mgr);
};

}  // namespace Korvani::CharacterCust
