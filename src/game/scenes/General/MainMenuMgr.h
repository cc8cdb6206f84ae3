#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"

namespace Engine {
class KeyValueStore;
class Random;
class StoreError;
}  // namespace Engine

namespace Korvani::UI {
class ConfirmStyleWindow;
class UIWindowsManager;
}  // namespace Korvani::UI

namespace Korvani::General {

class GameContent;
class GameParamsContainer;

// The controller of the "MainMenu" scene, the program's entry point: asks once per installation
// for the privacy acceptance (which also draws the town's house plan), publishes the catalogue,
// and offers a new game, Continue, the store page and the settings.
class MainMenuMgr : public Engine::ComponentOf<MainMenuMgr> {
  public:
    std::shared_ptr<GameParamsContainer> paramsContainer;
    std::shared_ptr<const GameContent> content;  // what the catalogue is read from
    Engine::Ref<Engine::Button> newGameButton;
    Engine::Ref<Engine::Button> continueGameButton;
    Engine::Ref<Engine::Button> rateButton;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;

    // Opens the privacy and store pages; tests replace it to see what would be opened.
    std::function<bool(const std::string& address)> openAddress;

    static constexpr const char* kPrivacyText =
        "Before playing this game, you must read and accept our privacy policy";
    static constexpr const char* kOverwriteText =
        "You've already created a game. If you continue, the game will be overwritten";
    static constexpr const char* kInUseText =
        "The game is already running with this saved game in another window. Close that "
        "window, then start the game again to play here.";
    static constexpr const char* kContentFaultText =
        "Some of the game's files are damaged or missing, so no game can be played. "
        "Reinstalling the game should mend this.";

    MainMenuMgr();

    // The start-up check.
    void Start() override;
    void InitializeDetails();
    // 50 entries, one per townsperson, each "1", "2" or "3", joined with ";".
    static std::string GenerateNPCsHouses();
    static std::string GenerateNPCsHouses(Engine::Random& random);

    static std::string PrivacyAddress();
    // The store page: its web address on desktop, the market scheme on Android.
    static std::string StoreAddress();

    // Builds the "MainMenu" scene: the town backdrop, the title, the three buttons, the window
    // factory and this controller (object "MainMenuMgr"), reading the catalogue from `content`.
    static void BuildScene(Engine::Scene& scene, std::shared_ptr<const GameContent> content);

  private:
    enum class StoreAtStart { Accepted, FirstStart, InUse };

    Engine::KeyValueStore& Store() const;
    // What the store says at the start; `notice` gets what the player must be told.
    StoreAtStart ReadStoreAtStart(std::string& notice) const;
    static std::string UnreadableStoreText(const Engine::StoreError& error);
    // The menu of a game another process plays: only "Rate".
    void OfferNoGame();
    void TellUnreadableGame(const std::exception& error);
    // "PlayingSession" is "true": a new character has been confirmed once.
    bool GameWasCreated() const;
    Engine::GameObject& Canvas() const;
    void SetMenuButtonsShown(bool shown);
    void AskForPrivacy();
    void ReadPrivacy();
    void AcceptPrivacy();
    bool PublishCatalogue();
    void WireButtons();
    void NewGame();
    void ContinueGame();
    void Rate();
    void OpenSettings();
    void OpenOrTell(const std::string& address, const char* what);
    void ShowMessage(const std::string& text);

    Engine::Ref<UI::ConfirmStyleWindow> privacyWindow_;
};

}  // namespace Korvani::General
