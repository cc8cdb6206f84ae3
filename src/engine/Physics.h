#pragma once
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Scene;
class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

// Ray casts against the enabled box colliders of a scene's active objects.
class Physics {
  public:
    // Nearest hit; false when the ray meets nothing within maxDistance.
    static bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit,
                        float maxDistance = 1e6f);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray,
                                              float maxDistance = 1e6f);
};

}  // namespace Engine
