#pragma once
#include "engine/Math.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Pointer input at screen points, through the player's path: `tap`, `tap-world`, `tap-object`
// (a world object at its rendered centre, an interface object at its rectangle's), `drag`,
// `scroll`.
class PointerCommands {
  public:
    static void Tap(DriverContext& context, const ScriptCommand& command);
    static void TapWorld(DriverContext& context, const ScriptCommand& command);
    static void TapObject(DriverContext& context, const ScriptCommand& command);
    static void Drag(DriverContext& context, const ScriptCommand& command);
    static void Scroll(DriverContext& context, const ScriptCommand& command);

  private:
    // Where the world point appears through the scene's main camera.
    static Engine::Vec2 ScreenPointOf(const Engine::Scene& scene, Engine::Vec3 world);
    static void RequireOnScreen(const DriverContext& context, Engine::Vec2 point, const char* what);
    static void TapInterfaceObject(DriverContext& context, const Engine::GameObject& object);
};

}  // namespace Driver
