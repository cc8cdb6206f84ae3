// The floor menu (previewing and buying floor materials) and the improvement menu (buying the
// next, larger configuration).
#include <stdexcept>

#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "HouseBuilding/HBManager.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseLayout.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "engine/Runtime.h"
#include "engine/SoundService.h"

namespace Korvani::HouseBuilding {

namespace {

using General::GameData;
using HouseRepresentation::HouseRepUtils;

// Goal number handed to GameObjectiveIsAttained once an improvement has been paid for and built.
constexpr int kImproveYourHouseGoal = 5;
constexpr std::int32_t kNewFloorMaterial = 0;

// The prices of both menus are read through here. An unpublished catalogue throws, so callers use
// the returned reference without a null test and no price is ever made up.
const General::GameParamsContainer& Catalogue() {
    if (!General::GameParams::gameParams)
        throw std::logic_error("house building needs the published catalogue");
    return *General::GameParams::gameParams;
}

}  // namespace

// --- the material chooser -------------------------------------------------------------------

// Slot i shows material i's thumbnail (child 0) and name (child 1); it is named after the
// material's id ("Floor material 13") so that a script can reach it.
void HBManager::FillFloorMaterials() {
    Engine::GameObject& container = *floorsContainer;
    Engine::Ref<HBManager> self = Engine::RefTo(this);
    // Slots already in the container are reused and further ones are cloned from child 0. With
    // only the template and three materials, i = 0 fills the template while i = 1 and i = 2 each
    // clone it. The thumbnails run parallel to the materials, so there must be at least as many of
    // them.
    for (std::size_t i = 0; i < floorMatPool->floorsMats.size(); ++i) {
        Engine::GameObject& slot = i < container.ChildCount()
                                       ? container.Child(i)
                                       : Engine::Instantiate(container.Child(0), &container);
        const auto& material = floorMatPool->floorsMats[i];
        slot.name = "Floor material " + material.name;
        slot.Child(0).GetComponent<Engine::Image>()->picture = floorMatPool->thumbnails.at(i);
        if (slot.ChildCount() > 1) {
            if (auto* label = slot.Child(1).GetComponent<Engine::Label>())
                label->text = material.label;
        }
        // The handler holds a reference it resolves on each tap instead of a bare pointer, so a
        // tap after the manager has gone does nothing. The index is captured by value, giving each
        // slot its own material.
        slot.GetComponent<Engine::Button>()->AddClickHandler([self, i] {
            if (HBManager* m = self.Get())
                m->ChooseFloorMaterial(i);
        });
    }
}

// --- the floor menu -------------------------------------------------------------------------

void HBManager::OpenFloorMenu() {
    // The mode table is asked before anything changes, so a refused opening leaves the current
    // menu and camera as they were.
    if (!ChangeMode(PlacingEvent::OpenFloorMenu))
        return;
    ShowMenu(changingFloorsMenu);
    canClickOnFloors = true;
    // Must be read before the camera is switched on below; otherwise LeaveFloorMenu would restore
    // "enabled" whatever the player had set.
    camMvtEnabledBackup = cameraMovementsEnabled;
    SetCameraMovements(true);
    Show(confirmFloor, false);
    Show(cancelFloor, false);
    Show(gridGO, false);
    if (Engine::Label* hint = floorHint.Get())
        hint->text = "Tap a floor piece to change its material";
}

void HBManager::ClickedOnFloor(Engine::GameObject& floor) {
    // Also false from the choice of a material until it is confirmed or cancelled, so a second
    // piece can't be selected while the first still wears a preview.
    if (!canClickOnFloors)
        return;
    // Called for its exception alone: a piece that isn't part of the house stops here, before the
    // chooser opens.
    FloorIndexOf(floor);  // only the current floor pieces can be changed
    Show(floorsPanel, true);
    Show(screenUI, true);
    // The blocker goes just under the chooser, in front of the floor menu's own buttons.
    screenUI->SetParent(changingFloorsMenu.Get());
    // The order of these two calls matters: the last sibling ends up in front, so the chooser has
    // to be moved after the blocker.
    screenUI->SetAsLastSibling();
    floorsPanel->SetAsLastSibling();
    floorSelected = floor.GetRef();
}

void HBManager::ChooseFloorMaterial(std::size_t index) {
    Engine::GameObject* floor = floorSelected.Get();
    // If the selected piece has been destroyed, for instance by an improvement, or the index is
    // beyond the pool, nothing changes.
    if (floor == nullptr || index >= floorMatPool->floorsMats.size())
        return;
    Show(floorsPanel, false);
    Show(screenUI, false);
    canClickOnFloors = false;
    Show(confirmFloor, true);
    Show(cancelFloor, true);
    // Besides being the material to go back to, this value marks a pending preview: -1 means there
    // is none. Confirming, cancelling and leaving all test it.
    previousIdMatFloor = houseRepresenter->GetIdMatOfFloor(*floor);
    const auto& material = floorMatPool->floorsMats[index];
    // The index is a place in the pool, while the record needs the id, which is the material's
    // name read as a number. The material at index 2 may be named "13", and 13 is then what gets
    // recorded.
    idFloorMatSelected = HouseRepUtils::ParseLayoutInt(material.name, "floor material id");
    HouseRepUtils::ApplyMaterialOnFloor(*floor, material);  // a preview: nothing recorded yet
    if (Engine::Label* hint = floorHint.Get()) {
        hint->text = material.label + ": confirm for $" +
                     std::to_string(Catalogue().changingFloorPrice) + " or cancel";
    }
}

void HBManager::ConfirmFloorMaterial() {
    Engine::GameObject* floor = floorSelected.Get();
    if (floor == nullptr || previousIdMatFloor == -1)
        return;
    const std::int32_t price = Catalogue().changingFloorPrice;
    // Having exactly the price is enough. The test comes before any change, so a refusal leaves
    // both money and records untouched.
    if (GameData::money < price) {
        // The preview and its two buttons stay: the player may cancel.
        ShowMessage("You don't have enough money do this ($" + std::to_string(price) + ")");
        return;
    }
    Show(confirmFloor, false);
    Show(cancelFloor, false);
    canClickOnFloors = true;
    // Ends the preview, so that leaving the menu later doesn't put the old material back over the
    // one just bought.
    previousIdMatFloor = -1;
    // The recorded materials follow the order of the floor pieces, so a piece's index is also the
    // index of its record.
    houseRepresenter->floorsMats.at(FloorIndexOf(*floor)) = idFloorMatSelected;
    GameData::money -= price;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    UpdateMoneyTexts();
    if (Engine::Label* hint = floorHint.Get())
        hint->text = "Tap a floor piece to change its material";
}

void HBManager::CancelFloorMaterial() {
    Show(confirmFloor, false);
    Show(cancelFloor, false);
    canClickOnFloors = true;
    // Only the piece's look has to be restored, since choosing a material never touched the
    // record.
    if (Engine::GameObject* floor = floorSelected.Get(); floor && previousIdMatFloor != -1)
        ApplyRecordedMaterial(*floor, previousIdMatFloor);
    previousIdMatFloor = -1;
    if (Engine::Label* hint = floorHint.Get())
        hint->text = "Tap a floor piece to change its material";
}

// Taps on floors stay enabled, so closing the chooser without a choice lets the player tap the
// same or another piece again.
void HBManager::CloseFloorPanel() {
    Show(floorsPanel, false);
    Show(screenUI, false);
}

void HBManager::LeaveFloorMenu() {
    ShowMenu(houseBuildingHome);
    // Leaving with an unconfirmed preview counts as cancelling it. After a purchase the id is
    // already -1 and the new material stays.
    if (Engine::GameObject* floor = floorSelected.Get(); floor && previousIdMatFloor != -1)
        ApplyRecordedMaterial(*floor, previousIdMatFloor);
    previousIdMatFloor = -1;
    // Outside the floor menu a tap on the floor opens nothing: no chooser is left waiting for
    // the menu's next opening.
    canClickOnFloors = false;
    CloseFloorPanel();
    SetCameraMovements(camMvtEnabledBackup);
}

void HBManager::ApplyRecordedMaterial(Engine::GameObject& floor, std::int32_t matId) {
    HouseRepUtils::ApplyMaterialOnFloor(floor, matId, *floorMatPool);
}

std::size_t HBManager::FloorIndexOf(const Engine::GameObject& floor) const {
    // Pieces are compared by address, not by name. A piece that isn't found throws, since no index
    // could be returned without pointing at another piece's record.
    for (std::size_t i = 0; i < houseRepresenter->FloorCount(); ++i) {
        if (&houseRepresenter->FloorPiece(i) == &floor)
            return i;
    }
    throw std::invalid_argument("\"" + floor.name + "\" is not a floor piece of the house");
}

// --- the improvement menu -------------------------------------------------------------------

std::size_t HBManager::FloorsOfConfiguration(std::int32_t conf) const {
    const Engine::GameObject& configuration = HouseRepresentation::HouseLayout::Configuration(
        houseRepresenter->houseConfigurations, conf);
    // One child of a configuration is not a floor piece, so 5 children give 4 pieces. The test for
    // zero keeps the unsigned subtraction from wrapping round to a huge count.
    return configuration.ChildCount() == 0 ? 0 : configuration.ChildCount() - 1;
}

void HBManager::OpenImproveMenu() {
    // The configuration last looked at stays selected between visits; UpdateImprovementMenu brings
    // it back into range if needed.
    ShowMenu(improveMenu);
    UpdateImprovementMenu();
}

void HBManager::UpdateImprovementMenu() {
    const auto nConfs = static_cast<std::int32_t>(houseRepresenter->houseConfigurations.size());
    // The selection counts from 0. The inner max keeps the upper bound from falling to -1 with an
    // empty list, which std::clamp doesn't allow.
    idImprovementSelected = std::clamp(idImprovementSelected, 0, std::max(0, nConfs - 1));
    const std::int32_t shown = idImprovementSelected;
    if (Engine::Image* image = improvementImage.Get()) {
        image->picture = static_cast<std::size_t>(shown) < improvementThumbnails.size()
                             ? improvementThumbnails[static_cast<std::size_t>(shown)]
                             : transparent;
    }
    if (Engine::Label* text = nPiecesText.Get())
        text->text = "House with " + std::to_string(FloorsOfConfiguration(shown + 1)) + " pieces";
    if (Engine::Label* price = improvementPrice.Get())
        price->text = "$" + std::to_string(Catalogue().improvementPrice);
    // Only the configuration right after the house's can be bought (numbers are 1-based).
    const std::int32_t houseConf = houseRepresenter->houseConf;
    // The selection is 0-based and houseConf 1-based, so equality means "one further". For a house
    // at configuration 2, selection 2 is configuration 3, the one for sale.
    if (Engine::Button* b = improveButton.Get())
        b->interactable = shown == houseConf;
    if (Engine::Button* b = leftImprovement.Get())
        b->interactable = shown != 0;
    if (Engine::Button* b = rightImprovement.Get())
        b->interactable = shown + 1 != nConfs;
    if (Engine::Label* status = improvementStatus.Get()) {
        // With houseConf 2, selections 0, 1, 2 and 3 read as smaller, current, next and too far
        // ahead.
        status->text = shown + 1 == houseConf  ? "Your house now"
                       : shown + 1 < houseConf ? "Smaller than your house"
                       : shown == houseConf    ? "Your next house"
                                               : "Improve to the houses before it first";
    }
}

void HBManager::ShowPreviousImprovement() {
    if (idImprovementSelected == 0)
        return;
    --idImprovementSelected;
    UpdateImprovementMenu();
}

void HBManager::ShowNextImprovement() {
    // The buttons are disabled at both ends too, but this guard keeps the selection in range when
    // the method is called another way.
    if (idImprovementSelected + 1 >=
        static_cast<std::int32_t>(houseRepresenter->houseConfigurations.size()))
        return;
    ++idImprovementSelected;
    UpdateImprovementMenu();
}

void HBManager::ImproveHouse() {
    HouseRepresentation::HouseRepresenter& house = *houseRepresenter;
    // With the largest house nothing can match: given 4 configurations, houseConf is 4 while the
    // selection stops at 3.
    if (idImprovementSelected != house.houseConf)
        return;  // only the next configuration is for sale
    const std::int32_t price = Catalogue().improvementPrice;
    if (GameData::money < price) {
        ShowMessage("You don't have enough money to do this");
        return;
    }
    const std::int32_t newConf = idImprovementSelected + 1;
    // Looked up before the money is taken, so an exception here costs the player nothing.
    const Engine::GameObject& configuration =
        HouseRepresentation::HouseLayout::Configuration(house.houseConfigurations, newConf);
    GameData::money -= price;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    UpdateMoneyTexts();

    Engine::Destroy(house.floorsAndWalls.Get());
    Engine::GameObject& built = Engine::Instantiate(configuration, &house.gameObject());
    // Puts the building ahead of the furniture, which hangs under the same parent.
    built.SetAsFirstSibling();
    // The reference has to name the new building before listeners are attached and floors counted,
    // as both concern its pieces.
    house.floorsAndWalls = built.GetRef();
    AttachFloorListeners();
    // Larger configurations keep the smaller ones' floor pieces first: each recorded material
    // keeps its piece, and the new pieces start with material 0.
    house.floorsMats.resize(house.FloorCount(), kNewFloorMaterial);
    // The new building comes with its template's looks, so every piece is coloured again from the
    // records. Records 3, 0, 7 grown to five pieces become 3, 0, 7, 0, 0.
    for (std::size_t i = 0; i < house.floorsMats.size(); ++i)
        ApplyRecordedMaterial(house.FloorPiece(i), house.floorsMats[i]);
    // Set before the menu is refreshed, so the configuration just bought reads as the current
    // house and its buy button is disabled.
    house.houseConf = newConf;
    UpdateImprovementMenu();
    General::GeneralUtils::GameObjectiveIsAttained(kImproveYourHouseGoal);
    UpdateMoneyTexts();  // the goal's reward
}

void HBManager::LeaveImproveMenu() {
    ShowMenu(houseBuildingHome);
}

}  // namespace Korvani::HouseBuilding
