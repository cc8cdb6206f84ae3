#pragma once
#include "engine/Component.h"

namespace Engine {
class Scene;
}

namespace Korvani::General {

// What the menu hub and the event manager ask of the house scene's controller. They belong to a
// lower layer than the house, so they find this component on the scene's "House Manager", as
// the game's rules name it, and call it; the house carries an implementation.
class HouseHost : public Engine::Component {
  public:
    static constexpr const char* kControllerName = "House Manager";

    // Saves the player's house and opens house building mode (the hub's "House Building").
    virtual void ShowHouseBuildingMenu() = 0;
    // A home party's guests start arriving (step 2 begins) and start leaving (step 4 begins).
    virtual void StartInstantiatingGuests() = 0;
    virtual void StartRemovingGuests() = 0;

    // The host on the scene's "House Manager", or null (another scene, or a house without one).
    static HouseHost* Find(const Engine::Scene& scene);

  protected:
    HouseHost() = default;
    HouseHost(const HouseHost& other) : Engine::Component(other) {}
};

}  // namespace Korvani::General
