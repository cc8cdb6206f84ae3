#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "City/NamedBuildings.h"
#include "City/RoadNode.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace Korvani::City {

// The objects of a built town that the city scene's controller holds, named as its fields.
struct TownObjects {
    std::vector<Engine::Ref<RoadNode>> nodes;  // every road node, in the town's order
    Engine::ObjectRef playerHouse;
    Engine::ObjectRef SimpleFood, ProductValue, Enjoy;
    Engine::ObjectRef BurgerEmpire, InRice, OpenSalad;
    Engine::ObjectRef ClothesNation;
    Engine::ObjectRef BowlingClub, MoviesNow, Macroplay;
    Engine::ObjectRef AutoMachine;
    std::vector<Engine::ObjectRef> NPCsHouses;  // index i: townsperson i's house
    std::vector<Engine::ObjectRef> otherBuilding;

    // The field of building i of kNamedBuildings.
    Engine::ObjectRef& Named(std::size_t i) { return this->*kFields.at(i); }

  private:
    static constexpr std::array<Engine::ObjectRef TownObjects::*, 11> kFields{
        &TownObjects::SimpleFood,    &TownObjects::ProductValue, &TownObjects::Enjoy,
        &TownObjects::BurgerEmpire,  &TownObjects::InRice,       &TownObjects::OpenSalad,
        &TownObjects::ClothesNation, &TownObjects::BowlingClub,  &TownObjects::MoviesNow,
        &TownObjects::Macroplay,     &TownObjects::AutoMachine};
    static_assert(kFields.size() == kNamedBuildings.size(), "one field per building with a use");
};

}  // namespace Korvani::City
