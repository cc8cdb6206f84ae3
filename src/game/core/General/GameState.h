#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CharacterCust/CharacterCustData.h"
#include "General/Car.h"
#include "General/FundamentalLevels.h"
#include "General/GameObjective.h"
#include "General/Inventory.h"
#include "General/Job.h"
#include "General/KVDate.h"
#include "General/KVEvent.h"
#include "General/Relation.h"
#include "General/Statistics.h"

namespace Korvani::General {

// The fields of GameData as one value: a load builds one aside and GameData takes it over only
// when the whole load succeeded.
struct GameState {
    std::int32_t money = 0;
    std::string playerHouse;
    FundamentalLevels fundamentalLevels;
    Inventory inventory;
    CharacterCust::CharacterCustData characterCust;
    std::vector<std::shared_ptr<Relation>> relations;
    Statistics statistics;
    KVDate currDate;
    std::vector<std::shared_ptr<KVEvent>> events;
    std::shared_ptr<const Job> currentJob;  // null: no job
    std::vector<std::shared_ptr<const GameObjective>> attainedGameObjectives;
    std::shared_ptr<const Car> currentCar;
};

}  // namespace Korvani::General
