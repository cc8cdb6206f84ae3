/*
 * Holds the process's single runtime and runs its frame: time and input, then the interface, taps
 * and scene update, then any scene change and a fresh layout. The interface, tap, update and
 * scene-change steps each catch their own exceptions, so a failure in one is reported and the
 * later ones still run. Errors raised while running a scene also go to the scenes' own error
 * handler when one is set.
 */
#include "engine/Runtime.h"

#include <cstdio>
#include <stdexcept>

#include "engine/SilentSound.h"
#include "engine/TapRule.h"

namespace Engine {

namespace {
Runtime* gInstance = nullptr;
}

Runtime::Runtime() : sound_(std::make_shared<SilentSound>()) {
    if (gInstance != nullptr)
        throw std::logic_error("a Runtime already exists");
    gInstance = this;
    scenes.onSceneLoaded = [this](Scene& scene) {
        time.ResetSceneTime();
        ui.Reset();
        // With a handler set, a failing routine is reported and dropped; without one, the runner
        // would rethrow the error out of its tick.
        scene.Routines().onError = [this](const std::exception_ptr& e) {
            ReportSceneError("routine", e);
        };
        scene.onComponentError = [this](const std::exception_ptr& e) {
            ReportSceneError("update", e);
        };
    };
}

Runtime::~Runtime() {
    // The scenes go while Instance() still answers, so code run by the unload can still reach the
    // runtime.
    scenes.Unload();
    gInstance = nullptr;
}

Runtime& Runtime::Instance() {
    if (gInstance == nullptr)
        throw std::logic_error("no Runtime");
    return *gInstance;
}

bool Runtime::Exists() {
    return gInstance != nullptr;
}

KeyValueStore& Runtime::Store() {
    if (!store_)
        throw std::logic_error("no store");
    return *store_;
}

void Runtime::SetSound(std::shared_ptr<SoundService> sound) {
    sound_ = sound ? std::move(sound) : std::make_shared<SilentSound>();
    // The new service has to be told the current ambient here, since FollowSceneAmbient only
    // speaks up when the name changes.
    sound_->SetAmbient(ambient_);
}

void Runtime::FollowSceneAmbient() {
    const Scene* scene = scenes.Active();
    // Without an active scene the wanted sound is the current one, so it plays on unchanged.
    const std::string& wanted = scene != nullptr ? scene->ambientSound : ambient_;
    if (wanted == ambient_)
        return;
    ambient_ = wanted;
    sound_->SetAmbient(ambient_);
}

void Runtime::SetStore(std::unique_ptr<KeyValueStore> store) {
    store_ = std::move(store);
}

void Runtime::ReportError(const std::string& where, const std::exception_ptr& error) {
    ++errorCount_;
    // This text stays for anything thrown that is not a std::exception.
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (onError) {
        onError(where, what);
    } else {
        std::fprintf(stderr, "korvani-life: error in %s: %s\n", where.c_str(), what.c_str());
    }
}

void Runtime::ReportSceneError(const std::string& where, const std::exception_ptr& error) {
    ReportError(where, error);
    // The handler is given the active scene's name, so it is skipped when no scene is active.
    if (scenes.onRunError && scenes.Active() != nullptr)
        scenes.onRunError(scenes.ActiveName(), where, error);
}

void Runtime::Frame(double frameSeconds) {
    time.Advance(frameSeconds);
    input.BeginFrame();
    if (input.KeyDown(Key::F11))
        screen.fullscreen = !screen.fullscreen;
    Scene* scene = scenes.Active();
    if (scene != nullptr) {
        scene->BeginFrame();
        try {
            ui.Layout(*scene, screen.width, screen.height);
            ui.ProcessPointer(*scene, input);
            if (ui.ClickedThisFrame())
                sound_->Play(Sounds::kPress);
        } catch (...) {
            ReportSceneError("interface handler", std::current_exception());
        }
        // The world hears only what the interface did not take.
        try {
            TapRule::Apply(*scene, input, ui);
        } catch (...) {
            ReportSceneError("tap handler", std::current_exception());
        }
        try {
            scene->Update(frameSeconds);
        } catch (...) {
            ReportSceneError("update", std::current_exception());
        }
    }
    // Input is closed only after the interface, the taps and the scene have all read it.
    input.EndFrame();
    try {
        scenes.EndOfFrame();
    } catch (...) {
        ReportError("scene change", std::current_exception());
    }
    // The active scene is asked for again because EndOfFrame can have changed it, which would
    // leave `scene` pointing at the old one.
    if (Scene* s = scenes.Active())
        ui.Layout(*s, screen.width, screen.height);
    FollowSceneAmbient();
}

}  // namespace Engine
