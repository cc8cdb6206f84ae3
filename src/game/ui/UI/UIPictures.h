#pragma once
#include <string>

namespace Korvani::UI {

// Picture ids of the interface's drawn icons (Engine::PictureLibrary::Shared()), for Image::picture
// and the icon arguments of the action list. RegisterAll is run by every scene that builds a
// canvas (SceneCanvas::Create); registering again replaces the same pictures.
class UIPictures {
  public:
    static constexpr const char* kTransparent = "ui.transparent";  // shows nothing
    static constexpr const char* kClose = "ui.close";
    static constexpr const char* kCheckmark = "ui.checkmark";
    static constexpr const char* kHeart = "ui.heart";
    static constexpr const char* kMenu = "ui.menu";
    static constexpr const char* kNeeds = "ui.needs";
    static constexpr const char* kArrowLeft = "ui.arrow.left";
    static constexpr const char* kArrowRight = "ui.arrow.right";

    // Needs
    static constexpr const char* kNeedFood = "ui.need.food";
    static constexpr const char* kNeedHygiene = "ui.need.hygiene";
    static constexpr const char* kNeedSocial = "ui.need.social";
    static constexpr const char* kNeedToilet = "ui.need.toilet";
    static constexpr const char* kNeedSleep = "ui.need.sleep";
    static constexpr const char* kNeedEntertainment = "ui.need.entertainment";

    // Actions of the action queue
    static constexpr const char* kActionSleep = "ui.action.sleep";
    static constexpr const char* kActionBath = "ui.action.bath";
    static constexpr const char* kActionToilet = "ui.action.toilet";
    static constexpr const char* kActionTv = "ui.action.tv";
    static constexpr const char* kActionRead = "ui.action.read";
    static constexpr const char* kActionSit = "ui.action.sit";
    static constexpr const char* kActionFridge = "ui.action.fridge";
    static constexpr const char* kActionStove = "ui.action.stove";
    static constexpr const char* kActionSocial = "ui.action.social";
    static constexpr const char* kActionWalk = "ui.action.walk";
    static constexpr const char* kActionDrive = "ui.action.drive";
    static constexpr const char* kActionWork = "ui.action.work";
    static constexpr const char* kActionEat = "ui.action.eat";
    static constexpr const char* kActionShop = "ui.action.shop";

    // The mini-game's shapes, white with a dark edge (so that a tint colours them whole and they
    // read on any button), and the paint splash of an element that asks for a colour.
    static constexpr const char* kMiniGameCircle = "ui.minigame.circle";
    static constexpr const char* kMiniGameSquare = "ui.minigame.square";
    static constexpr const char* kMiniGameTriangle = "ui.minigame.triangle";
    static constexpr const char* kMiniGameDiamond = "ui.minigame.diamond";
    static constexpr const char* kMiniGameSplash = "ui.minigame.splash";
    // The computer desk's action.
    static constexpr const char* kActionComputer = "ui.action.computer";

    // Friendship stars: five stars, the first n filled (0 to 5), or the first n dark for a
    // negative friendship (-1 to -5). Drawn for a 5:1 rectangle (Image::preserveAspect off).
    static std::string Stars(int nStars);

    static void RegisterAll();
};

}  // namespace Korvani::UI
