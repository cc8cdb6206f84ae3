#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/NavMesh.h"

namespace Engine {

class Scene;

// Holds the walkable surface of its scene; NavAgents find it with InScene. A clone shares the
// template's surface until it builds its own.
class NavSurface : public ComponentOf<NavSurface> {
  public:
    // Builds a new surface from the input; on failure the current one stays.
    bool Build(const NavBuildInput& input, std::string& error);
    NavMesh& Mesh() { return *mesh_; }
    const NavMesh& Mesh() const { return *mesh_; }

    // The first enabled surface on an active object of the scene, or null.
    static NavSurface* InScene(const Scene& scene);

  private:
    std::shared_ptr<NavMesh> mesh_ = std::make_shared<NavMesh>();
};

}  // namespace Engine
