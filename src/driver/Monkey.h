#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/FrameWatchdog.h"
#include "driver/PlayerTargets.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace Driver {

class DriverContext;

// `monkey N`: N inputs of a player who presses at random, through the player's own path:
// visible buttons, tappable objects (floors, furniture, buildings, townspeople), taps anywhere,
// drags, the wheel and one- or two-finger touches, with a pause before each (mostly a fraction
// of a second, sometimes minutes, so that timed actions, nights and illnesses come). Every choice
// comes from a generator seeded with the session's seed, so a run repeats exactly: a failure
// replays with the same seed, and the first K inputs of a run are those of any longer run.
//
// A run fails, naming its seed and input, on an error of the game and on a stuck state: for
// kStuckSeconds of the engine's clock, no button that a press reaches, no object that a tap
// reaches, no change of scene and no change of the open windows (their texts and buttons). A
// frame that does not return within kHangSeconds ends the process (FrameWatchdog); a sanitizer's
// report ends it too, after a line that names the seed and the input.
class Monkey {
  public:
    static constexpr double kStuckSeconds = 3600;
    static constexpr double kHangSeconds = 10;

    Monkey(DriverContext& context, std::uint64_t seed, double hangSeconds = kHangSeconds);
    // Throws CommandFailed at the first failure; prints a summary line when all inputs are made.
    void Run(long inputs);

  private:
    enum class Kind { Button, Object, Tap, Drag, Wheel, Touch };
    struct Weight {
        Kind kind;
        int weight;
        const char* name;
    };
    // How often a player does what: mostly buttons and objects.
    static constexpr std::array<Weight, 6> kWeights{{{Kind::Button, 45, "buttons"},
                                                     {Kind::Object, 22, "objects"},
                                                     {Kind::Tap, 8, "taps"},
                                                     {Kind::Drag, 12, "drags"},
                                                     {Kind::Wheel, 6, "wheel turns"},
                                                     {Kind::Touch, 7, "touches"}}};
    static_assert(kWeights.size() == static_cast<std::size_t>(Kind::Touch) + 1,
                  "a weight for every kind of input");

    void Step();
    Kind Choose();
    void Make(Kind kind);
    void Pause();
    void PressOneOf(const std::vector<PlayerTargets::Target>& targets);
    void TapAt(Engine::Vec2 point);
    void Drag();
    void Wheel();
    void Touch();
    void Frames(long count);
    void Frame();
    Engine::Vec2 RandomPoint();
    Engine::Vec2 Clamped(Engine::Vec2 point) const;
    // Fails when the screen has offered nothing for kStuckSeconds.
    void CheckNotStuck();
    std::string OpenWindows() const;
    std::string Where(long inputs) const;
    void PrintSummary(long inputs) const;

    DriverContext& context_;
    const std::uint64_t seed_;
    const double hangSeconds_;
    Engine::Random random_;
    std::optional<FrameWatchdog> watchdog_;  // while a run goes on
    long step_ = 0;
    std::array<long, kWeights.size()> made_{};
    std::map<std::string, long> inputsByScene_;
    long sceneChanges_ = 0;
    std::string scene_, windows_;
    double quietSince_ = 0;
};

}  // namespace Driver
