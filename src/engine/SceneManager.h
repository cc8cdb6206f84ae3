#pragma once
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace Engine {

class Runtime;

using SceneBuilder = std::function<void(Scene&)>;

// Named scene builders; LoadScene replaces the active scene at the end of the frame.
class SceneManager {
  public:
    // Every scene it loads works with the services of `runtime` (null in tests of the manager).
    explicit SceneManager(Runtime* runtime = nullptr) : runtime_(runtime) {}

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;

    // Carried out at the end of the frame: the old scene's objects and routines go, the new one
    // is built.
    void LoadScene(const std::string& name);
    // Replaces the active scene at once (start-up and tests): builds it, wakes it and starts it.
    void LoadNow(const std::string& name);
    bool HasPendingLoad() const { return !pending_.empty(); }

    Scene* Active() const { return active_.get(); }
    const std::string& ActiveName() const;

    // Frees destroyed objects, then performs a requested load.
    void EndOfFrame();
    // Drops the active scene (shutdown).
    void Unload();

    // Called for every load with the new, still empty scene, before its builder runs.
    std::function<void(Scene&)> onSceneLoaded;
    // Called when a scene's builder (or an Awake) throws; the scene is left empty, without what
    // the builder made, and the handler decides (it may LoadScene another).
    std::function<void(const std::string& name, std::exception_ptr error)> onLoadError;
    // Called when a running scene's handler, update or routine throws (after the error has been
    // reported), with the scene's name and where it failed; the handler decides (it may
    // LoadScene another).
    std::function<void(const std::string& name, const std::string& where, std::exception_ptr error)>
        onRunError;

  private:
    // Leaves an empty scene of that name in place of the half-built one and hands on the error.
    void FailLoad(const std::string& name, const std::exception_ptr& error);

    Runtime* runtime_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::string pending_;
};

}  // namespace Engine
