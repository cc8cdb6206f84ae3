#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "General/Gender.h"
#include "General/KVEvent.h"
#include "General/KVEventData.h"
#include "General/NPC.h"
#include "engine/Math.h"

namespace Korvani::General {

struct CharacterCustParams {
    Gender gender = Gender::Male;
    bool clothingStore = false;  // true: the paid change of look of the clothing store
};

struct HouseParams {
    std::int32_t idHouse = -1;  // -1: the player's own house; else the townsperson's index
};

struct AllScenesParams {
    std::optional<KVEventData> occuringEvent;
    std::shared_ptr<KVEvent> recentlyFailedEvent;  // null: none
    bool sleptOrWorkedOrDied = false;
    // Goals whose "Objective achieved" window was still open when its scene ended (a goal
    // reached on the way into a house or out of the clothing store), in the order they opened:
    // the next scene that shows goal windows shows them again.
    std::vector<int> unseenObjectiveWindows;
};

struct CityParams {
    // The place of the player's house in the city (x, z).
    static constexpr Engine::Vec2 kPlayerHousePos{287.1419f, 48.33708f};

    Engine::Vec2 currentBuildingPos = kPlayerHousePos;
    std::vector<std::shared_ptr<const NPC>> guests;  // riding with the player during an event
};

struct MainMenuParams {
    // A message the main menu shows the next time it starts (a place that could not open);
    // emptied once shown.
    std::string pendingMessage;
};

// What one scene hands to the next. Lives for the whole run.
class SceneParams {
  public:
    static CharacterCustParams characterCust;
    static HouseParams house;
    static AllScenesParams allScenes;
    static CityParams city;
    static MainMenuParams mainMenu;

    // What Continue and a new game set: idHouse -1, no running or failed event,
    // sleptOrWorkedOrDied true.
    static void ResetForLoadedGame();
};

}  // namespace Korvani::General
