// Choosing where to go: the "Go to" menu with the list of the townspeople's houses, and a tap
// on a building.
#include <algorithm>

#include "City/CityMgr.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "UI/UIWindow.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::City {

using General::GameData;

// --- the "Go to" menu -----------------------------------------------------------------------

void CityMgr::ShowGoToMenu() {
    // GoTo would refuse the trip anyway; this keeps the menu itself from opening during a drive.
    if (IsDriving())
        return;
    // The button actions outlive this call, so they hold a reference that can be tested instead of
    // a bare pointer to the manager. A press after the manager is gone does nothing.
    const Engine::Ref<CityMgr> self = Self();
    // The buttons close the menu, which exists only once they are all in it.
    const auto menu = std::make_shared<Engine::ObjectRef>();
    // Makes the action for one button: given a building, it returns a closure with its own copies
    // of the references. The building is looked up at the press, and if it has gone the menu still
    // closes, without a drive.
    const auto goTo = [self, menu](const Engine::ObjectRef& building) {
        return [self, menu, building] {
            CityMgr* city = self.Get();
            if (city == nullptr)
                return;
            if (Engine::GameObject* target = building.Get())
                city->GoTo(*target);
            CloseWindow(*menu);
        };
    };
    BuildingWindowEntries entries;
    entries.Add(kHomeLabel, goTo(playerHouse));
    // The menu stays open beneath the list of houses. Its reference is handed on so that choosing
    // a house can close both windows.
    entries.Add(kPeopleHousesLabel, [self, menu] {
        if (CityMgr* city = self.Get())
            city->ShowHousesList(*menu);
    });
    // Entry i of the destinations table and Named(i) must mean the same building, so the two
    // orders have to be kept in step.
    for (std::size_t i = 0; i < kCityDestinations.size(); ++i)
        entries.Add(kCityDestinations[i].menuLabel, goTo(Named(i)));
    *menu = OpenButtonsWindow("Go to", entries).GetRef();
}

// Offers one button per relation. The house is found by the townsperson's place in the catalogue,
// so NPCsHouses must follow the catalogue's order.
void CityMgr::ShowHousesList(const Engine::ObjectRef& goToMenu) {
    const Engine::Ref<CityMgr> self = Self();
    const auto list = std::make_shared<Engine::ObjectRef>();
    BuildingWindowEntries entries;
    // Every acquaintance is listed; whether the player may go in is told at the door.
    for (const auto& relation : GameData::relations) {
        const int i = Catalogue().IndexOf(relation->theNPC.get());
        // A townsperson at index 4 needs at least five houses in the list. A negative index means
        // he is not in the catalogue at all. Either way the town's data do not fit together, and
        // the list is not opened.
        if (i < 0 || static_cast<std::size_t>(i) >= NPCsHouses.size())
            throw std::logic_error("a relation with a townsperson who has no house in the town");
        const Engine::ObjectRef house = NPCsHouses[static_cast<std::size_t>(i)];
        // The menu's reference is copied into the closure, since the parameter itself is gone by
        // the time a button is pressed.
        entries.Add(relation->theNPC->name, [self, list, goToMenu, house] {
            CityMgr* city = self.Get();
            if (city == nullptr)
                return;
            if (Engine::GameObject* target = house.Get())
                city->GoTo(*target);
            CloseWindow(*list);
            CloseWindow(goToMenu);
        });
    }
    *list = OpenButtonsWindow("Houses", entries).GetRef();
}

// --- a tap on a building --------------------------------------------------------------------

void CityMgr::ClickedOnBuilding(Engine::GameObject& building) {
    if (!canClickOnBuildings)
        return;
    // A tap on the building last travelled to counts as a new arrival, with no drive.
    if (destination.Get() == &building) {
        ArrivedToDestination();
        return;
    }
    // Has to be asked before the "Go to" window is made: such a building has no menu label, and
    // MenuLabelOf would throw for it.
    if (IsOtherBuilding(building)) {
        UIWindowsMan->CreateInformationWindow(Canvas(), "City Building");
        return;
    }
    ShowGoToWindowFor(building);
}

void CityMgr::ShowGoToWindowFor(Engine::GameObject& building) {
    const Engine::Ref<CityMgr> self = Self();
    const Engine::ObjectRef target = building.GetRef();
    UIWindowsMan->Create1ButtonWindWithText(
        Canvas(), MenuLabelOf(building), "Go to",
        [self, target] {
            // Both are looked up at the press, because the window may have been open for some
            // time. GoTo then makes its own check for a drive or a talk.
            CityMgr* city = self.Get();
            if (Engine::GameObject* t = target.Get(); city && t)
                city->GoTo(*t);
        },
        true);
}

// Tries the player's home, then the townspeople's houses, then the named destinations. A building
// that fits none of them is an error in the town's data, so it throws instead of showing an empty
// title.
std::string CityMgr::MenuLabelOf(const Engine::GameObject& building) const {
    if (&building == playerHouse.Get())
        return kHomeLabel;
    // The house's index is also the index of its owner in the catalogue; at() throws if there are
    // more houses than townspeople.
    if (const int i = NPCHouseIndex(building); i >= 0)
        return Catalogue().NPCs.at(static_cast<std::size_t>(i))->name + " 's house";
    const std::size_t named = NamedIndex(building);
    // Only the named buildings covered by the destinations table have a label. The "not found"
    // value of NamedIndex must fail this test as well, which holds as long as the table is no
    // longer than kNamedBuildings.
    if (named < kCityDestinations.size())
        return kCityDestinations[named].menuLabel;
    throw std::logic_error("\"" + building.name + "\" is none of the town's buildings");
}

// Gives -1 when the building is nobody's house. Buildings are compared by identity, so an entry
// whose object has gone yields null and matches nothing.
int CityMgr::NPCHouseIndex(const Engine::GameObject& building) const {
    const auto it = std::find_if(NPCsHouses.begin(), NPCsHouses.end(),
                                 [&](const Engine::ObjectRef& h) { return h.Get() == &building; });
    return it == NPCsHouses.end() ? -1 : static_cast<int>(it - NPCsHouses.begin());
}

bool CityMgr::IsOtherBuilding(const Engine::GameObject& building) const {
    return std::any_of(otherBuilding.begin(), otherBuilding.end(),
                       [&](const Engine::ObjectRef& b) { return b.Get() == &building; });
}

// Returns the number of named buildings when there is no match, one past the last valid index;
// callers must test it before using it.
std::size_t CityMgr::NamedIndex(const Engine::GameObject& building) const {
    for (std::size_t i = 0; i < kNamedBuildings.size(); ++i) {
        if (Named(i).Get() == &building)
            return i;
    }
    return kNamedBuildings.size();
}

}  // namespace Korvani::City
