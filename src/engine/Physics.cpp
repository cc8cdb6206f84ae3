/*
 * Casts a ray against box colliders by carrying it into each collider's local space, where the box
 * is axis-aligned, and running a slab test there. RaycastAll gathers the hits and sorts them;
 * Raycast does the same full work and keeps the front one. Distances are measured between world
 * points, so hits on differently scaled objects can be compared.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
// Slab test in the collider's local space; returns the entry parameter along the local ray.
bool IntersectBox(Vec3 origin, Vec3 dir, Vec3 bmin, Vec3 bmax, float& tEnter) {
    float t0 = -1e30f, t1 = 1e30f;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float lo[3] = {bmin.x, bmin.y, bmin.z};
    const float hi[3] = {bmax.x, bmax.y, bmax.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by nearly zero; it can only hit if it
        // already runs between them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i])
                return false;
            continue;
        }
        // With faces at -1 and 1, an origin at -3 and a direction of 1, the ray is between them
        // from 2 to 4. The box is hit where the intervals of all three axes overlap.
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1)
            return false;
    }
    if (t1 < 0)
        return false;
    // An origin inside the box has a negative entry, so the hit becomes the origin itself at
    // distance 0.
    tEnter = std::max(t0, 0.0f);
    return true;
}

bool HitCollider(BoxCollider& c, const Ray& ray, RaycastHit& hit) {
    const Transform& t = c.transform();
    Vec3 localOrigin = t.InverseTransformPoint(ray.origin);
    // Subtracting two transformed points removes the translation but keeps the scale. The result
    // is not normalised, and need not be, since tLocal is only used along this same vector.
    Vec3 localDir = t.InverseTransformPoint(ray.origin + ray.direction) - localOrigin;
    Vec3 half = c.size * 0.5f;
    float tLocal = 0;
    if (!IntersectBox(localOrigin, localDir, c.center - half, c.center + half, tLocal))
        return false;
    Vec3 world = t.TransformPoint(localOrigin + localDir * tLocal);
    hit = {&c, world, Distance(world, ray.origin)};
    return true;
}
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance) {
    std::vector<GameObject*> objects;
    scene.CollectActive(objects);
    std::vector<RaycastHit> hits;
    for (GameObject* o : objects) {
        for (const auto& comp : o->Components()) {
            auto* c = dynamic_cast<BoxCollider*>(comp.get());
            RaycastHit hit;
            if (c && c->enabled && HitCollider(*c, ray, hit) && hit.distance <= maxDistance) {
                hits.push_back(hit);
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

bool Physics::Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance) {
    auto hits = RaycastAll(scene, ray, maxDistance);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

}  // namespace Engine
