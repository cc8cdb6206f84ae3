/*
 * Runs the start of the program: reads whether the privacy policy was accepted, then sets the menu
 * up, asks for the acceptance, or leaves only the store page usable. Both an accepted start and a
 * fresh acceptance end in InitializeDetails, which publishes the catalogue, wires the buttons and
 * decides which can be pressed. New game goes on to the gender scene; Continue loads the saved
 * game before the house. Store errors caught on the way are logged, and those that stop the player
 * are also told in a window. BuildScene makes the objects and fills in the references that Start
 * relies on.
 */
#include "General/MainMenuMgr.h"

#include "BuildConfig.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "General/ContentError.h"
#include "General/GameContent.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/InstallationKeys.h"
#include "General/ProblemReport.h"
#include "General/SaveFormatError.h"
#include "General/SceneParams.h"
#include "UI/ConfirmStyleWindow.h"
#include "UI/MenuTownBackdrop.h"
#include "UI/SceneCanvas.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindowsManager.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SoundService.h"
#include "engine/WebAddress.h"

namespace Korvani::General {

namespace {
// At the start the presence of this key is what counts; its value is not read in the menu.
constexpr const char* kPrivacyAccepted = "PrivacyAccepted";
// Read by GameWasCreated, where only the exact text "true" means that a game exists.
constexpr const char* kPlayingSession = "PlayingSession";
constexpr const char* kNPCsHouses = "NPCsHouses";

void LoadScene(const char* name) {
    Engine::Runtime::Instance().scenes.LoadScene(name);
}
}  // namespace

// The opener starts as the engine's own, so only a caller who wants another one has to set it.
MainMenuMgr::MainMenuMgr() : openAddress(&Engine::OpenWebAddress) {}

Engine::KeyValueStore& MainMenuMgr::Store() const {
    return Engine::Runtime::Instance().Store();
}

// Throws rather than returning null, so callers use the reference at once; canvasGO must be set
// before a window is opened.
Engine::GameObject& MainMenuMgr::Canvas() const {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("MainMenuMgr without its canvas");
    return *canvas;
}

std::string MainMenuMgr::GenerateNPCsHouses() {
    return GenerateNPCsHouses(Engine::Runtime::Instance().random);
}

std::string MainMenuMgr::GenerateNPCsHouses(Engine::Random& random) {
    return InstallationKeys::GenerateNPCsHouses(random);
}

std::string MainMenuMgr::PrivacyAddress() {
    return BuildConfig::kPrivacyUrl;
}

std::string MainMenuMgr::StoreAddress() {
#ifdef __ANDROID__
    return std::string("market://details?id=") + BuildConfig::kPackageId;
#else
    return BuildConfig::kStoreUrl;
#endif
}

// The notice is filled while the store is read but shown after the switch. On a damaged file, for
// example, AskForPrivacy opens its window first and the notice follows it.
void MainMenuMgr::Start() {
    std::string notice;
    switch (ReadStoreAtStart(notice)) {
        case StoreAtStart::Accepted:
            InitializeDetails();
            break;
        case StoreAtStart::FirstStart:
            AskForPrivacy();
            break;
        case StoreAtStart::InUse:
            OfferNoGame();
            break;
    }
    // Messages come last, so that they are read before the question under them.
    if (!notice.empty())
        ShowMessage(notice);
    // A reference, not a copy: clearing it once the window is made empties the shared text, so the
    // message does not come back at the next visit to the menu.
    std::string& pending = SceneParams::mainMenu.pendingMessage;
    if (!pending.empty()) {
        ShowMessage(pending);
        pending.clear();
    }
}

// With the key present the answer is Accepted, without it FirstStart, and the notice stays empty
// in both cases. A StoreError gives InUse when another process holds the store, and FirstStart
// with a notice for every other fault.
MainMenuMgr::StoreAtStart MainMenuMgr::ReadStoreAtStart(std::string& notice) const {
    try {
        return Store().HasKey(kPrivacyAccepted) ? StoreAtStart::Accepted : StoreAtStart::FirstStart;
    } catch (const Engine::StoreError& e) {
        ProblemReport::LogDetails("main menu: reading the saved game", e);
        if (e.Fault() == Engine::StoreFault::InUse) {
            notice = kInUseText;
            return StoreAtStart::InUse;
        }
        // Nothing can be read: as on a first start, the acceptance comes first, and its write
        // sets a damaged file aside.
        notice = UnreadableStoreText(e);
        return StoreAtStart::FirstStart;
    }
}

// The promise of a kept copy is added for the Damaged fault alone; for other faults the text ends
// after "left as it was".
std::string MainMenuMgr::UnreadableStoreText(const Engine::StoreError& error) {
    std::string text = ProblemReport::Sentence("Your saved game could not be read", error) +
                       " It has been left as it was.";
    if (error.Fault() == Engine::StoreFault::Damaged) {
        text +=
            " It will be kept beside the new saved game, under a name that says it is "
            "damaged.";
    }
    return text;
}

// AcceptPrivacy stores "false" under this key, so after a fresh acceptance Continue stays off
// until the value becomes "true".
bool MainMenuMgr::GameWasCreated() const {
    try {
        return Store().GetString(kPlayingSession) == "true";
    } catch (const Engine::StoreError& e) {
        // Unreadable: a game may be there. New game warns before overwriting it, and Continue
        // says so if the game itself cannot be read.
        ProblemReport::LogDetails("main menu: reading whether a game exists", e);
        return true;
    }
}

// Hides or shows whole objects, unlike the interactable flag, which leaves a button visible but
// dead. Empty references are skipped.
void MainMenuMgr::SetMenuButtonsShown(bool shown) {
    for (const auto& button : {newGameButton, continueGameButton, rateButton, settingsButton}) {
        if (Engine::Button* b = button.Get())
            b->gameObject().SetActive(shown);
    }
}

// The menu buttons are hidden first, so that nothing can be started before the acceptance;
// AcceptPrivacy brings them back.
void MainMenuMgr::AskForPrivacy() {
    SetMenuButtonsShown(false);
    // The callbacks hold a checked reference instead of this, so a press after the controller has
    // gone does nothing.
    auto self = Engine::RefTo(this);
    // "Accept" closes the window itself once the acceptance is stored, so that a store that
    // cannot write leaves the question open rather than a menu without buttons.
    Engine::GameObject& root = UIWindowsMan->CreateConfirmStyleWindow(
        Canvas(), kPrivacyText, "Read", "Accept",
        [self] {
            if (auto* m = self.Get())
                m->ReadPrivacy();
        },
        [self] {
            if (auto* m = self.Get())
                m->AcceptPrivacy();
        },
        false, false);
    auto* window = root.GetComponent<UI::ConfirmStyleWindow>();
    // The only way on is "Accept": the window's own close button goes.
    if (Engine::Button* close = window->closeButton.Get()) {
        close->gameObject().SetActive(false);
        Engine::Destroy(&close->gameObject());
    }
    // The window's reference is emptied as well, so that it does not go on naming the destroyed
    // button.
    window->closeButton = {};
    privacyWindow_ = Engine::RefTo(window);
}

void MainMenuMgr::ReadPrivacy() {
    OpenOrTell(PrivacyAddress(), "privacy policy");
}

// The three values belong together, so they are written in one scope and committed after the last
// of them. A StoreError on the way leads to the message and an early return: the menu stays hidden
// and "Accept" can be pressed again.
void MainMenuMgr::AcceptPrivacy() {
    Engine::KeyValueStore& store = Store();
    try {
        Engine::WriteScope scope(store);
        store.SetString(kPrivacyAccepted, "true");
        store.SetString(kPlayingSession, "false");
        // The plan is drawn together with the acceptance, so it exists before a game is created.
        // Another press after a failure draws a new one.
        store.SetString(kNPCsHouses, GenerateNPCsHouses());
        scope.Commit();
    } catch (const Engine::StoreError& e) {
        ProblemReport::LogDetails("main menu: saving the privacy acceptance", e);
        ShowMessage(ProblemReport::Sentence("Your acceptance could not be saved", e) +
                    " Please try again.");
        return;
    }
    SetMenuButtonsShown(true);
    if (UI::ConfirmStyleWindow* window = privacyWindow_.Get())
        window->Close();
    InitializeDetails();
}

// Returns false when there is no usable catalogue; InitializeDetails then switches off New game
// and Continue, while Rate and Settings stay usable.
bool MainMenuMgr::PublishCatalogue() {
    if (!paramsContainer)
        paramsContainer = std::make_shared<GameParamsContainer>();
    // Published before it is filled, which is why the failure branch has to take it back.
    GameParams::gameParams = paramsContainer;
    try {
        if (!content || !content->Ok()) {
            // Missing or faulty content is thrown as a ContentError, so that it ends in the same
            // handler as a fault found by Initialize.
            throw ContentError("content", "", content ? content->problem : "no content was given");
        }
        paramsContainer->Initialize(*content);
    } catch (const ContentError& e) {
        // A half-read catalogue must not look published to the other scenes.
        GameParams::gameParams = nullptr;
        ProblemReport::LogDetails("main menu: reading the game's content", e);
        ShowMessage(kContentFaultText);
        return false;
    }
    return true;
}

void MainMenuMgr::InitializeDetails() {
    const bool published = PublishCatalogue();
    CharacterCust::CharacterCustUtils::Initialize();
    WireButtons();
    if (Engine::Button* b = newGameButton.Get())
        b->interactable = published;
    if (Engine::Button* b = continueGameButton.Get()) {
        // The left side is tested first, so without a catalogue the store is not asked at all.
        b->interactable = published && GameWasCreated();
    }
}

void MainMenuMgr::OfferNoGame() {
    // Another game process plays on this saved game: nothing here may play or write.
    WireButtons();
    for (const auto& button : {newGameButton, continueGameButton, settingsButton}) {
        if (Engine::Button* b = button.Get())
            b->interactable = false;
    }
}

// Old handlers are removed first, so calling this again leaves one action on a button instead of
// running it twice.
void MainMenuMgr::WireButtons() {
    auto self = Engine::RefTo(this);
    auto wire = [&self](const Engine::Ref<Engine::Button>& button, void (MainMenuMgr::*press)()) {
        if (Engine::Button* b = button.Get()) {
            b->RemoveAllClickHandlers();
            // The handler copies self and press, because it outlives this method and the lambda
            // that adds it.
            b->AddClickHandler([self, press] {
                if (auto* m = self.Get())
                    (m->*press)();
            });
        }
    };
    wire(newGameButton, &MainMenuMgr::NewGame);
    wire(continueGameButton, &MainMenuMgr::ContinueGame);
    wire(rateButton, &MainMenuMgr::Rate);
    wire(settingsButton, &MainMenuMgr::OpenSettings);
}

void MainMenuMgr::OpenSettings() {
    UIWindowsMan->CreateSettingsWindow(Canvas());
}

// Without a game the gender scene loads at once; with one, or when the store cannot say, it takes
// "Proceed". This method itself overwrites nothing.
void MainMenuMgr::NewGame() {
    if (!GameWasCreated()) {
        LoadScene("Gender");
        return;
    }
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), kOverwriteText, "Proceed", [] { LoadScene("Gender"); }, true);
}

// The scene parameters are reset before the load, so nothing from an earlier game is carried into
// the house. Either kind of failure returns before LoadScene, and the player stays in the menu.
void MainMenuMgr::ContinueGame() {
    SceneParams::ResetForLoadedGame();
    try {
        GameData::Initialize(Store());
    } catch (const SaveFormatError& e) {
        TellUnreadableGame(e);
        return;
    } catch (const Engine::StoreError& e) {
        TellUnreadableGame(e);
        return;
    }
    LoadScene("House");
}

void MainMenuMgr::TellUnreadableGame(const std::exception& error) {
    ProblemReport::LogDetails("main menu: loading the saved game", error);
    ShowMessage(ProblemReport::Sentence("Your saved game could not be read", error) +
                " It has been left as it was.");
}

void MainMenuMgr::Rate() {
    OpenOrTell(StoreAddress(), "store page");
}

// An unset opener is treated like one that fails, since calling an empty std::function would
// throw. The message then gives the address, so the player can still go there himself.
void MainMenuMgr::OpenOrTell(const std::string& address, const char* what) {
    if (openAddress && openAddress(address))
        return;
    ShowMessage(std::string("The ") + what + " could not be opened. You can find it at " + address);
}

void MainMenuMgr::ShowMessage(const std::string& text) {
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), text, "Ok", [] {}, true);
}

// --- The scene ------------------------------------------------------------------------------

namespace {

using UI::ButtonKind;
using W = UI::UIWidgets;

// A button of the menu's column, `x` from its centre line, `width` wide.
Engine::Button& MenuButton(Engine::GameObject& card, const char* name, const char* text,
                           ButtonKind kind, float y, float x = 0, float width = 560) {
    // The column steps by 156: a button is 124 high, so one placed at 320 ends at 444 and leaves
    // 32 before the next at 476.
    Engine::Button& button = W::MakeButton(card, name, text, kind);
    W::RectOf(button.gameObject()).Place({0.5f, 0}, {x, y}, {width, 124}, {0.5f, 0});
    button.GetLabel()->fontSize = 46;
    return button;
}

}  // namespace

void MainMenuMgr::BuildScene(Engine::Scene& scene, std::shared_ptr<const GameContent> content) {
    scene.ambientSound = Engine::Sounds::kAmbientMenu;
    UI::MenuTownBackdrop::Build(scene);
    Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
    Engine::GameObject& controller = scene.CreateObject("MainMenuMgr");
    UI::UIWindowsManager& windows = UI::SceneCanvas::CreateWindowsManager(scene, &controller);

    Engine::GameObject& menu = W::Node(canvas, "Menu");
    W::RectOf(menu).Place({0.5f, 0.5f}, {0, 20}, {760, 830});
    W::RectOf(menu).growsWithInterface = true;
    W::Card(menu);
    // Dereferenced without a test: this relies on W::Card having just made a descendant named
    // "Panel".
    Engine::GameObject& card = *menu.FindDescendant("Panel");
    auto& title = W::Text(card, "Title", "Korvani Life", 104, UI::Style::kPrimaryDark, true);
    W::RectOf(title.gameObject()).Place({0.5f, 0}, {0, 70}, {680, 130}, {0.5f, 0});
    auto& tagline = W::Text(card, "Tagline", "A life in a little town", 40, UI::Style::kMutedText);
    W::RectOf(tagline.gameObject()).Place({0.5f, 0}, {0, 200}, {680, 60}, {0.5f, 0});

    auto& mgr = controller.AddComponent<MainMenuMgr>();
    mgr.newGameButton =
        Engine::RefTo(&MenuButton(card, "NewGameButton", "New game", ButtonKind::Confirm, 320));
    mgr.continueGameButton =
        Engine::RefTo(&MenuButton(card, "ContinueButton", "Continue", ButtonKind::Primary, 476));
    // "Rate" and "Settings" share the last line.
    mgr.rateButton = Engine::RefTo(
        &MenuButton(card, "RateButton", "Rate", ButtonKind::Secondary, 632, -144, 272));
    mgr.settingsButton = Engine::RefTo(
        &MenuButton(card, "SettingsButton", "Settings", ButtonKind::Secondary, 632, 144, 272));
    mgr.UIWindowsMan = Engine::RefTo(&windows);
    mgr.canvasGO = canvas.GetRef();
    mgr.paramsContainer = std::make_shared<GameParamsContainer>();
    // The parameter is moved from here, so nothing below may use it.
    mgr.content = std::move(content);

    // On a light pill: the town behind changes from dark roads to light pavements.
    auto& version = W::Text(canvas, "Version", std::string("v") + BuildConfig::kVersion, 28,
                            UI::Style::kMutedText, true);
    W::RectOf(version.gameObject()).Place({1, 1}, {-24, -20}, {170, 48}, {1, 1});
    W::AddPanelImage(version.gameObject(), UI::Style::kPanel.WithAlpha(0.92f), 24, false)
        .raycastTarget = false;
}

}  // namespace Korvani::General
