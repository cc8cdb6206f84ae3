#pragma once
#include "engine/Component.h"

namespace Engine {
class Scene;
}

namespace Korvani::General {

// What the event manager asks of the town scene's controller, found on the scene's "City Mgr" as
// the game's rules name it (the town scene carries an implementation).
class CityHost : public Engine::Component {
  public:
    static constexpr const char* kControllerName = "City Mgr";

    // An outing ran out of time: every guest figure riding with the player goes (the manager
    // empties SceneParams::city.guests itself).
    virtual void RemoveGuests() = 0;

    // The host on the scene's "City Mgr", or null.
    static CityHost* Find(const Engine::Scene& scene);

  protected:
    CityHost() = default;
    CityHost(const CityHost& other) : Engine::Component(other) {}
};

}  // namespace Korvani::General
