#pragma once
#include "engine/GameObject.h"

namespace Korvani::HouseBuilding {

class HBManager;
class HBScreenLayout;

// The menus of house building mode, one shown at a time, handed to the controller widget by
// widget. Every button has a short visible label a player reads and a script clicks:
//
//   home       the money, the furniture shop (slots "Shop <id>": child 0 the thumbnail, child 1
//              the price; "Previous" / "Next" pages), the chosen article with "Try", and
//              "Move furniture", "Floors", "Improve house", "Back to house"
//   placing    a hint, "Back", "Camera", "Turn", "Buy"
//   move       a hint, "Back", "Camera", "Turn", "Cancel", "Confirm"
//   floors     a hint, "Back", "Cancel", "Confirm"; the material chooser (slots
//              "Floor material <id>": child 0 the thumbnail, child 1 the name) with its close
//              button
//   improve    the configuration's top view between "<" and ">", "House with N pieces", how it
//              relates to the house, the price, "Back", "Improve"
//
// Sizes are canvas units of the 1920x1080 reference: buttons are 128 tall and texts at least 40,
// so that a 720x1280 portrait screen (scale 0.375) still shows 48-pixel buttons and 15-pixel
// text. Where the shop and the menu buttons go on a landscape or a portrait screen is
// HBScreenLayout's.
class HBPanels {
  public:
    static void Build(Engine::GameObject& canvas, HBManager& mgr, HBScreenLayout& layout);

  private:
    static void BuildMoney(Engine::GameObject& canvas, HBManager& mgr);
    static void BuildHome(Engine::GameObject& canvas, HBManager& mgr, HBScreenLayout& layout);
    static void BuildShop(Engine::GameObject& home, HBManager& mgr, HBScreenLayout& layout);
    static void BuildPlacing(Engine::GameObject& canvas, HBManager& mgr, HBScreenLayout& layout);
    static void BuildMove(Engine::GameObject& canvas, HBManager& mgr, HBScreenLayout& layout);
    static void BuildFloors(Engine::GameObject& canvas, HBManager& mgr, HBScreenLayout& layout);
    static void BuildFloorChooser(Engine::GameObject& menu, HBManager& mgr);
    static void BuildImprove(Engine::GameObject& canvas, HBManager& mgr);
};

}  // namespace Korvani::HouseBuilding
