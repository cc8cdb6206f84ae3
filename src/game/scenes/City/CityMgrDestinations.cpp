// What each destination of the town offers on arrival: the venues, the grocery stores and
// restaurants with their shop windows, the clothing store, the car shop, home and the
// townspeople's houses, with what a job and an outing add to them: "Start working" at the job's
// building, the group's venue button, "Pick up" and "Drop ..." at the guests' houses. Nothing here
// takes game time; every refusal leaves the window under it open.
#include "City/BuildingBehaviour.h"
#include "City/CarWheels.h"
#include "City/CityMgr.h"
#include "City/NPCBehaviour.h"
#include "City/ShopWindowFill.h"
#include "General/GameData.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/JobsMgr.h"
#include "General/KVEvent.h"
#include "General/KVEventMgr.h"
#include "General/OutingSteps.h"
#include "General/Relation.h"
#include "General/SceneParams.h"
#include "UI/ContainerFill.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/RestaurantStyleWindow.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"
#include "engine/SoundService.h"

namespace Korvani::City {

namespace {

using General::GameData;
using General::SceneParams;

// The venue button's label states this price in its own text, so the two have to change together.
constexpr std::int32_t kEntertainmentPrice = 15;
constexpr int kBuyANewCarGoal = 3;
constexpr int kEnterAFriendsHouseGoal = 6;
constexpr int kGoToCinemaGoal = 13;
const char* const kNotEnoughMoney = "You don't have enough money";

void LoadScene(const char* name) {
    Engine::Runtime::Instance().scenes.LoadScene(name);
}

}  // namespace

// Picks the window by ruling out cases in turn: no target, a figure without BuildingBehaviour,
// home, a townsperson's house, and last the named buildings, whose kind selects the handler. An
// empty destination opens nothing.
void CityMgr::ArrivedToDestination() {
    Engine::GameObject* target = destination.Get();
    if (target == nullptr)
        return;
    if (target->GetComponent<BuildingBehaviour>() == nullptr) {
        ArrivedAtTownsperson(*target);
        return;
    }
    if (target == playerHouse.Get()) {
        ShowHomeWindow();
        return;
    }
    if (const int i = NPCHouseIndex(*target); i >= 0) {
        ShowNPCHouseWindow(i);
        return;
    }
    // A result equal to the table's size means not found. Any other index serves kNamedBuildings
    // and kCityDestinations alike, so both need the same order: index 7 is the first venue in the
    // second table and must name the bowling club in the first.
    const std::size_t named = NamedIndex(*target);
    if (named >= kNamedBuildings.size())
        return;  // a building without a use is never a destination
    const std::string name = kNamedBuildings[named].shownName;
    switch (kCityDestinations[named].kind) {
        case DestinationKind::Venue:
            ArrivedAtVenue(name);
            break;
        case DestinationKind::GroceryStore:
            ArrivedAtShop(name, false);
            break;
        case DestinationKind::Restaurant:
            ArrivedAtShop(name, true);
            break;
        case DestinationKind::ClothingStore:
            ShowClothingStoreWindow();
            break;
        case DestinationKind::CarShop:
            ShowCarWindow();
            break;
    }
}

// --- building windows -----------------------------------------------------------------------

Engine::GameObject& CityMgr::OpenButtonsWindow(const std::string& title,
                                               const BuildingWindowEntries& entries) {
    Engine::GameObject& root = UIWindowsMan->CreateMultiButtonsWindWT(Canvas(), title);
    auto* window = root.GetComponent<UI::MultiButtonsWindWT>();
    Engine::GameObject* container = window ? window->container.Get() : nullptr;
    if (container == nullptr)
        throw std::logic_error("a buttons window has no list");
    UI::ContainerFill::Fill(*container, static_cast<int>(entries.Count()),
                            [&](Engine::GameObject& entry, int i) {
                                const auto& e = entries.Entries()[static_cast<std::size_t>(i)];
                                auto* button = entry.GetComponent<Engine::Button>();
                                if (button == nullptr)
                                    throw std::logic_error("a buttons window's entry is no button");
                                if (Engine::Label* label = button->GetLabel())
                                    label->text = e.label;
                                button->AddClickHandler(e.press);
                            });
    return root;
}

// Remembers the window so that CloseBuildingWindow, and through it the end of an event, can close
// it later.
void CityMgr::OpenBuildingWindow(const std::string& title, const BuildingWindowEntries& entries) {
    buildingInteractionWindow = OpenButtonsWindow(title, entries).GetRef();
}

// May be called with nothing open: CloseWindow passes over an empty or closed window, and the
// cleared reference makes a second call do nothing. That matters because the end of an event calls
// it as well as the buttons.
void CityMgr::CloseBuildingWindow() {
    CloseWindow(buildingInteractionWindow);
    buildingInteractionWindow = {};
}

void CityMgr::Refuse(const std::string& text) {
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), text, "Ok", [] {}, true);
}

bool CityMgr::WorksAt(const std::string& place) const {
    return GameData::currentJob && GameData::currentJob->place == place;
}

// --- entertainment venues -------------------------------------------------------------------

void CityMgr::ArrivedAtVenue(const std::string& venue) {
    const Engine::Ref<CityMgr> self = Self();
    BuildingWindowEntries entries;
    entries.Add("Entertainment alone ($15)", [self, venue] {
        if (CityMgr* city = self.Get())
            city->EntertainAlone(venue);
    });
    if (General::OutingSteps::AtEntertainmentVenue()) {
        // The guest count is taken once, as the window opens, and captured, so the price charged
        // on the press belongs to the same group as the label.
        const std::int32_t g = OutingGuestCount();
        entries.Add(General::OutingSteps::EntertainmentButtonText(g), [self, venue, g] {
            if (CityMgr* city = self.Get())
                city->EntertainGroup(venue, g);
        });
    }
    if (WorksAt(venue))
        AddJobButton(entries);
    OpenBuildingWindow(venue, entries);
}

// Charges the group's price, fills the need and moves the outing on by one step. Having exactly
// the price is enough and leaves 0; with less, the refusal returns before anything has changed.
void CityMgr::EntertainGroup(const std::string& venue, std::int32_t nGuests) {
    const std::int32_t price = General::OutingSteps::EntertainmentPrice(nGuests);
    if (GameData::money < price) {
        Refuse(kNotEnoughMoney);
        return;
    }
    GameData::money -= price;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    GameData::fundamentalLevels.entertainment = 100;
    if (venue == "MoviesNow")
        General::GeneralUtils::GameObjectiveIsAttained(kGoToCinemaGoal);
    // The building window is closed and forgotten before the step is reported, so if the step ends
    // the event, the callback's own close finds nothing left.
    CloseBuildingWindow();
    eventMgr->EventStepSuccessful();
}

// Unlike EntertainGroup it reports no event step, so an outing stays where it is. The need is set
// to 100, not raised by an amount: from 20 or from 90 alike, $15 brings it to 100.
void CityMgr::EntertainAlone(const std::string& venue) {
    if (GameData::money < kEntertainmentPrice) {
        Refuse(kNotEnoughMoney);
        return;
    }
    GameData::money -= kEntertainmentPrice;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    GameData::fundamentalLevels.entertainment = 100;
    CloseBuildingWindow();
    if (venue == "MoviesNow")
        General::GeneralUtils::GameObjectiveIsAttained(kGoToCinemaGoal);
}

// --- grocery stores and restaurants ---------------------------------------------------------

void CityMgr::ArrivedAtShop(const std::string& shop, bool restaurant) {
    const Engine::Ref<CityMgr> self = Self();
    BuildingWindowEntries entries;
    // Becomes the first button if a building window is needed; when the shop window opens directly
    // below, the entry is dropped with the local list.
    entries.Add("Buy food", [self, shop] {
        if (CityMgr* city = self.Get()) {
            city->CloseBuildingWindow();
            city->ShowRestGrocWindow(shop);
        }
    });
    // Only a job worked here or, at a restaurant, an outing at its venue step puts a building
    // window before the shop window.
    const bool outing = restaurant && General::OutingSteps::AtRestaurant();
    // During an outing at its restaurant step, a player who works elsewhere gets "Buy food" and
    // the group's button; at a grocery store the same player goes straight to the shop window.
    if (!outing && !WorksAt(shop)) {
        ShowRestGrocWindow(shop);
        return;
    }
    if (outing) {
        const std::int32_t g = OutingGuestCount();
        entries.Add(General::OutingSteps::RestaurantButtonText(g), [self, g] {
            if (CityMgr* city = self.Get())
                city->BuyForGroup(g);
        });
    }
    // AddJobButton adds nothing outside the shift's start window, so a player who works here can
    // see a window with "Buy food" alone.
    if (WorksAt(shop))
        AddJobButton(entries);
    OpenBuildingWindow(shop, entries);
}

void CityMgr::BuyForGroup(std::int32_t nGuests) {
    const std::int32_t price = General::OutingSteps::RestaurantPrice(nGuests);
    if (GameData::money < price) {
        Refuse(kNotEnoughMoney);
        return;
    }
    GameData::money -= price;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    GameData::fundamentalLevels.food = 100;
    CloseBuildingWindow();
    eventMgr->EventStepSuccessful();
}

// --- the job --------------------------------------------------------------------------------

// "Start working" only while the shift's start window is open as the window opens; the press
// looks at the clock again.
void CityMgr::AddJobButton(BuildingWindowEntries& entries) {
    if (!General::JobsMgr::StartWindowOpen())
        return;
    const Engine::Ref<General::JobsMgr> jobs = jobsMgr;
    entries.Add("Start working", [jobs] {
        if (General::JobsMgr* manager = jobs.Get())
            manager->PressStartWorking();
    });
}

// --- an outing at the guests' houses --------------------------------------------------------

std::int32_t CityMgr::OutingGuestCount() {
    // Both the running event and its evt may be empty; either case counts as 0 guests instead of
    // being dereferenced.
    const auto& running = SceneParams::allScenes.occuringEvent;
    return running && running->evt ? static_cast<std::int32_t>(running->evt->guests.size()) : 0;
}

void CityMgr::AddOutingHouseButton(BuildingWindowEntries& entries,
                                   const std::shared_ptr<const General::NPC>& npc) {
    const Engine::Ref<CityMgr> self = Self();
    // The guests are compared as pointers, so npc has to be the very object the outing refers to,
    // not an equal copy. At most one button comes out: picking up is tested first, and a house
    // that is neither guest's gets none.
    if (const auto guest = General::OutingSteps::GuestToPickUp(); guest && guest == npc) {
        entries.Add("Pick up", [self, guest] {
            if (CityMgr* city = self.Get())
                city->PickUp(guest);
        });
    } else if (const auto dropped = General::OutingSteps::GuestToDrop();
               dropped && dropped == npc) {
        entries.Add("Drop " + npc->name, [self, dropped] {
            if (CityMgr* city = self.Get())
                city->Drop(dropped);
        });
    }
}

void CityMgr::PickUp(const std::shared_ptr<const General::NPC>& guest) {
    // Pressed once the step has moved on (a second press of a window left open): nothing.
    if (General::OutingSteps::GuestToPickUp() != guest)
        return;
    // Looked up before any list is touched, so the exception leaves both guest lists as they were.
    const int i = Catalogue().IndexOf(guest.get());
    if (i < 0)
        throw std::logic_error("a guest who is none of the townspeople");
    // Two lists keep the guests: figures in this scene here, and the townspeople themselves in
    // SceneParams below. Both have to change together.
    guests.push_back(CreateTownspersonFigure(static_cast<std::size_t>(i)).GetRef());
    PlaceNPCsAroundPlayer();
    SceneParams::city.guests.push_back(guest);
    RemoveFromStreet(*guest);
    eventMgr->EventStepSuccessful();
    CloseBuildingWindow();
}

// Reverses PickUp: the figure is destroyed, the person leaves the riding list and the step is
// reported. The test against GuestToDrop turns a second press into nothing once the step has moved
// on.
void CityMgr::Drop(const std::shared_ptr<const General::NPC>& guest) {
    if (General::OutingSteps::GuestToDrop() != guest)
        return;
    // The figure is recognised by the townsperson it carries, since guests holds only object
    // references; empty references and objects without NPCBehaviour are passed over.
    const auto figure = std::find_if(guests.begin(), guests.end(), [&](const Engine::ObjectRef& g) {
        const Engine::GameObject* object = g.Get();
        const auto* townsperson = object ? object->GetComponent<NPCBehaviour>() : nullptr;
        return townsperson != nullptr && townsperson->theNPC == guest;
    });
    if (figure != guests.end()) {
        // Destroyed before the erase, which would discard the reference needed to reach it.
        Engine::Destroy(figure->Get());
        guests.erase(figure);
    }
    PlaceNPCsAroundPlayer();
    auto& riding = SceneParams::city.guests;
    // Searched separately, so a guest whose figure is already gone still leaves the riding list.
    if (const auto it = std::find(riding.begin(), riding.end(), guest); it != riding.end())
        riding.erase(it);
    eventMgr->EventStepSuccessful();
    CloseBuildingWindow();
}

void CityMgr::ShowRestGrocWindow(const std::string& restGrocName) {
    const General::GameParamsContainer& catalogue = Catalogue();
    // The list is chosen by the exact shown name, and a name not matched here falls through to
    // Simple Food's. A new shop therefore needs its own branch, or it would sell the wrong goods.
    const std::vector<std::shared_ptr<const General::FoodArticle>> articles =
        restGrocName == "Product Value"   ? catalogue.GetArticlesOfProductValue()
        : restGrocName == "Enjoy"         ? catalogue.GetArticlesOfEnjoy()
        : restGrocName == "Burger Empire" ? catalogue.GetArticlesOfBurgerEmpire()
        : restGrocName == "In Rice"       ? catalogue.GetArticlesOfInRice()
        : restGrocName == "OpenSalad"     ? catalogue.GetArticlesOfOpenSalad()
                                          : catalogue.GetArticlesOfSimpleFood();
    const Engine::Ref<CityMgr> self = Self();
    std::vector<ShopWindowFill::Article> shown;
    shown.reserve(articles.size());
    for (const auto& article : articles) {
        // Each press captures its own shared pointer, so the article stays valid after the local
        // vector is gone.
        shown.push_back({article->thumbnail, article->price, article->name, [self, article] {
                             if (CityMgr* city = self.Get())
                                 city->BuyFoodArticle(article);
                         }});
    }
    Engine::GameObject& root = UIWindowsMan->CreateRestaurantStyleWindow(Canvas(), restGrocName);
    ShopWindowFill::Fill(*root.GetComponent<UI::RestaurantStyleWindow>(), shown, transparentSprite);
}

// Checks money first, then room, so a player lacking both is told about the money only. Nothing is
// taken until both checks pass. The shop window is left open for further purchases.
void CityMgr::BuyFoodArticle(const std::shared_ptr<const General::FoodArticle>& article) {
    if (GameData::money < article->price) {
        Refuse(kNotEnoughMoney);
        return;
    }
    // An inventory at or over its capacity (a catalogue may lower it) takes nothing more.
    if (GameData::inventory.IsFull(Catalogue().containerSize)) {
        Refuse("The inventory is full");
        return;
    }
    GameData::money -= article->price;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    GameData::inventory.articles.push_back(article);
}

// --- the clothing store and the car shop ----------------------------------------------------

void CityMgr::ShowClothingStoreWindow() {
    const Engine::Ref<CityMgr> self = Self();
    BuildingWindowEntries entries;
    entries.Add("Enter", [self] {
        if (CityMgr* city = self.Get())
            city->EnterClothingStore();
    });
    // Opened without being stored as the building window, so CloseBuildingWindow does not reach
    // it; its one button leaves the scene anyway.
    OpenButtonsWindow("Clothes Nation", entries);
}

void CityMgr::EnterClothingStore() {
    SceneParams::characterCust = General::CharacterCustParams{GameData::characterCust.gender, true};
    LoadScene("CharacterCust");
}

void CityMgr::ShowCarWindow() {
    const Engine::Ref<CityMgr> self = Self();
    std::vector<ShopWindowFill::Article> shown;
    // Every car of the catalogue is listed, so each one's prefab must be a key of carModels:
    // BuyCar calls CreateCar, which throws when there is no model.
    for (const auto& car : Catalogue().cars) {
        shown.push_back({car->thumbnail, car->price, "", [self, car] {
                             if (CityMgr* city = self.Get())
                                 city->BuyCar(car);
                         }});
    }
    Engine::GameObject& root = UIWindowsMan->CreateRestaurantStyleWindow(Canvas(), "Auto Machine");
    ShopWindowFill::Fill(*root.GetComponent<UI::RestaurantStyleWindow>(), shown, transparentSprite);
}

void CityMgr::BuyCar(const std::shared_ptr<const General::Car>& car) {
    if (GameData::money < car->price) {
        Refuse(kNotEnoughMoney);
        return;
    }
    // Paid before the goal's reward: the money goals it may set off see what the player has
    // left, not a sum held only while the car was being paid for.
    GameData::money -= car->price;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    GameData::currentCar = car;
    // The new car stands where the old one stood, hidden while the player is on foot.
    const Engine::Vec3 at = playerCar->transform.Position();
    const Engine::Quat heading = playerCar->transform.Rotation();
    Engine::Destroy(playerCar.Get());
    CreateCar(*car);
    playerCar->transform.SetPosition(at);
    playerCar->transform.SetRotation(heading);
    playerCar->SetActive(false);
    General::GeneralUtils::GameObjectiveIsAttained(kBuyANewCarGoal);
}

// --- houses ---------------------------------------------------------------------------------

void CityMgr::ShowHomeWindow() {
    const Engine::Ref<CityMgr> self = Self();
    BuildingWindowEntries entries;
    entries.Add("Enter", [self] {
        if (CityMgr* city = self.Get())
            city->EnterHouse(-1);
    });
    OpenBuildingWindow(kHomeLabel, entries);
}

// idHouse numbers the catalogue's townspeople and NPCsHouses alike; at() throws for one beyond the
// list. Friendship decides only about entering: the outing's button is added without looking at
// the stars.
void CityMgr::ShowNPCHouseWindow(int idHouse) {
    const auto& npc = Catalogue().NPCs.at(static_cast<std::size_t>(idHouse));
    const Engine::Ref<CityMgr> self = Self();
    BuildingWindowEntries entries;
    entries.Add("Enter", [self, npc, idHouse] {
        CityMgr* city = self.Get();
        if (city == nullptr)
            return;
        // Looked up on the press, so stars won while the window stands open count. No relation or
        // 0 stars refuses; 1 star is enough.
        const std::shared_ptr<General::Relation> relation =
            General::GeneralUtils::GetRelationWith(npc);
        if (!relation || relation->nStars <= 0) {
            city->Refuse(
                "You must be a friend with at least 1 star with this person to be able to "
                "enter his/her house");
            return;
        }
        city->EnterHouse(idHouse);
    });
    AddOutingHouseButton(entries, npc);
    OpenBuildingWindow(npc->name + " 's house", entries);
}

// House -1 is the player's own and 0 upward a townsperson's, so only the latter attain the goal.
// The flag is set to false here, where RecoverFromIllness sets it to true.
void CityMgr::EnterHouse(int idHouse) {
    SceneParams::house.idHouse = idHouse;
    SceneParams::allScenes.sleptOrWorkedOrDied = false;
    if (idHouse >= 0)
        General::GeneralUtils::GameObjectiveIsAttained(kEnterAFriendsHouseGoal);
    LoadScene("House");
}

}  // namespace Korvani::City
