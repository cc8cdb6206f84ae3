#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// What the walkable surface is built from: world boxes whose top faces can be walked on (floor
// pieces) and boxes that are never walked through (walls, furniture), with the walker's size.
struct NavBuildInput {
    std::vector<Bounds> floors;
    std::vector<Bounds> obstacles;
    float agentRadius = 0.5f;     // the surface keeps this far from obstacles and edges
    float agentHeight = 2.0f;     // clearance needed under anything overhead
    float agentMaxClimb = 0.3f;   // highest step between neighbouring surfaces
    float agentMaxSlope = 45.0f;  // degrees
    // Voxel size across and up. A sixth of a unit makes the default radius exactly three cells,
    // keeps a doorway within a sixth of a unit of its true width on each side, and builds a 45x45
    // house in about 15 ms.
    float cellSize = 1.0f / 6.0f;
    float cellHeight = 0.05f;
};

// A path over the surface: its corners from the start (on the surface) to its end, and whether
// the end is the surface point nearest the requested target (false: the target cannot be
// reached, the path stops where the walkable area ends).
struct NavPath {
    std::vector<Vec3> corners;
    bool complete = false;
    float Length() const;
};

// The walkable surface of a scene: Recast builds it from boxes, Detour answers path queries.
// Movable, not copyable; an unbuilt mesh answers every query with false.
class NavMesh {
  public:
    NavMesh();
    ~NavMesh();
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds (or rebuilds) the surface. False with a message when the input is invalid or leaves
    // nothing walkable; the previous surface is kept then.
    bool Build(const NavBuildInput& input, std::string& error);
    bool IsBuilt() const { return mesh_ != nullptr; }
    int PolygonCount() const { return polygonCount_; }
    const NavBuildInput& Input() const { return input_; }

    // How far from the surface (half extents across, up and along) the ends of a path may be.
    Vec3 searchExtents{2.0f, 3.0f, 2.0f};

    // Corners of the shortest path from the surface point nearest `from` toward `to`. False when
    // either end has no surface within searchExtents. A target on another island gives a path
    // that is not complete and ends at the reachable point nearest the target.
    bool FindPath(Vec3 from, Vec3 to, NavPath& path) const;
    bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
    // The surface point nearest p, if one lies within maxDistance.
    bool SamplePosition(Vec3 p, float maxDistance, Vec3& onMesh) const;
    // A complete path exists and its end lies within `tolerance` of `to` across the ground.
    bool IsReachable(Vec3 from, Vec3 to, float tolerance = 0.25f) const;

  private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    NavBuildInput input_;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    int polygonCount_ = 0;
};

}  // namespace Engine
