/*
 * Moves the player's settings between the store, the engine and the main menu's message. Read
 * fetches each value through ReadInt, so a damaged one costs only itself, while a fault of the
 * whole store leaves Read as an exception. Current and LoadAtStart catch that exception and
 * continue with the defaults. Only LoadAtStart collects the names of damaged settings, and it
 * applies the settings before it queues the message.
 */
#include "General/GameSettings.h"

#include "General/ProblemReport.h"
#include "General/SaveFormatError.h"
#include "General/SceneParams.h"
#include "engine/KeyValueStore.h"
#include "engine/Runtime.h"

namespace Korvani::General {

namespace {

// One stored integer from `min` to `max`; the default when missing, and when damaged (reported).
// Faults of the whole store (damaged file, another game's lock) go on to the caller.
int ReadInt(const Engine::KeyValueStore& store, const char* key, const char* name, int min, int max,
            int fallback, std::vector<std::string>* damaged) {
    try {
        if (!store.HasKey(key))
            return fallback;
        const int value = store.GetInt(key);
        if (value < min || value > max) {
            // Caught by the handler below, so a number out of range ends like a value of the wrong
            // kind: logged, named in `damaged` and replaced by the fallback.
            throw SaveFormatError(key, "holds " + std::to_string(value) + ", not a value from " +
                                           std::to_string(min) + " to " + std::to_string(max));
        }
        return value;
    } catch (const SaveFormatError& e) {
        ProblemReport::LogDetails("settings: reading a setting", e);
    } catch (const Engine::StoreError& e) {
        if (e.Fault() != Engine::StoreFault::Other)
            throw;
        ProblemReport::LogDetails("settings: reading a setting", e);  // a text, not a number
    }
    // Only the two handlers lead here. A missing key has already returned, so a first start
    // reports nothing as damaged.
    if (damaged != nullptr)
        damaged->emplace_back(name);
    return fallback;
}

bool ReadFlag(const Engine::KeyValueStore& store, const char* key, const char* name, bool fallback,
              std::vector<std::string>* damaged) {
    // Anything but 0 or 1 counts as damaged: a stored 2 gives the fallback, not true.
    return ReadInt(store, key, name, 0, 1, fallback ? 1 : 0, damaged) == 1;
}

}  // namespace

GameSettings GameSettings::Read(const Engine::KeyValueStore& store,
                                std::vector<std::string>* damaged) {
    const GameSettings defaults;
    GameSettings s;
    s.fullscreen = ReadFlag(store, kFullscreen, "screen", defaults.fullscreen, damaged);
    s.interfaceScale = ReadInt(store, kInterfaceScale, "interface size", kSmallestScale,
                               kLargestScale, defaults.interfaceScale, damaged);
    s.volume = ReadInt(store, kVolume, "volume", 0, 100, defaults.volume, damaged);
    s.muted = ReadFlag(store, kMuted, "sound", defaults.muted, damaged);
    s.needsPanelOpen =
        ReadFlag(store, kNeedsPanelOpen, "needs panel", defaults.needsPanelOpen, damaged);
    return s;
}

GameSettings GameSettings::Current() {
    try {
        return Read(Engine::Runtime::Instance().Store());
    } catch (const Engine::StoreError& e) {
        ProblemReport::LogDetails("settings: reading the settings", e);
        return {};
    }
}

void GameSettings::Write(Engine::KeyValueStore& store) const {
    // All five values are set before Commit; an exception from one of them leaves the function
    // without reaching it.
    Engine::WriteScope scope(store);
    store.SetInt(kFullscreen, fullscreen ? 1 : 0);
    store.SetInt(kInterfaceScale, interfaceScale);
    store.SetInt(kVolume, volume);
    store.SetInt(kMuted, muted ? 1 : 0);
    store.SetInt(kNeedsPanelOpen, needsPanelOpen ? 1 : 0);
    scope.Commit();
}

void GameSettings::ApplyTo(Engine::Runtime& runtime) const {
    runtime.screen.fullscreen = fullscreen;
    // Percent to factor: 125 becomes 1.25. Dividing as float matters, since integer division would
    // give 1.
    runtime.ui.interfaceScale = static_cast<float>(interfaceScale) / 100.0f;
    runtime.Sound().SetVolume(static_cast<float>(volume) / 100.0f);
    runtime.Sound().SetMuted(muted);
}

void GameSettings::LoadAtStart(Engine::Runtime& runtime) {
    std::vector<std::string> damaged;
    // Already holds the defaults. When Read throws, the assignment does not happen and these are
    // what ApplyTo receives.
    GameSettings settings;
    try {
        settings = Read(runtime.Store(), &damaged);
    } catch (const Engine::StoreError& e) {
        // The main menu tells the player about a store it cannot read; the defaults serve.
        ProblemReport::LogDetails("settings: reading the settings", e);
    }
    settings.ApplyTo(runtime);
    if (!damaged.empty()) {
        std::string& pending = SceneParams::mainMenu.pendingMessage;
        // Appends, so a message already waiting for the menu is kept, with one space between.
        pending += (pending.empty() ? "" : " ") + DamagedText(damaged);
    }
}

std::string GameSettings::DamagedText(const std::vector<std::string>& damaged) {
    std::string names;
    // The last name is joined by " and ", earlier ones by commas: "screen, volume and sound". An
    // empty list would leave empty brackets, so LoadAtStart tests for that first.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        if (i > 0)
            names += i + 1 == damaged.size() ? " and " : ", ";
        names += damaged[i];
    }
    return "Some of your settings could not be read, so they are back to their defaults (" + names +
           "). You can change them again under Settings.";
}

}  // namespace Korvani::General
