/*
 * Builds a walkable surface into a fresh mesh that replaces the current one only on success, and
 * finds a scene's surface by scanning its active objects.
 */
#include "engine/NavSurface.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

bool NavSurface::Build(const NavBuildInput& input, std::string& error) {
    auto mesh = std::make_shared<NavMesh>();
    if (!mesh->Build(input, error))
        return false;
    // Only this component's pointer changes, so a clone that shared the old mesh keeps it.
    mesh_ = std::move(mesh);
    return true;
}

NavSurface* NavSurface::InScene(const Scene& scene) {
    std::vector<GameObject*> objects;
    scene.CollectActive(objects);
    for (GameObject* o : objects) {
        if (auto* surface = o->GetComponent<NavSurface>(); surface && surface->enabled)
            return surface;
    }
    return nullptr;
}

}  // namespace Engine
