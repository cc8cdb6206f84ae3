#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
class Scene;
}

namespace Driver {

// Reads the game's own state for `state`: the scene hand-over record and, once a game is loaded,
// the values a save would write.
class GameStateReader {
  public:
    struct RunningEvent {
        std::string type;
        std::int32_t step = 0;
        std::int32_t minLeft = 0;
    };
    using SavedValue = std::variant<std::string, std::int32_t>;
    using SavedKeys = std::vector<std::pair<std::string, SavedValue>>;

    // Whether the scene's game clock stands still (false in scenes without one).
    bool TimeFrozen(const Engine::Scene& scene) const;
    std::int32_t IdHouse() const;
    std::optional<RunningEvent> OccuringEvent() const;
    // The saved keys in save order with the values a save would write now, or nothing when no
    // game is loaded.
    std::optional<SavedKeys> SavedGame() const;
    static bool GameLoaded();
};

}  // namespace Driver
