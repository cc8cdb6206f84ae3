#pragma once
#include <SDL.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {
class Runtime;
}

namespace AppTest {

// A player's hand on a window, for tests of the windowed modes: each gesture waits until the
// screen shows what it needs (a button, an object, a scene), then pushes into SDL's queue the
// events a mouse or a finger makes, one batch each time the window looks at its events. When the
// gestures are done, or one waited in vain, it closes the window.
class ScriptedHand {
  public:
    ScriptedHand& Click(const std::string& label);
    ScriptedHand& TapObject(const std::string& name);
    ScriptedHand& AwaitScene(const std::string& name);
    ScriptedHand& Drag(Engine::Vec2 from, Engine::Vec2 to, int steps);
    ScriptedHand& Wheel(Engine::Vec2 at, float dy);
    ScriptedHand& Pinch(Engine::Vec2 centre, float fromRadius, float toRadius, int steps);
    ScriptedHand& Rest(int looks);

    // The window's event feed (App::WindowedMode::EventFeed).
    void operator()(const Engine::Runtime& runtime);
    // What a gesture waited for in vain, or empty.
    const std::string& Failure() const { return failure_; }

  private:
    using Batch = std::vector<SDL_Event>;
    // The batches of a gesture, or nothing while the screen does not show what it needs.
    using Gesture = std::function<std::optional<std::vector<Batch>>(const Engine::Runtime&)>;
    static constexpr int kMaxWaitLooks = 600;

    ScriptedHand& Then(std::string what, Gesture gesture);
    static Batch Mouse(Uint32 type, Engine::Vec2 at);
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, Engine::Vec2 at,
                            const Engine::Runtime& runtime);
    static std::vector<Batch> TapBatches(Engine::Vec2 at);
    void Quit();

    std::deque<std::pair<std::string, Gesture>> gestures_;
    std::deque<Batch> batches_;
    int waited_ = 0;
    bool quit_ = false;
    std::string failure_;
};

}  // namespace AppTest
