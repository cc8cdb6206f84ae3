#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SoundService.h"
#include "engine/Time.h"
#include "engine/ui/UISystem.h"

namespace Engine {

struct Screen {
    int width = 1920;
    int height = 1080;
    // Whether the game fills the screen: the player's choice (the settings, F11), which a window
    // follows; a headless run has none to follow.
    bool fullscreen = false;
};

// The engine services of one running game: time, input, screen, scenes, interface, store and
// random. Every scene it loads holds a pointer to it, and engine components reach the services
// through their scene (Component::GetRuntime). Exactly one exists at a time (the app's, or a
// test's); game code may still reach it through Instance().
class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Instance();
    static bool Exists();

    Time time;
    Input input;
    Screen screen;
    SceneManager scenes{this};
    UISystem ui;
    // Seeded by the session (--seed); the game's every random draw comes from here.
    Random random;

    // What is heard: silent (SilentSound) until the app gives a real one.
    SoundService& Sound() const { return *sound_; }
    void SetSound(std::shared_ptr<SoundService> sound);

    KeyValueStore& Store();
    bool HasStore() const { return store_ != nullptr; }
    void SetStore(std::unique_ptr<KeyValueStore> store);

    // One frame: latch input (F11 switches full screen), interface events (a click plays
    // Sounds::kPress), a tap on the world (TapRule), component updates
    // and routines, end of frame (destroyed objects freed, a requested scene loaded and started).
    void Frame(double frameSeconds);

    // Programming errors caught at a frame boundary (a failing routine or scene start). The
    // default prints to stderr; the test driver fails on them.
    std::function<void(const std::string& where, const std::string& what)> onError;
    void ReportError(const std::string& where, const std::exception_ptr& error);
    // An error of the running scene (an interface or tap handler, an update, a routine): reported,
    // then handed to the scene manager's onRunError.
    void ReportSceneError(const std::string& where, const std::exception_ptr& error);
    int ErrorCount() const { return errorCount_; }

  private:
    // The ambient loop follows the active scene's (Scene::ambientSound) once it has started.
    void FollowSceneAmbient();

    std::unique_ptr<KeyValueStore> store_;
    std::shared_ptr<SoundService> sound_;
    std::string ambient_;
    int errorCount_ = 0;
};

}  // namespace Engine
