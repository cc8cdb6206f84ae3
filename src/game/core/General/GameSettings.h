#pragma once
#include <string>
#include <vector>

namespace Engine {
class KeyValueStore;
class Runtime;
}  // namespace Engine

namespace Korvani::General {

// The player's settings, kept in the store beside the saved game under keys of their own (no save
// writes or reads them): full screen or windowed, the interface's size, the sound's volume and
// silence, and whether the needs panel is open when a day at home or in town begins. Each applies
// at once; a missing value is its default, and so is a damaged one (of the wrong kind or out of
// range), which is reported.
struct GameSettings {
    static constexpr const char* kFullscreen = "Settings.Fullscreen";          // int 0 or 1
    static constexpr const char* kInterfaceScale = "Settings.InterfaceScale";  // int, percent
    static constexpr const char* kVolume = "Settings.Volume";                  // int, percent
    static constexpr const char* kMuted = "Settings.Muted";                    // int 0 or 1
    static constexpr const char* kNeedsPanelOpen = "Settings.NeedsPanelOpen";  // int 0 or 1

    static constexpr int kSmallestScale = 80, kLargestScale = 150, kScaleStep = 10;
    static constexpr int kVolumeStep = 10;

    bool fullscreen = false;
    int interfaceScale = 100;
    int volume = 80;
    bool muted = false;
    bool needsPanelOpen = true;

    bool operator==(const GameSettings&) const = default;

    // Every setting from the store; each damaged one reads as its default, its details go to
    // stderr and its name for the player ("interface size") to `damaged`. A store that cannot be
    // read at all raises its Engine::StoreError.
    static GameSettings Read(const Engine::KeyValueStore& store,
                             std::vector<std::string>* damaged = nullptr);
    // What the running game's store holds, or the defaults when it cannot be read (logged).
    static GameSettings Current();
    // Every setting, in one write (an Engine::StoreError when it cannot be made).
    void Write(Engine::KeyValueStore& store) const;
    // Into the engine: the screen, the interface scale, the sound.
    void ApplyTo(Engine::Runtime& runtime) const;

    // At the program's start: read, applied, and the main menu asked to say which were damaged.
    static void LoadAtStart(Engine::Runtime& runtime);
    // "Some of your settings could not be read ...", naming them.
    static std::string DamagedText(const std::vector<std::string>& damaged);
};

}  // namespace Korvani::General
