/*
 * Converts between screen pixels and world points for a view without perspective. Both directions
 * pass through coordinates that run from -1 to 1 across the screen, so WorldToScreenPoint and
 * ScreenToWorldPoint must be changed together to stay inverse. The ray methods build on the second
 * of them, and the screen size is read on each call, so a resize takes effect at once.
 */
#include "engine/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Engine {

Camera* Camera::Main(const Scene& scene) {
    std::vector<GameObject*> objects;
    scene.CollectActive(objects);
    for (GameObject* o : objects) {
        if (auto* cam = o->GetComponent<Camera>(); cam && cam->enabled)
            return cam;
    }
    return nullptr;
}

Vec2 Camera::ScreenSize() const {
    const Runtime* runtime = GetRuntime();
    const Screen s = runtime ? runtime->screen : Screen{};
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Camera::Aspect() const {
    Vec2 size = ScreenSize();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 size = ScreenSize();
    Vec3 d = world - transform().Position();
    // For a unit quaternion the conjugate is the inverse rotation, which takes world directions
    // into the camera's axes.
    Quat inv = transform().Rotation().Conjugate();
    Vec3 v = inv.Rotate(d);  // view space: x right, y up, z forward
    float ndcX = v.x / (orthographicSize * Aspect());
    float ndcY = v.y / orthographicSize;
    // Pixel rows grow downwards, hence 1 - ndcY: with orthographicSize 10 and a height of 1080, a
    // point 5 units above the centre has ndcY 0.5 and lands on row 270.
    return {(ndcX + 1) * 0.5f * size.x, (1 - ndcY) * 0.5f * size.y, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 size = ScreenSize();
    float ndcX = size.x > 0 ? screen.x / size.x * 2 - 1 : 0;
    float ndcY = size.y > 0 ? 1 - screen.y / size.y * 2 : 0;
    Quat rot = transform().Rotation();
    Vec3 local{ndcX * orthographicSize * Aspect(), ndcY * orthographicSize, screen.z};
    return transform().Position() + rot.Rotate(local);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    // The direction is the same for every pixel; only the origin moves, across the near plane.
    return {origin, transform().Forward()};
}

bool Camera::ScreenToGround(Vec2 screen, float height, Vec3& out) const {
    Ray ray = ScreenPointToRay(screen);
    if (std::fabs(ray.direction.y) < 1e-6f)
        return false;
    // From a height of 10 with direction.y at -0.5, the ground at 0 gives t = 20. A negative t is
    // accepted too, so the point may lie behind the ray's origin.
    float t = (height - ray.origin.y) / ray.direction.y;
    out = ray.origin + ray.direction * t;
    return true;
}

}  // namespace Engine
