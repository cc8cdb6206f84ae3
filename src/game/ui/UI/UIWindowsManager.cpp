/*
 * Creates the windows, panels and labels of the game by cloning the templates held in the
 * factory's fields. Modal kinds go through ModalBuild, which adds a blocker under the window,
 * places it, fills it and then wires its buttons; heads-up kinds are cloned straight into the
 * parent without a blocker. Texts, pictures and callbacks are set on the clone, so the shared
 * templates stay unchanged. Entries of an action list are cloned into the list's container instead
 * of a canvas. A missing template, or a required window component that is not on the clone, ends
 * in a std::logic_error.
 */
#include "UI/UIWindowsManager.h"

#include <algorithm>
#include <stdexcept>

#include "UI/ActionDetailsWithPB.h"
#include "UI/ActionIcon.h"
#include "UI/ActionNameUI.h"
#include "UI/ActionPanelWithPB.h"
#include "UI/ActionPanelWithoutPB.h"
#include "UI/ActionsListUI.h"
#include "UI/CancelableActionDetails.h"
#include "UI/ConfirmStyleWindow.h"
#include "UI/EventDetailsWindow.h"
#include "UI/EventPanel.h"
#include "UI/FundamentalLevelsUI.h"
#include "UI/GameObjectivesWindow.h"
#include "UI/InformationWindow.h"
#include "UI/InteractionPanel.h"
#include "UI/InventoryWindow.h"
#include "UI/JobDetailsWindow.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/NewEventWindow.h"
#include "UI/OkStyleWindow.h"
#include "UI/OneButtonWindWithText.h"
#include "UI/RestaurantStyleWindow.h"
#include "UI/RomanceObjectivesWindow.h"
#include "UI/SceneCanvas.h"
#include "UI/SettingsWindow.h"
#include "UI/TwoButtonsWindow.h"
#include "UI/UIStyle.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Korvani::UI {

using Engine::GameObject;

namespace {

template <class W>
W& WindowOf(GameObject& root) {
    // Looks on the root object only, so a window component placed on a child would not be found.
    W* window = root.GetComponent<W>();
    if (window == nullptr)
        throw std::logic_error("window template \"" + root.name + "\" has no window");
    return *window;
}

// A reference that points at nothing is skipped, so a template may leave the label out.
void SetText(const Engine::Ref<Engine::Label>& label, const std::string& text) {
    if (Engine::Label* l = label.Get())
        l->text = text;
}

void SetButtonText(const Engine::Ref<Engine::Button>& button, const std::string& text) {
    if (Engine::Button* b = button.Get()) {
        // Both the button and its label may be missing; the text is then dropped.
        if (Engine::Label* l = b->GetLabel())
            l->text = text;
    }
}

void SetPicture(const Engine::Ref<Engine::Image>& image, const std::string& picture) {
    // Replaces the picture id only; colour, size and placement stay as the template made them.
    if (Engine::Image* i = image.Get())
        i->picture = picture;
}

GameObject& CloneTemplate(const UIWindowsManager::Template& tpl, const char* field,
                          GameObject& parent) {
    // `field` serves only to name the empty template in the error message.
    if (!tpl)
        throw std::logic_error(std::string("UIWindowsManager: no template in ") + field);
    return Engine::Instantiate(*tpl, &parent);
}

// Where a window stands, in canvas units of `room`, by its placement for the screen's shape (the
// window kit's windows are centred on the canvas).
Engine::RectPlacement PlacementFor(const Engine::RectTransform& rect, Engine::Vec2 room) {
    // Only a room taller than it is wide counts as portrait; a square one takes the landscape
    // placement.
    return room.y > room.x ? rect.PortraitOrOwn() : rect.Landscape();
}

float TopOf(const Engine::RectTransform& rect, Engine::Vec2 room, float scale) {
    // The laid-out rectangle is in scaled units and is divided back into canvas units: y = 300 at
    // scale 1.5 gives 200. A height of zero means there is no layout to read yet, as for a window
    // opened a moment ago.
    if (rect.rect.h > 0 && scale > 0)
        return rect.rect.y / scale;  // as last laid out (a list window sizes itself)
    const Engine::RectPlacement p = PlacementFor(rect, room);
    // The top of a centred window, worked out from its placement: 600 high in a room of 1000 with
    // no offset gives (1000 - 600) / 2 = 200.
    return (room.y - p.sizeDelta.y) * 0.5f + p.anchoredPosition.y;
}

// A window opened over another one stands lower, so that the top of the one below (its title)
// still shows above it, as far as the screen's height allows.
void OffsetOverOpenWindows(GameObject& root, const GameObject& parent) {
    constexpr float kPeek = 130;  // a title band
    const Engine::RectTransform* below = nullptr;
    for (const auto& child : parent.Children()) {
        const auto* window = child->GetComponent<UIWindow>();
        // The new window is already a child of the parent, so it has to be excluded. Closing
        // windows are excluded as well, because they remain among the children until the end of
        // the frame.
        if (child.get() != &root && window != nullptr && window->IsModal() &&
            !child->IsDestroyed() && child->ActiveSelf()) {
            // Each match replaces the one before, so the last open modal window among the
            // children, the one drawn on top, is the one to clear.
            below = child->GetComponent<Engine::RectTransform>();
        }
    }
    auto* rect = root.GetComponent<Engine::RectTransform>();
    const auto* parentRect = parent.GetComponent<Engine::RectTransform>();
    // With no window below, or without the rectangles to measure, the window keeps its template's
    // place.
    if (below == nullptr || rect == nullptr || parentRect == nullptr)
        return;
    const Engine::Vec2 room = SceneCanvas::Room(parent);
    // Scaled units per canvas unit, taken from the widths. It is 0 when the room has no width, and
    // TopOf then uses the placement instead of dividing.
    const float scale = room.x > 0 ? parentRect->rect.w / room.x : 0;
    const Engine::RectPlacement own = PlacementFor(*rect, room);
    const float centredTop = (room.y - own.sizeDelta.y) * 0.5f + own.anchoredPosition.y;
    // How far the window can move down before its bottom edge comes nearer than kScreenMargin to
    // the bottom of the room.
    const float lowest = room.y - Style::kScreenMargin - own.sizeDelta.y - centredTop;
    // With two windows 600 high in a room 1000 high, both tops start at 200, and the new one moves
    // down 200 + 130 - 200 = 130, or less if 200 - kScreenMargin is smaller. A window whose top is
    // already low enough is not pulled up, as the result is never below 0. The inner max keeps the
    // upper bound from falling under the lower one when the window is too tall for the room, which
    // std::clamp requires.
    const float down =
        std::clamp(TopOf(*below, room, scale) + kPeek - centredTop, 0.0f, std::max(0.0f, lowest));
    // The shift goes into both placements, so the window keeps its offset if the screen changes
    // shape while it is open. It is measured once, for the shape at the time of opening.
    rect->anchoredPosition.y += down;
    if (rect->portrait)
        rect->portrait->anchoredPosition.y += down;
}

// The modal build: a blocker, the window above it, its texts and callbacks (`fill`), the blocker
// stored, then the window's handlers attached.
template <class W, class Fill>
GameObject& ModalBuild(UIWindowsManager& factory, const UIWindowsManager::Template& tpl,
                       const char* field, GameObject& parent, Fill fill) {
    // Created before the window, so that it is the earlier sibling and lies beneath it.
    GameObject& blocker = factory.CreateUIScreen(parent);
    GameObject& root = CloneTemplate(tpl, field, parent);
    // A window is read: it grows with the player's interface size (a heads-up panel does not).
    if (auto* rect = root.GetComponent<Engine::RectTransform>())
        rect->growsWithInterface = true;
    // Needs the clone to be in the parent already, and adds to the place its template gave it, so
    // it must run only once for each window.
    OffsetOverOpenWindows(root, parent);
    auto& w = WindowOf<W>(root);
    fill(w);
    // Close destroys the blocker through this reference; without it the blocker would stay behind
    // after the window has gone.
    w.screenUI = blocker.GetRef();
    // Comes last, when the window's fields, callbacks and blocker are in place. It attaches
    // handlers to the clone's buttons, so a second call would make each click act twice.
    w.Initialize();
    return root;
}

// The content windows: a modal build with nothing to fill in.
template <class W>
GameObject& ModalBuild(UIWindowsManager& factory, const UIWindowsManager::Template& tpl,
                       const char* field, GameObject& parent) {
    return ModalBuild<W>(factory, tpl, field, parent, [](W&) {});
}

// Windows with two action buttons (TwoButtonsWindow, ConfirmStyleWindow).
template <class W>
void FillTwoButtons(W& w, const std::string& textButton1, const std::string& textButton2,
                    UIWindowsManager::Action&& actionButton1,
                    UIWindowsManager::Action&& actionButton2, bool closeOnAction1,
                    bool closeOnAction2) {
    SetButtonText(w.button1, textButton1);
    SetButtonText(w.button2, textButton2);
    // The callbacks are moved into the window, which holds them from now on; the caller's
    // parameters are used up.
    w.actionButton1 = std::move(actionButton1);
    w.actionButton2 = std::move(actionButton2);
    // Each button has its own flag, so one may close the window while the other leaves it open.
    w.closeOnAction1 = closeOnAction1;
    w.closeOnAction2 = closeOnAction2;
}

// Windows with a text and one action button (OkStyleWindow, OneButtonWindWithText).
template <class W>
void FillOneButton(W& w, const std::string& text, const std::string& textButton,
                   UIWindowsManager::Action&& actionButton, bool closeOnAction) {
    SetText(w.text, text);
    SetButtonText(w.button, textButton);
    w.actionButton = std::move(actionButton);
    // When false, the callback runs and the window stays open until something else closes it.
    w.closeOnAction = closeOnAction;
}

}  // namespace

// Gives the factory's methods the same clone step, and the same error for an empty template, that
// ModalBuild uses.
GameObject& UIWindowsManager::Clone(const Template& tpl, const char* field, GameObject& parent) {
    return CloneTemplate(tpl, field, parent);
}

GameObject& UIWindowsManager::Blocker(GameObject& parent) {
    return Clone(screenUI, "screenUI", parent);
}

GameObject& UIWindowsManager::Create2ButtonsWindow(GameObject& parent,
                                                   const std::string& textButton1,
                                                   const std::string& textButton2,
                                                   Action actionButton1, Action actionButton2,
                                                   bool closeOnAction1, bool closeOnAction2) {
    // ModalBuild calls the lambda once, before it returns, so capturing the parameters by
    // reference and moving the callbacks out of them is sound.
    return ModalBuild<TwoButtonsWindow>(
        *this, twoButtonsWind, "twoButtonsWind", parent, [&](TwoButtonsWindow& w) {
            FillTwoButtons(w, textButton1, textButton2, std::move(actionButton1),
                           std::move(actionButton2), closeOnAction1, closeOnAction2);
        });
}

GameObject& UIWindowsManager::CreateConfirmStyleWindow(GameObject& parent, const std::string& text,
                                                       const std::string& textButton1,
                                                       const std::string& textButton2,
                                                       Action actionButton1, Action actionButton2,
                                                       bool closeOnAction1, bool closeOnAction2) {
    return ModalBuild<ConfirmStyleWindow>(
        *this, confirmStyleWind, "confirmStyleWind", parent, [&](ConfirmStyleWindow& w) {
            // The message is the one part that FillTwoButtons does not cover, so it is set here.
            SetText(w.text, text);
            FillTwoButtons(w, textButton1, textButton2, std::move(actionButton1),
                           std::move(actionButton2), closeOnAction1, closeOnAction2);
        });
}

GameObject& UIWindowsManager::CreateSettingsWindow(GameObject& parent) {
    return ModalBuild<SettingsWindow>(
        *this, settingsWindow, "settingsWindow", parent, [](SettingsWindow& w) {
            Engine::Runtime& runtime = Engine::Runtime::Instance();
            // A local copy, so the correction below does not alter the stored settings.
            General::GameSettings settings = General::GameSettings::Current();
            // Must come before Show, or the window would present the saved mode instead of the one
            // the screen is in.
            settings.fullscreen = runtime.screen.fullscreen;  // F11 may have changed it
            w.Show(settings, runtime.Sound().Problem());
        });
}

GameObject& UIWindowsManager::CreateOkStyleWindow(GameObject& parent, const std::string& text,
                                                  const std::string& textButton,
                                                  Action actionButton, bool closeOnAction) {
    // Differs from Create1ButtonWindWithText only in the template and window class; the filling is
    // shared.
    return ModalBuild<OkStyleWindow>(
        *this, okStyleWind, "okStyleWind", parent, [&](OkStyleWindow& w) {
            FillOneButton(w, text, textButton, std::move(actionButton), closeOnAction);
        });
}

GameObject& UIWindowsManager::Create1ButtonWindWithText(GameObject& parent, const std::string& text,
                                                        const std::string& textButton,
                                                        Action actionButton, bool closeOnAction) {
    return ModalBuild<OneButtonWindWithText>(
        *this, oneButtonWindWithText, "oneButtonWindWithText", parent,
        [&](OneButtonWindWithText& w) {
            FillOneButton(w, text, textButton, std::move(actionButton), closeOnAction);
        });
}

GameObject& UIWindowsManager::CreateInformationWindow(GameObject& parent, const std::string& text) {
    // Takes no callback or button text: the message is the only thing set on the clone.
    return ModalBuild<InformationWindow>(*this, informationWindow, "informationWindow", parent,
                                         [&](InformationWindow& w) { SetText(w.text, text); });
}

GameObject& UIWindowsManager::CreateMultiButtonsWindWT(GameObject& parent,
                                                       const std::string& text) {
    // Sets the message alone; what the template's buttons show is not touched here.
    return ModalBuild<MultiButtonsWindWT>(*this, multiButtonsWindWT, "multiButtonsWindWT", parent,
                                          [&](MultiButtonsWindWT& w) { SetText(w.text, text); });
}

GameObject& UIWindowsManager::CreateRestaurantStyleWindow(GameObject& parent,
                                                          const std::string& title) {
    // The title goes in before the handlers are attached; the rest of the window is as its
    // template made it.
    return ModalBuild<RestaurantStyleWindow>(
        *this, restaurantStyleWindow, "restaurantStyleWindow", parent,
        [&](RestaurantStyleWindow& w) { SetText(w.title, title); });
}

GameObject& UIWindowsManager::CreateInventoryWindow(GameObject& parent) {
    // Here and in the other content windows below, the window comes back wired and with its
    // blocker, but showing only what its template holds.
    return ModalBuild<InventoryWindow>(*this, inventoryWindow, "inventoryWindow", parent);
}

GameObject& UIWindowsManager::CreateNewEventWindow(GameObject& parent) {
    return ModalBuild<NewEventWindow>(*this, newEventWindow, "newEventWindow", parent);
}

GameObject& UIWindowsManager::CreateEventDetailsWindow(GameObject& parent) {
    return ModalBuild<EventDetailsWindow>(*this, eventDetailsWindow, "eventDetailsWindow", parent);
}

GameObject& UIWindowsManager::CreateJobDetailsWindow(GameObject& parent) {
    return ModalBuild<JobDetailsWindow>(*this, jobDetailsWindow, "jobDetailsWindow", parent);
}

GameObject& UIWindowsManager::CreateGameObjectivesWindow(GameObject& parent) {
    return ModalBuild<GameObjectivesWindow>(*this, gameObjectivesWindow, "gameObjectivesWindow",
                                            parent);
}

GameObject& UIWindowsManager::CreateRomanceObjectivesWindow(GameObject& parent) {
    return ModalBuild<RomanceObjectivesWindow>(*this, romanceObjectivesWindow,
                                               "romanceObjectivesWindow", parent);
}

GameObject& UIWindowsManager::CreateInteractionPanel(GameObject& parent) {
    // Despite its name this is built as a modal window, with a blocker beneath it and an offset
    // over other open windows.
    return ModalBuild<InteractionPanel>(*this, interactionPanel, "interactionPanel", parent);
}

// ModalBuild takes its blockers from here. One created by a direct call is in no window's
// screenUI, so no Close removes it and the caller has to.
GameObject& UIWindowsManager::CreateUIScreen(GameObject& parent) {
    return Blocker(parent);
}

GameObject& UIWindowsManager::CreateFundamentalLevelsUI(GameObject& parent) {
    GameObject& root = Clone(fundamentalLevelsUI, "fundamentalLevelsUI", parent);
    // Wires the buttons, the close button among them when the template has one; there is no
    // blocker to store.
    WindowOf<FundamentalLevelsUI>(root).Initialize();
    return root;
}

GameObject& UIWindowsManager::CreateActionPanelWithPB(GameObject& parent, const std::string& text) {
    GameObject& root = Clone(actionPanelWithPB, "actionPanelWithPB", parent);
    // Initialize is not called for this panel, so no click handlers are attached to it here.
    SetText(WindowOf<ActionPanelWithPB>(root).text, text);
    return root;
}

GameObject& UIWindowsManager::CreateActionPanelWithoutPB(GameObject& parent,
                                                         const std::string& text,
                                                         Action closeAction) {
    GameObject& root = Clone(actionPanelWithoutPB, "actionPanelWithoutPB", parent);
    auto& w = WindowOf<ActionPanelWithoutPB>(root);
    SetText(w.text, text);
    // Set before the buttons are wired, so the callback is in place by the first click.
    w.closeAction = std::move(closeAction);
    w.Initialize();
    return root;
}

GameObject& UIWindowsManager::CreateEventPanel(GameObject& parent) {
    // A plain clone: the root's window component is not looked up, so its absence would not be
    // reported here.
    return Clone(eventPanel, "eventPanel", parent);
}

GameObject& UIWindowsManager::CreateAdditionalMenusButton(GameObject& parent) {
    // No handler is attached here, so the clone does nothing on a click until one is added.
    return Clone(additionalMenusButton, "additionalMenusButton", parent);
}

GameObject& UIWindowsManager::CreateDateText(GameObject& parent) {
    // Like the other labels below, it shows the template's text until the caller sets its own.
    return Clone(dateText, "dateText", parent);
}

GameObject& UIWindowsManager::CreateMoneyText(GameObject& parent) {
    return Clone(moneyText, "moneyText", parent);
}

GameObject& UIWindowsManager::CreateJobCountdownText(GameObject& parent) {
    return Clone(jobCountdownText, "jobCountdownText", parent);
}

GameObject& UIWindowsManager::CreateEventInstructionText(GameObject& parent) {
    return Clone(eventInstructionText, "eventInstructionText", parent);
}

ActionsListUI& UIWindowsManager::CreateActionsListUI(GameObject& parent) {
    // Returns the component and not the root object, because the entry builders below take the
    // list in that form.
    return WindowOf<ActionsListUI>(Clone(actionsListUI, "actionsListUI", parent));
}

ActionNameUI& UIWindowsManager::CreateActionNameUI(GameObject& parent,
                                                   const std::string& actionName) {
    // Throws if the clone's root has no ActionNameUI; an absent label only leaves the name unset.
    auto& w = WindowOf<ActionNameUI>(Clone(actionNameUI, "actionNameUI", parent));
    SetText(w.actionName, actionName);
    return w;
}

// Entries go under this object, not under the list's root. The reference must lead to a live
// object, since an entry has nowhere else to go.
GameObject& UIWindowsManager::ListContainer(ActionsListUI& list) {
    GameObject* container = list.container.Get();
    if (container == nullptr)
        throw std::logic_error("ActionsListUI without its container");
    return *container;
}

ActionIcon& UIWindowsManager::CreateActionIcon(ActionsListUI& actionsListUI,
                                               const std::string& icon) {
    // Only the picture is set; no handler is attached to the icon here.
    auto& w = WindowOf<ActionIcon>(Clone(actionIcon, "actionIcon", ListContainer(actionsListUI)));
    SetPicture(w.actionImg, icon);
    return w;
}

CancelableActionDetails& UIWindowsManager::CreateCancelableActionDetails(
    ActionsListUI& actionsListUI, const std::string& icon, Action cancelAction) {
    auto& w = WindowOf<CancelableActionDetails>(
        Clone(cancelableActionDetails, "cancelableActionDetails", ListContainer(actionsListUI)));
    SetPicture(w.actionImg, icon);
    // Stored before Initialize for the same reason as in the panels above; the entry keeps the
    // callback for its own lifetime.
    w.cancelAction = std::move(cancelAction);
    w.Initialize();
    return w;
}

ActionDetailsWithPB& UIWindowsManager::CreateActionDetailsWithPB(ActionsListUI& actionsListUI,
                                                                 const std::string& icon) {
    GameObject& root =
        Clone(actionDetailsWithPB, "actionDetailsWithPB", ListContainer(actionsListUI));
    // Moves the entry to the head of the container, ahead of the icons already there. If two are
    // created in turn, the second stands before the first.
    root.SetAsFirstSibling();
    auto& w = WindowOf<ActionDetailsWithPB>(root);
    SetPicture(w.actionImg, icon);
    return w;
}

}  // namespace Korvani::UI
