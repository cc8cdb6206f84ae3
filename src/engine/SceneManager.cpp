#include "engine/SceneManager.h"

#include <stdexcept>

namespace Engine {

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return builders_.count(name) != 0;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name))
        throw std::invalid_argument("no scene named \"" + name + "\"");
    pending_ = name;
}

const std::string& SceneManager::ActiveName() const {
    static const std::string none;
    return active_ ? active_->Name() : none;
}

void SceneManager::Unload() {
    active_.reset();
}

void SceneManager::LoadNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end())
        throw std::invalid_argument("no scene named \"" + name + "\"");
    pending_.clear();
    active_.reset();  // the old scene's objects and routines go first
    active_ = std::make_unique<Scene>(name, runtime_);
    Scene& scene = *active_;
    if (onSceneLoaded)
        onSceneLoaded(scene);
    try {
        scene.building_ = true;
        it->second(scene);
        scene.building_ = false;
        for (std::size_t i = 0; i < scene.Roots().size(); ++i)
            scene.Roots()[i]->AwakeTree();
    } catch (...) {
        FailLoad(name, std::current_exception());
        return;
    }
    // Started before the scene is first drawn: its first picture is what its controllers set up.
    scene.StartPending();
}

void SceneManager::FailLoad(const std::string& name, const std::exception_ptr& error) {
    // What the builder made before it failed never woke: it must not run. Start empty.
    active_.reset();
    active_ = std::make_unique<Scene>(name, runtime_);
    if (onSceneLoaded)
        onSceneLoaded(*active_);
    if (!onLoadError)
        std::rethrow_exception(error);
    onLoadError(name, error);
}

void SceneManager::EndOfFrame() {
    if (active_)
        active_->FlushDestroyed();
    if (!pending_.empty()) {
        std::string name = pending_;
        LoadNow(name);
    }
}

}  // namespace Engine
