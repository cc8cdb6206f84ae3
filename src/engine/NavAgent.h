#pragma once
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class NavMesh;

enum class NavPathStatus { Complete, Partial, Invalid };

// Walks its object over the scene's NavSurface: SetDestination finds the path at once, Update
// moves along its corners at `speed`, turns the heading toward the movement at `angularSpeed`
// and stops within `stoppingDistance` of the end. The path is found synchronously, so
// pathPending() is always false. Moves by the frame time of its scene's runtime: deterministic
// on the virtual clock.
class NavAgent : public ComponentOf<NavAgent> {
  public:
    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0;   // along the path, from its end
    bool isStopped = false;       // keeps the path but does not move
    bool updateRotation = true;   // turns the object toward where it walks

    // Finds a path from the object's position to the target. A target that cannot be reached
    // gives a partial path to the nearest reachable point (true, pathStatus() Partial). False,
    // with the agent unchanged, when there is no surface, the agent is disabled, or no surface
    // lies near the object or the target.
    bool SetDestination(Vec3 target);
    // Places the object on the surface point nearest pos (within the surface's search extents)
    // and drops the path; false, without moving, when there is none.
    bool Warp(Vec3 pos);
    void ResetPath();

    Vec3 destination() const { return destination_; }  // the last target asked for
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    NavPathStatus pathStatus() const { return status_; }
    // Length of the rest of the path: at most stoppingDistance once arrived, 0 after ResetPath.
    float remainingDistance() const { return remaining_; }
    Vec3 velocity() const { return velocity_; }
    // The corners still ahead, the next one first.
    std::vector<Vec3> RemainingCorners() const;

    void Update() override;

  private:
    const NavMesh* Surface() const;
    float PathLengthFrom(Vec3 position) const;
    // Moves `distance` along the corners from `position`, returns the new position.
    Vec3 Advance(Vec3 position, float distance);
    void Arrive();
    void TurnToward(Vec3 direction, float dt);

    std::vector<Vec3> corners_;
    std::size_t next_ = 0;  // index of the corner being walked to
    Vec3 destination_;
    Vec3 velocity_;
    float remaining_ = 0;
    bool hasPath_ = false;
    NavPathStatus status_ = NavPathStatus::Invalid;
};

}  // namespace Engine
