/*
 * Moves an object along the corners of a path found on the scene's walkable surface.
 * SetDestination stores the corners and the index of the next one, and each Update measures what
 * is left, advances by speed times frame time, and turns the object. Arrival and ResetPath both
 * drop the corners, after which Update only keeps the velocity at zero.
 */
#include "engine/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavSurface.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
constexpr float kArriveEpsilon = 1e-4f;  // absorbs rounding of the summed steps
}

// Looked up on each call, so no pointer to a surface is kept between frames. Null covers no scene,
// no surface and one not yet built.
const NavMesh* NavAgent::Surface() const {
    Scene* scene = gameObject().GetScene();
    NavSurface* surface = scene ? NavSurface::InScene(*scene) : nullptr;
    return surface && surface->Mesh().IsBuilt() ? &surface->Mesh() : nullptr;
}

bool NavAgent::SetDestination(Vec3 target) {
    const NavMesh* mesh = enabled ? Surface() : nullptr;
    if (mesh == nullptr)
        return false;
    const Vec3 position = transform().Position();
    NavPath path;
    if (!mesh->FindPath(position, target, path))
        return false;
    // Reached only after FindPath succeeded, which guarantees at least one corner for front()
    // below.
    corners_ = std::move(path.corners);
    // The first corner is the start itself when the object stands on the surface.
    next_ = Distance(corners_.front(), position) <= kArriveEpsilon ? 1 : 0;
    destination_ = target;
    hasPath_ = true;
    status_ = path.complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    remaining_ = PathLengthFrom(position);
    return true;
}

bool NavAgent::Warp(Vec3 pos) {
    const NavMesh* mesh = Surface();
    if (mesh == nullptr)
        return false;
    // The largest extent serves as one search distance for all directions.
    const Vec3 e = mesh->searchExtents;
    Vec3 onMesh;
    if (!mesh->SamplePosition(pos, std::max({e.x, e.y, e.z}), onMesh))
        return false;
    transform().SetPosition(onMesh);
    ResetPath();
    return true;
}

void NavAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
    hasPath_ = false;
    status_ = NavPathStatus::Invalid;
    remaining_ = 0;
    velocity_ = {};
}

std::vector<Vec3> NavAgent::RemainingCorners() const {
    if (next_ >= corners_.size())
        return {};
    return {corners_.begin() + static_cast<std::ptrdiff_t>(next_), corners_.end()};
}

float NavAgent::PathLengthFrom(Vec3 position) const {
    float total = 0;
    Vec3 at = position;
    for (std::size_t i = next_; i < corners_.size(); ++i) {
        total += Distance(at, corners_[i]);
        at = corners_[i];
    }
    return total;
}

// Spends the distance corner by corner, so one long frame can pass several. With corners 3 and
// then 4 units ahead and a distance of 5, it reaches the first, has 2 left, and stops halfway to
// the second.
Vec3 NavAgent::Advance(Vec3 position, float distance) {
    while (distance > 0 && next_ < corners_.size()) {
        const Vec3 corner = corners_[next_];
        const float toCorner = Distance(position, corner);
        if (toCorner <= distance) {
            position = corner;
            distance -= toCorner;
            ++next_;
        } else {
            position = Lerp(position, corner, distance / toCorner);
            distance = 0;
        }
    }
    return position;
}

// Unlike ResetPath, keeps status_ and remaining_, so callers can still read how the finished path
// ended.
void NavAgent::Arrive() {
    corners_.clear();
    next_ = 0;
    hasPath_ = false;
    velocity_ = {};
}

void NavAgent::TurnToward(Vec3 direction, float dt) {
    if (!updateRotation || (std::fabs(direction.x) < 1e-6f && std::fabs(direction.z) < 1e-6f))
        return;
    // Yaw 0 faces +z: a direction along +x gives atan2(1, 0), or 90 degrees.
    const float targetYaw = std::atan2(direction.x, direction.z) * kRadToDeg;
    transform().SetRotation(RotateTowardsYaw(transform().Rotation(), targetYaw, angularSpeed * dt));
}

void NavAgent::Update() {
    if (!hasPath_) {
        velocity_ = {};
        return;
    }
    const Vec3 position = transform().Position();
    remaining_ = PathLengthFrom(position);
    if (remaining_ <= stoppingDistance + kArriveEpsilon) {
        Arrive();
        return;
    }
    const Runtime* runtime = GetRuntime();
    const float dt = runtime ? static_cast<float>(runtime->time.deltaTime) : 0.0f;
    if (isStopped || dt <= 0) {
        velocity_ = {};
        return;
    }
    // The cap makes the agent halt at the stopping distance instead of overshooting. It is
    // positive here, because the arrival test above has already returned otherwise.
    const Vec3 moved = Advance(position, std::min(speed * dt, remaining_ - stoppingDistance));
    transform().SetPosition(moved);
    velocity_ = (moved - position) / dt;
    TurnToward(moved - position, dt);
    // Measured again so that arrival shows in the same frame as the last step.
    remaining_ = PathLengthFrom(moved);
    if (remaining_ <= stoppingDistance + kArriveEpsilon)
        Arrive();
}

}  // namespace Engine
