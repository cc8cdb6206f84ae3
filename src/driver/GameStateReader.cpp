#include "driver/GameStateReader.h"

#include "General/AdditionalAspectsMgr.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/SavedGame.h"
#include "General/SceneParams.h"
#include "driver/CommandFailed.h"
#include "engine/MemoryStore.h"
#include "engine/Scene.h"

namespace Driver {

bool GameStateReader::TimeFrozen(const Engine::Scene& scene) const {
    std::vector<Engine::GameObject*> objects;
    scene.CollectActive(objects);
    for (const Engine::GameObject* object : objects) {
        if (const auto* aspects = object->GetComponent<Korvani::General::AdditionalAspectsMgr>()) {
            return aspects->timeFrozen;
        }
    }
    return false;
}

std::int32_t GameStateReader::IdHouse() const {
    return Korvani::General::SceneParams::house.idHouse;
}

std::optional<GameStateReader::RunningEvent> GameStateReader::OccuringEvent() const {
    const auto& running = Korvani::General::SceneParams::allScenes.occuringEvent;
    if (!running)
        return std::nullopt;
    return RunningEvent{running->evt ? running->evt->eventType : std::string(), running->step,
                        running->minLeft};
}

bool GameStateReader::GameLoaded() {
    // A loaded game always drives a car; before the first Continue or new game there is none.
    return Korvani::General::GameParams::gameParams != nullptr &&
           Korvani::General::GameData::currentCar != nullptr;
}

std::optional<GameStateReader::SavedKeys> GameStateReader::SavedGame() const {
    using Korvani::General::SavedGame;
    if (!GameLoaded())
        return std::nullopt;
    // Exactly what a save writes: the save itself, into a store of our own, through the
    // catalogue the game's references point into (back at the main menu, a new one is
    // published).
    using Korvani::General::GameData;
    const Korvani::General::GameParamsContainer& catalogue =
        GameData::loadedCatalogue ? *GameData::loadedCatalogue
                                  : *Korvani::General::GameParams::gameParams;
    Engine::MemoryStore store;
    try {
        GameData::Save(store, catalogue);
    } catch (const std::exception& error) {
        throw CommandFailed(std::string("the game in memory cannot be saved: ") + error.what());
    }
    // Each value with the kind the save gave it ("Money" an integer, "Date" a text...).
    SavedKeys keys;
    for (const char* key :
         {SavedGame::kPlayerHouse, SavedGame::kMoney, SavedGame::kFundamentalLevels,
          SavedGame::kInventory, SavedGame::kPlayerCharacter, SavedGame::kRelations,
          SavedGame::kStatistics, SavedGame::kDate, SavedGame::kEvents, SavedGame::kCurrentJob,
          SavedGame::kGameObjectivesAttained, SavedGame::kCurrentCar}) {
        const auto value = store.Values().find(key);
        if (value == store.Values().end()) {
            throw CommandFailed(std::string("a save of the game in memory does not write ") + key);
        }
        keys.emplace_back(key, value->second);
    }
    return keys;
}

}  // namespace Driver
