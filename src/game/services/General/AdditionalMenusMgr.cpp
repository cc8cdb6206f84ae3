/*
 * Builds the menu hub and the windows reached from it. Initialize makes the button that opens the
 * hub, and each hub row leads through PressHubEntry to its own list, window or action. Lists are
 * filled by a callback that turns a row number into a label, a colour and a press handler. These
 * handlers run later, so they hold references to the manager and their own copies of the data.
 * UIWindowsMan and canvasGO must be set before Initialize.
 */
#include "General/AdditionalMenusMgr.h"

#include <stdexcept>

#include "General/EventPlanner.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/HouseHost.h"
#include "General/KVEvent.h"
#include "General/SceneParams.h"
#include "UI/ContainerFill.h"
#include "UI/EventDetailsWindow.h"
#include "UI/GameObjectivesWindow.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/NewEventWindow.h"
#include "UI/UIStyle.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace Korvani::General {

namespace {

constexpr std::int32_t kMinutesAfterEnd = 30;

// Throws rather than returning null, so callers use the result without a test.
Engine::Button* EntryButton(Engine::GameObject& entry) {
    auto* button = entry.GetComponent<Engine::Button>();
    if (button == nullptr)
        throw std::logic_error("a list entry \"" + entry.name + "\" is not a button");
    return button;
}

}  // namespace

// --- the rules ------------------------------------------------------------------------------

std::vector<AdditionalMenusMgr::HubEntry> AdditionalMenusMgr::HubEntries(
    const std::string& sceneName, std::int32_t idHouse) {
    // The order here is the order of the rows, and TriggerHubEntry finds a button by the same
    // positions.
    std::vector<HubEntry> entries{HubEntry::Events, HubEntry::Jobs, HubEntry::Goals,
                                  HubEntry::Inventory};
    // In scene "House" with idHouse -1 there are six entries, House Building standing before Main
    // Menu; with idHouse 3, or in another scene, there are five.
    if (sceneName == "House" && idHouse == -1)
        entries.push_back(HubEntry::HouseBuilding);
    entries.push_back(HubEntry::MainMenu);
    return entries;
}

std::string AdditionalMenusMgr::HubLabel(HubEntry entry) {
    switch (entry) {
        case HubEntry::Events:
            return "Events";
        case HubEntry::Jobs:
            return "Jobs";
        case HubEntry::Goals:
            return "Goals";
        case HubEntry::Inventory:
            return "Inventory";
        case HubEntry::HouseBuilding:
            return "House Building";
        case HubEntry::MainMenu:
            return "Main Menu";
    }
    // Reached only by a value outside the enumeration; a new entry needs its own case above or its
    // row stays blank.
    return {};
}

std::string AdditionalMenusMgr::GetGuestsText(
    const std::vector<std::shared_ptr<const NPC>>& guests) {
    std::string text;
    for (std::size_t i = 0; i < guests.size(); ++i) {
        // The separator goes before every name but the first, so one guest has no comma and an
        // empty list gives an empty text.
        if (i > 0)
            text += ", ";
        text += guests[i]->name;
    }
    return text;
}

std::string AdditionalMenusMgr::EstimatedEndText(const KVEvent& evt) {
    // An event that ends at 18:00 reads "Estimated end time : 18:30".
    return "Estimated end time : " +
           GeneralUtils::AddMinToDate(evt.GetEndDate(), kMinutesAfterEnd).TimeToString();
}

// --- the hub --------------------------------------------------------------------------------

void AdditionalMenusMgr::SetEntry(Engine::GameObject& entry, const std::string& label,
                                  Engine::Color colour, std::function<void()> press) {
    // The button is required because it carries the press handler; a missing label or image only
    // leaves that part of the row unset.
    Engine::Button* button = EntryButton(entry);
    if (Engine::Label* text = button->GetLabel())
        text->text = label;
    if (auto* image = entry.GetComponent<Engine::Image>())
        image->color = colour;
    button->AddClickHandler(std::move(press));
}

void AdditionalMenusMgr::Initialize() {
    Engine::GameObject& button = UIWindowsMan->CreateAdditionalMenusButton(Canvas());
    additionalMenusButton = button.GetRef();
    // Looked up through the children as well, because the button component need not be on the root
    // of what the factory made.
    if (auto* b = button.GetComponentInChildren<Engine::Button>()) {
        Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
        b->AddClickHandler([self] {
            if (AdditionalMenusMgr* menus = self.Get())
                menus->OpenHub();
        });
    }
}

void AdditionalMenusMgr::OpenHub() {
    UI::MultiButtonsWindWT& hub = CreateList(kHubTitle);
    // Remembered so that TriggerHubEntry can press the real row while the hub is open.
    hubWindow_ = Engine::RefTo(&hub);
    const std::vector<HubEntry> entries = EntriesHere();
    Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
    const auto fill = [&](Engine::GameObject& entry, int i) {
        const HubEntry kind = entries[static_cast<std::size_t>(i)];
        // The entry is captured by value, since the list of entries is gone by the time the row is
        // pressed.
        SetEntry(entry, HubLabel(kind), UI::Style::kPrimary, [self, kind] {
            if (AdditionalMenusMgr* menus = self.Get())
                menus->PressHubEntry(kind);
        });
    };
    UI::ContainerFill::Fill(*hub.container, static_cast<int>(entries.size()), fill);
}

std::vector<AdditionalMenusMgr::HubEntry> AdditionalMenusMgr::EntriesHere() const {
    const Engine::Scene* scene = gameObject().GetScene();
    // Without a scene the name is empty, so House Building is not offered.
    return HubEntries(scene ? scene->Name() : std::string(), SceneParams::house.idHouse);
}

// Does from code what a press on a hub row does. With the hub open it clicks the row's own button,
// so that whatever hangs on that button runs too; otherwise it acts directly.
void AdditionalMenusMgr::TriggerHubEntry(HubEntry entry) {
    const std::vector<HubEntry> entries = EntriesHere();
    UI::MultiButtonsWindWT* hub = hubWindow_.Get();
    if (hub != nullptr && !hub->IsClosed() && hub->container) {
        const auto buttons = UI::ContainerFill::Entries(*hub->container);
        // Row i belongs to entries[i]: Goals is entry 2, so the third button is clicked. The
        // second bound covers a container with fewer buttons than entries.
        for (std::size_t i = 0; i < entries.size() && i < buttons.size(); ++i) {
            if (entries[i] == entry) {
                EntryButton(*buttons[i])->Click();
                return;
            }
        }
    }
    // Also reached when the entry is not among those offered here; House Building then throws if
    // the scene has no house host.
    PressHubEntry(entry);
}

void AdditionalMenusMgr::PressHubEntry(HubEntry entry) {
    switch (entry) {
        case HubEntry::Events:
            ShowEventsList();
            break;
        case HubEntry::Jobs:
            ShowJobsList();
            break;
        case HubEntry::Goals:
            ShowGoals();
            break;
        case HubEntry::Inventory:
            ShowInventory();
            break;
        case HubEntry::HouseBuilding:
            OpenHouseBuilding();
            break;
        case HubEntry::MainMenu:
            ShowMainMenuWarning();
            break;
    }
}

// --- events ---------------------------------------------------------------------------------

void AdditionalMenusMgr::ShowEventsList() {
    UI::MultiButtonsWindWT& list = CreateList("Events List");
    // A copy of the list, so that row numbers keep matching the same events while the rows are
    // filled.
    const std::vector<std::shared_ptr<KVEvent>> events = GameData::events;
    Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
    Engine::ObjectRef listRef = list.gameObject().GetRef();
    const auto fill = [&](Engine::GameObject& entry, int i) {
        // Row 0 is the planner's entry, which shifts the events by one: three events make four
        // rows, and row 3 shows events[2].
        if (i == 0) {
            SetEntry(entry, "New Event", UI::Style::kConfirm, [self, listRef] {
                // The events list makes way for the planner; the hub stays under it.
                PressCloseButton(listRef.Get());
                if (AdditionalMenusMgr* menus = self.Get())
                    menus->OpenEventPlanner();
            });
            return;
        }
        const std::shared_ptr<KVEvent>& evt = events[static_cast<std::size_t>(i - 1)];
        // The handler shares ownership of the event, so its details can still open after the event
        // has left GameData::events.
        SetEntry(entry, evt->GetDescription(), UI::Style::kPrimary, [self, evt] {
            if (AdditionalMenusMgr* menus = self.Get())
                menus->ShowEventDetails(evt);
        });
    };
    UI::ContainerFill::Fill(*list.container, static_cast<int>(events.size()) + 1, fill);
}

void AdditionalMenusMgr::ShowEventDetails(const std::shared_ptr<KVEvent>& evt) {
    Engine::GameObject& root = UIWindowsMan->CreateEventDetailsWindow(Canvas());
    auto* window = root.GetComponent<UI::EventDetailsWindow>();
    if (window == nullptr)
        throw std::logic_error("the window factory made event details without their behaviour");
    // Each text is optional in the window; only the behaviour that holds them is required.
    if (window->description)
        window->description->text = evt->GetDescription();
    if (window->invitedPeople)
        window->invitedPeople->text = GetGuestsText(evt->guests);
    if (window->endDate)
        window->endDate->text = EstimatedEndText(*evt);
}

void AdditionalMenusMgr::OpenEventPlanner() {
    Engine::GameObject& root = UIWindowsMan->CreateNewEventWindow(Canvas());
    auto* window = root.GetComponent<UI::NewEventWindow>();
    if (window == nullptr)
        throw std::logic_error("the window factory made a planner without its behaviour");
    // The planner is put on the window's own root object, so each window opened has its own
    // planner. It receives this manager along with the window.
    EventPlanner& planner = root.AddComponent<EventPlanner>();
    planner.Open(*window, *this);
}

// --- goals ----------------------------------------------------------------------------------

void AdditionalMenusMgr::ShowGoals() {
    Engine::GameObject& root = UIWindowsMan->CreateGameObjectivesWindow(Canvas());
    auto* window = root.GetComponent<UI::GameObjectivesWindow>();
    // Both are checked before any row is made, because the fill below dereferences the container.
    if (window == nullptr || !window->container)
        throw std::logic_error("the window factory made a goals window without its rows");
    // The catalogue must be published before goals are shown, as it is read here without a test.
    const auto& goals = GameParams::gameParams->gameObjectives;
    // A row: its text, its progression, its reward and the tick of a goal reached.
    const auto fill = [&goals](Engine::GameObject& row, int i) {
        const auto& goal = goals[static_cast<std::size_t>(i)];
        // The parts are found by position, so the order of a row's children matters: text 0,
        // progression 1, reward 2, tick 3. The count is checked before any of them is indexed.
        if (row.Children().size() < 4)
            throw std::logic_error("a goal row has fewer than four parts");
        const auto setText = [&row](std::size_t child, const std::string& text) {
            if (auto* label = row.Child(child).GetComponent<Engine::Label>())
                label->text = text;
        };
        setText(0, goal->getText());
        setText(1, goal->getProgressionText());
        // A reward of 500 reads "$500".
        setText(2, "$" + std::to_string(goal->reward));
        row.Child(3).SetActive(goal->IsAttained());
    };
    UI::ContainerFill::Fill(*window->container, static_cast<int>(goals.size()), fill);
}

// --- the main menu and house building -------------------------------------------------------

void AdditionalMenusMgr::ShowMainMenuWarning() {
    // The scene changes only in the handler, once the player confirms. It captures nothing and
    // goes through the runtime, so it does not depend on this manager.
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), kMainMenuWarning, "Go to main menu",
        [] { Engine::Runtime::Instance().scenes.LoadScene("MainMenu"); }, true);
}

void AdditionalMenusMgr::OpenHouseBuilding() {
    const Engine::Scene* scene = gameObject().GetScene();
    // The house is looked up at each press and not kept. A missing scene and a scene without a
    // host end in the same exception.
    HouseHost* house = scene ? HouseHost::Find(*scene) : nullptr;
    if (house == nullptr)
        throw std::logic_error("house building was offered where no house can open it");
    house->ShowHouseBuildingMenu();
}

// --- helpers --------------------------------------------------------------------------------

void AdditionalMenusMgr::PressCloseButton(Engine::GameObject* windowRoot) {
    // A null root is accepted because the events list may be gone by the time its handler runs; a
    // window already closed is not closed twice.
    auto* window = windowRoot ? windowRoot->GetComponent<UI::UIWindow>() : nullptr;
    if (window == nullptr || window->IsClosed())
        return;
    // Clicking runs the handlers attached to the close button, as a player's press would; Close
    // alone is for a window without such a button.
    if (Engine::Button* close = window->CloseButton())
        close->Click();
    else
        window->Close();
}

UI::MultiButtonsWindWT& AdditionalMenusMgr::CreateList(const std::string& title) {
    Engine::GameObject& root = UIWindowsMan->CreateMultiButtonsWindWT(Canvas(), title);
    auto* list = root.GetComponent<UI::MultiButtonsWindWT>();
    // Checked here once, so the callers can dereference the container directly.
    if (list == nullptr || !list->container)
        throw std::logic_error("the window factory made a list without its container");
    return *list;
}

void AdditionalMenusMgr::ShowOk(const std::string& text) {
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), text, "Ok", [] {}, true);
}

Engine::GameObject& AdditionalMenusMgr::Canvas() const {
    // Resolved anew for each window, so a canvas that has gone is noticed here and not inside the
    // window factory.
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the menu hub has no canvas");
    return *canvas;
}

}  // namespace Korvani::General
