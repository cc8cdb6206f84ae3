#pragma once
#include "General/HouseHost.h"
#include "engine/ObjectRef.h"

namespace Korvani::House {

class HouseManager;

// The house controller's side of what the menu hub and the event manager ask of "House Manager":
// house building and a home party's guests, handed on to the house controller.
class HouseManagerHost : public Engine::ComponentOf<HouseManagerHost, General::HouseHost> {
  public:
    Engine::Ref<HouseManager> houseManager;

    void ShowHouseBuildingMenu() override;
    void StartInstantiatingGuests() override;
    void StartRemovingGuests() override;
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::House
