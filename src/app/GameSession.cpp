#include "app/GameSession.h"

#include <chrono>

#include "General/ContentPaths.h"
#include "General/GameContent.h"
#include "General/GameScenes.h"
#include "General/GameSettings.h"
#include "General/InstallationKeys.h"
#include "audio/SdlSound.h"
#include "engine/DataFolderStore.h"

namespace App {

namespace {
// Headless runs must repeat exactly, so without --seed they use this one, never the clock.
constexpr std::uint64_t kHeadlessSeed = 1;
}  // namespace

GameSession::GameSession(const AppOptions& options, const std::string& dataDir) {
    runtime_.screen = {options.Width(), options.Height()};
    // Scripts and measurements step the virtual clock, even in a window.
    runtime_.time.virtualClock = options.headless || options.measure || !options.script.empty();
    runtime_.SetStore(std::make_unique<Engine::DataFolderStore>(
        dataDir, &Korvani::General::InstallationKeys::WriteIntoFreshStore));
    seed_ = SeedFor(options);
    runtime_.random.Seed(seed_);
    // Headless runs and measurements stay silent; a player hears the game.
    if (!options.headless && !options.measure) {
        runtime_.SetSound(
            std::make_shared<Audio::SdlSound>(Korvani::General::ContentDir() + "/sounds"));
    }
    Korvani::General::GameSettings::LoadAtStart(runtime_);
    content_ = Korvani::General::GameContent::Load(Korvani::General::ContentDir());
    Korvani::RegisterGameScenes(runtime_.scenes, content_);
}

std::uint64_t GameSession::SeedFor(const AppOptions& options) {
    if (options.seed)
        return *options.seed;
    if (options.headless || options.measure)
        return kHeadlessSeed;
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void GameSession::StartAtMainMenu() {
    runtime_.scenes.LoadNow("MainMenu");
}

}  // namespace App
