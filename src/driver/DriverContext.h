#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "driver/GameStateReader.h"
#include "engine/Math.h"

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Driver {

// What the commands act on: the runtime, the frame clock, the output and the optional renderer.
// Every frame goes through StepFrame, so input reaches the game exactly as a player's would and
// errors of the game fail the command that caused them.
class DriverContext {
  public:
    // Draws and presents the frame just run (rendering runs only); may throw CommandFailed.
    using DrawHook = std::function<void()>;
    // Writes the last drawn frame as PNG; returns an empty text or the reason it could not.
    using ScreenshotHook = std::function<std::string(const std::string& path)>;
    // Runs before every frame (the session recorder notes the screen there).
    using BeforeFrameHook = std::function<void()>;
    // Hears of a change the driver makes without input (a session recorder cannot replay it).
    using UnrecordedHook = std::function<void(const std::string& what)>;

    DriverContext(Engine::Runtime& runtime, std::ostream& out);
    ~DriverContext();
    DriverContext(const DriverContext&) = delete;
    DriverContext& operator=(const DriverContext&) = delete;

    Engine::Runtime& Runtime() const { return runtime_; }
    // The active scene, with the interface laid out for the current screen.
    Engine::Scene& Scene() const;
    std::ostream& Out() const { return out_; }
    GameStateReader& Game() { return game_; }

    void SetDrawHook(DrawHook hook) { draw_ = std::move(hook); }
    void SetScreenshotHook(ScreenshotHook hook) { screenshot_ = std::move(hook); }
    void SetBeforeFrameHook(BeforeFrameHook hook) { beforeFrame_ = std::move(hook); }
    void SetUnrecordedHook(UnrecordedHook hook) { unrecorded_ = std::move(hook); }
    void NoteUnrecorded(const std::string& what) const;
    // The seed of the game's random source (--seed), when the session told it.
    void SetSeed(std::uint64_t seed) { seed_ = seed; }
    std::optional<std::uint64_t> Seed() const { return seed_; }
    bool CanScreenshot() const { return static_cast<bool>(screenshot_); }
    void Screenshot(const std::string& path) const;

    // One frame of the virtual clock (drawn when rendering); fails on a game error in it.
    void StepFrame();
    void StepFrames(long count);
    // Press and release at a screen point, one frame each: the player's click or tap.
    void Tap(Engine::Vec2 point);
    bool OnScreen(Engine::Vec2 point) const;

    // Errors the runtime reports (failing routine, handler, scene start). When failing on them,
    // the command during which one happens fails with it.
    void FailOnRuntimeErrors();
    void ThrowIfRuntimeError();

  private:
    Engine::Runtime& runtime_;
    std::ostream& out_;
    DrawHook draw_;
    ScreenshotHook screenshot_;
    BeforeFrameHook beforeFrame_;
    UnrecordedHook unrecorded_;
    std::optional<std::uint64_t> seed_;
    GameStateReader game_;
    std::string pendingError_;
    bool ownsErrorHandler_ = false;
};

}  // namespace Driver
