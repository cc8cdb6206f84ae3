#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/Runtime.h"

namespace Korvani::General {
class GameContent;
}

namespace App {

// The running game: the engine runtime with the saved-game store, the seeded random source, the
// game's content and its scenes, started at the main menu.
class GameSession {
  public:
    GameSession(const AppOptions& options, const std::string& dataDir);

    Engine::Runtime& Runtime() { return runtime_; }
    // The seed of the game's random source (--seed, else fixed headless or the clock's).
    std::uint64_t Seed() const { return seed_; }
    const Korvani::General::GameContent& Content() const { return *content_; }
    // Builds the main menu (throws when its builder fails).
    void StartAtMainMenu();

  private:
    static std::uint64_t SeedFor(const AppOptions& options);

    Engine::Runtime runtime_;
    std::uint64_t seed_ = 0;
    std::shared_ptr<const Korvani::General::GameContent> content_;
};

}  // namespace App
