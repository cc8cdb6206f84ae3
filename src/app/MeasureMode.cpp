#include "app/MeasureMode.h"

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

#include "CharacterCust/CharacterCustUtils.h"
#include "CharacterCust/CharacterModelLibrary.h"
#include "General/GameContent.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/SceneParams.h"
#include "app/AppOptions.h"
#include "app/DataDirectory.h"
#include "app/FrameTarget.h"
#include "app/GameSession.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

namespace App {

namespace {

constexpr int kMenuFrames = 600;
// Offscreen drawing runs on the software rasteriser: fewer frames give its figure in seconds.
constexpr int kDrawnFrames = 60;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time of the whole process (every thread, the offscreen rasteriser's included).
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Row(const std::string& figure, const std::string& value) {
    std::printf("| %-44s | %16s |\n", figure.c_str(), value.c_str());
}

std::string Ms(double ms) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f ms", ms);
    return buffer;
}

// What the main menu does before any other scene can start: the catalogue and the
// customisation categories (a first start publishes them only after the privacy acceptance).
std::string PublishCatalogue(GameSession& session) {
    using Korvani::General::GameParams;
    if (!session.Content().Ok())
        return session.Content().problem;
    if (!GameParams::gameParams) {
        auto catalogue = std::make_shared<Korvani::General::GameParamsContainer>();
        catalogue->Initialize(session.Content());
        GameParams::gameParams = catalogue;
    }
    Korvani::CharacterCust::CharacterCustUtils::Initialize();
    return {};
}

std::string PrepareNewCharacter(GameSession& session) {
    Korvani::General::SceneParams::characterCust = {};
    return PublishCatalogue(session);
}

// A new game in memory, as confirming a new character makes one, without touching the store.
std::string PrepareNewGame(GameSession& session) {
    if (std::string why = PublishCatalogue(session); !why.empty())
        return why;
    // The first male template with the items it arrives wearing, as a player who confirms at once.
    const auto& catalogue = *Korvani::General::GameParams::gameParams;
    const auto& library = *catalogue.characterModels;
    Korvani::CharacterCust::CharacterCustData look;
    look.itemsNumbers = Korvani::CharacterCust::CharacterCustUtils::GetCustItemNumbers(
        library.Template(catalogue.malesTemplates.at(0)));
    Engine::MemoryStore store;
    Korvani::General::GameData::WriteNewGame(store, look);
    Korvani::General::GameData::Initialize(store);
    Korvani::General::SceneParams::ResetForLoadedGame();
    return {};
}

// A new game whose house is the largest configuration (22 floor pieces) furnished with the
// largest template layout's articles: building mode's heaviest start.
std::string PrepareLargestHouse(GameSession& session) {
    if (std::string why = PrepareNewGame(session); !why.empty())
        return why;
    const std::string t3 = Korvani::General::GameParams::gameParams->GetNPCHouse3();
    std::string layout = "4";
    for (int i = 0; i < 22; ++i)
        layout += ";0";
    std::size_t at = 0;
    for (int i = 0; i < 17; ++i)
        at = t3.find(';', at) + 1;  // past "3" and its 16 floors
    Korvani::General::GameData::playerHouse = layout + ";" + t3.substr(at);
    return {};
}

// A new game whose player has just got out of his house.
std::string PrepareLeavingHome(GameSession& session) {
    if (std::string why = PrepareNewGame(session); !why.empty())
        return why;
    Korvani::General::SceneParams::city = {};
    return {};
}

}  // namespace

std::vector<MeasureMode::SceneProbe> MeasureMode::Probes() {
    // A scene joins this list once the state it starts from can be prepared in memory.
    return {
        {"MainMenu", [](GameSession&) { return std::string(); }},
        {"Gender", [](GameSession&) { return std::string(); }},
        {"CharacterCust", PrepareNewCharacter},
        {"House", PrepareNewGame},
        {"City", PrepareLeavingHome},
        {"HouseBuilding", PrepareLargestHouse},
    };
}

MeasureMode::FrameCost MeasureMode::MeanFrameCost(GameSession& session, FrameTarget* target,
                                                  int frames) {
    Engine::Runtime& runtime = session.Runtime();
    FrameCost total;
    for (int i = 0; i < frames; ++i) {
        const double start = ProcessCpuMs();
        runtime.Frame(Engine::Time::kVirtualFrame);
        const double updated = ProcessCpuMs();
        if (target != nullptr)
            target->DrawAndPresent(runtime);
        total.updateMs += updated - start;
        total.drawMs += ProcessCpuMs() - updated;
    }
    return {total.updateMs / frames, total.drawMs / frames};
}

std::string MeasureMode::TimeSceneSetUp(GameSession& session, const SceneProbe& probe) {
    Engine::Runtime& runtime = session.Runtime();
    if (!runtime.scenes.IsRegistered(probe.scene))
        return "not registered";
    if (std::string why = probe.prepare(session); !why.empty())
        return why;
    // The build (which starts the scene's components) and its first frame.
    const Clock::time_point start = Clock::now();
    runtime.scenes.LoadNow(probe.scene);
    runtime.Frame(Engine::Time::kVirtualFrame);
    const double ms = MsSince(start);
    if (runtime.scenes.HasPendingLoad() || runtime.scenes.ActiveName() != probe.scene) {
        // A scene that cannot start sends the player to the main menu with the reason.
        const std::string reason = Korvani::General::SceneParams::mainMenu.pendingMessage;
        return reason.empty() ? "refused to start" : "refused to start: " + reason;
    }
    return Ms(ms);
}

double MeasureMode::PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int MeasureMode::Run(const AppOptions& options, ProcessStart processStart) {
    std::unique_ptr<FrameTarget> target;
    if (options.Draws())
        target = FrameTarget::OpenOffscreen(options.Width(), options.Height());
    const double windowReadyMs = MsSince(processStart);
    GameSession session(options, DataDirectory::Resolve(options.dataDir));
    Engine::Runtime& runtime = session.Runtime();
    session.StartAtMainMenu();
    runtime.Frame(Engine::Time::kVirtualFrame);
    if (target != nullptr)
        target->DrawAndPresent(runtime);
    const double coldStartMs = MsSince(processStart);
    const double updateMs = MeanFrameCost(session, nullptr, kMenuFrames).updateMs;
    const double drawMs =
        target != nullptr ? MeanFrameCost(session, target.get(), kDrawnFrames).drawMs : 0;

    std::printf("Korvani Life figures, %dx%d, %s\n\n", runtime.screen.width, runtime.screen.height,
                target != nullptr ? "drawn offscreen" : "not drawn");
    Row("figure", "value");
    std::printf("|%s|%s|\n", std::string(46, '-').c_str(), std::string(18, '-').c_str());
    Row("cold start to first main-menu frame", Ms(coldStartMs));
    if (target != nullptr)
        Row("  of which window and renderer start", Ms(windowReadyMs));
    Row("main-menu frame, game CPU (mean of " + std::to_string(kMenuFrames) + ")", Ms(updateMs));
    if (target != nullptr) {
        Row("main-menu frame, drawing CPU (mean of " + std::to_string(kDrawnFrames) + ")",
            Ms(drawMs));
    }
    for (const SceneProbe& probe : Probes()) {
        Row("scene set-up: " + probe.scene, TimeSceneSetUp(session, probe));
    }
    char peak[32];
    std::snprintf(peak, sizeof peak, "%.1f MB", PeakResidentMb());
    Row("peak resident memory", peak);
    return 0;
}

}  // namespace App
