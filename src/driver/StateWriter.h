#pragma once
#include <nlohmann/json.hpp>

namespace Engine {
class Runtime;
class GameObject;
}  // namespace Engine

namespace Driver {

class GameStateReader;

// The `state` line: scene, clock, house, running event, open windows and the saved keys.
class StateWriter {
  public:
    static nlohmann::ordered_json Write(const Engine::Runtime& runtime,
                                        const GameStateReader& game);

  private:
    static nlohmann::ordered_json Windows(const Engine::Runtime& runtime);
    static nlohmann::ordered_json Window(const Engine::GameObject& window);
    static nlohmann::ordered_json Event(const GameStateReader& game);
};

}  // namespace Driver
