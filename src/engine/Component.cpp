/*
 * Gives a component access to what surrounds it, going through its owner to the scene and from
 * there to the runtime and the scene's routines. An owner or scene that is absent yields null from
 * GetRuntime but an exception from StartRoutine.
 */
#include "engine/Component.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

Transform& Component::transform() const {
    return owner_->transform;
}

Runtime* Component::GetRuntime() const {
    Scene* scene = owner_ ? owner_->GetScene() : nullptr;
    return scene ? scene->GetRuntime() : nullptr;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene* scene = owner_ ? owner_->GetScene() : nullptr;
    if (scene == nullptr)
        throw std::logic_error("StartRoutine on an object outside every scene");
    // The token ties the routine to this component's life, not to that of the whole object.
    return scene->Routines().Start(std::move(routine), token_);
}

void Component::StopRoutine(RoutineHandle& handle) {
    Scene* scene = owner_ ? owner_->GetScene() : nullptr;
    if (scene != nullptr && handle.IsValid())
        scene->Routines().Stop(handle);
    // Cleared even when there was nothing to stop, so the caller is not left with a stale handle.
    handle = {};
}

}  // namespace Engine
