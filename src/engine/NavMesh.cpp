/*
 * Builds a walkable surface from floor and obstacle boxes with Recast, and answers path and
 * nearest-point queries on it with Detour. Build checks the input, derives the grid settings,
 * rasterises the boxes into voxels, turns these into polygons and packs them into a single Detour
 * tile. The mesh and its query object are stored only when every step has succeeded, so a failed
 * Build leaves an earlier surface in use. The queries first snap their points to the nearest
 * polygon and return false until a surface has been built.
 */
#include "engine/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {
// Size of the polygon buffer for one path. A longer route is cut off there and counts as
// incomplete.
constexpr int kMaxPathPolys = 1024;
// A path with more corners keeps the first 256 and is reported as incomplete.
constexpr int kMaxCorners = 256;
// Limits how far one search can spread. When the nodes run out, Detour returns the best partial
// path.
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxGridCells = 4096;  // along x or z; bigger is a mistake in the input
constexpr unsigned short kWalkableFlag = 1;

// Keeps Recast's last error message for the caller.
class BuildContext : public rcContext {
  public:
    // Passing true turns logging on; without it Recast would not call doLog and lastError would
    // stay empty.
    BuildContext() : rcContext(true) {}
    std::string lastError;

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR)
            lastError.assign(msg, static_cast<std::size_t>(len));
    }
};

// Turns a Recast free function into a unique_ptr deleter, so each early return in BuildPolygons
// releases what was allocated so far.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield,
                                   RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourPtr = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;

// Detour takes points as arrays of three floats, so this converts in both directions.
struct Point3 {
    float v[3];
    explicit Point3(Vec3 p) : v{p.x, p.y, p.z} {}
    Vec3 ToVec() const { return {v[0], v[1], v[2]}; }
};

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Tests for finite values first, since comparisons with NaN could let a broken box pass as
// non-empty.
bool IsValidBox(const Bounds& b) {
    return IsFinite(b.min) && IsFinite(b.max) && !b.IsEmpty();
}

bool Positive(float v) {
    return std::isfinite(v) && v > 0;
}

// Returns the first problem found, or an empty text when the input is usable. The later divisions
// by the cell sizes rely on this check.
std::string CheckInput(const NavBuildInput& in) {
    if (in.floors.empty())
        return "no floor to walk on";
    if (!Positive(in.cellSize) || !Positive(in.cellHeight))
        return "cell size must be positive";
    if (!Positive(in.agentHeight))
        return "agent height must be positive";
    if (!std::isfinite(in.agentRadius) || in.agentRadius < 0)
        return "agent radius must be >= 0";
    if (!std::isfinite(in.agentMaxClimb) || in.agentMaxClimb < 0)
        return "max climb must be >= 0";
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(in.agentMaxSlope >= 0 && in.agentMaxSlope <= 90))
        return "max slope must be 0 to 90";
    for (std::size_t i = 0; i < in.floors.size(); ++i) {
        if (!IsValidBox(in.floors[i]))
            return "floor " + std::to_string(i) + " is not a valid box";
    }
    for (std::size_t i = 0; i < in.obstacles.size(); ++i) {
        if (!IsValidBox(in.obstacles[i])) {
            return "obstacle " + std::to_string(i) + " is not a valid box";
        }
    }
    return {};
}

// The voxel grid and the Recast settings derived from the walker's size.
rcConfig MakeConfig(const NavBuildInput& in) {
    // Agent sizes become whole voxels, rounded to the cautious side: height and radius up, climb
    // down. With cells of 0.25, a height of 1.8 gives 8 rows, a climb of 0.4 gives 1, and a radius
    // of 0.3 gives 2 cells.
    rcConfig cfg{};
    cfg.cs = in.cellSize;
    cfg.ch = in.cellHeight;
    cfg.walkableSlopeAngle = in.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(in.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(in.agentMaxClimb / cfg.ch));
    // The small subtraction keeps an exact multiple from rounding up: 0.5 / 0.25 stays 2 cells
    // even if the division lands slightly above.
    cfg.walkableRadius = static_cast<int>(std::ceil(in.agentRadius / cfg.cs - 1e-4f));
    // Given in cells: 12 units are 48 cells at a cell size of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Only islands smaller than a quarter of a square unit are dropped; nooks joined to the rest
    // stay, so a spot beside a piece of furniture is never lost.
    cfg.minRegionArea = std::max(1, static_cast<int>(0.25f / (cfg.cs * cfg.cs)));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;

    Bounds area;
    float topMin = 1e30f, topMax = -1e30f;
    for (const Bounds& f : in.floors) {
        area.Encapsulate(f);
        topMin = std::min(topMin, f.max.y);
        topMax = std::max(topMax, f.max.y);
    }
    // The lowest floor top lies exactly on a voxel boundary, so the surface has its true height.
    // Nothing higher than a walker's head over the highest floor matters.
    cfg.bmin[0] = area.min.x - cfg.cs;
    // Puts the lowest floor top at row 2, which leaves room beneath it for the one-row span that
    // AddFloor adds.
    cfg.bmin[1] = topMin - 2 * cfg.ch;
    cfg.bmin[2] = area.min.z - cfg.cs;
    // One spare cell on each side keeps the floors off the border of the grid.
    cfg.bmax[0] = area.max.x + cfg.cs;
    cfg.bmax[1] = topMax + in.agentHeight + 2 * cfg.ch;
    cfg.bmax[2] = area.max.z + cfg.cs;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Clamps while still in floats, so a box far outside the grid cannot overflow the conversion to
// int.
int ClampCell(float v, int size) {
    return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(size - 1)));
}

// Voxel rows of the grid, from its bottom to its top.
float GridRows(const rcConfig& cfg) {
    return std::ceil((cfg.bmax[1] - cfg.bmin[1]) / cfg.ch);
}

// Build rejects grids with more rows than a span can store before any box is added, so the clamped
// value fits the cast.
unsigned short ClampHeight(float v, const rcConfig& cfg) {
    return static_cast<unsigned short>(std::clamp(v, 0.0f, GridRows(cfg)));
}

// A floor covers the cells whose centres lie on it; its top face is the walkable span.
bool AddFloor(rcContext& ctx, rcHeightfield& hf, const rcConfig& cfg, const Bounds& f) {
    // Measured in cells from the grid's edge, less half a cell, so that whole numbers fall on cell
    // centres. A floor from 0 to 3 with cells of 1 and the grid starting at -1 gives 0.5 and 3.5,
    // hence cells 1 to 3.
    const float fx0 = (f.min.x - cfg.bmin[0]) / cfg.cs - 0.5f,
                fx1 = (f.max.x - cfg.bmin[0]) / cfg.cs - 0.5f;
    const float fz0 = (f.min.z - cfg.bmin[2]) / cfg.cs - 0.5f,
                fz1 = (f.max.z - cfg.bmin[2]) / cfg.cs - 0.5f;
    // The tolerance counts a centre lying exactly on the edge as covered despite rounding. A strip
    // that falls between two centres gets x0 > x1 and adds no cells.
    const int x0 = ClampCell(std::ceil(fx0 - 1e-4f), cfg.width),
              x1 = ClampCell(std::floor(fx1 + 1e-4f), cfg.width);
    const int z0 = ClampCell(std::ceil(fz0 - 1e-4f), cfg.height),
              z1 = ClampCell(std::floor(fz1 + 1e-4f), cfg.height);
    if (fx1 < fx0 || fz1 < fz0)
        return true;
    // The tolerance keeps a top that lies on a row boundary from moving up a row. At least 1 is
    // needed because the span starts at top - 1, which must not go below zero.
    const unsigned short top = std::max<unsigned short>(
        1, ClampHeight(std::ceil((f.max.y - cfg.bmin[1]) / cfg.ch - 1e-3f), cfg));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            if (!rcAddSpan(&ctx, hf, x, z, top - 1, top, RC_WALKABLE_AREA, cfg.walkableClimb)) {
                return false;
            }
        }
    }
    return true;
}

// An obstacle fills every cell it touches from its bottom to its top, and always rises more than
// a step above its base, so even a low box is carved out rather than climbed onto.
bool AddObstacle(rcContext& ctx, rcHeightfield& hf, const rcConfig& cfg, const Bounds& o) {
    // Boxes wholly below or above the grid are skipped; clamping would otherwise flatten them onto
    // its first or last row.
    if (o.max.y < cfg.bmin[1] || o.min.y > cfg.bmax[1])
        return true;
    const float fx0 = (o.min.x - cfg.bmin[0]) / cfg.cs, fx1 = (o.max.x - cfg.bmin[0]) / cfg.cs;
    const float fz0 = (o.min.z - cfg.bmin[2]) / cfg.cs, fz1 = (o.max.z - cfg.bmin[2]) / cfg.cs;
    if (fx1 <= 0 || fz1 <= 0 || fx0 >= cfg.width || fz0 >= cfg.height)
        return true;
    // Rounds outward, unlike AddFloor, so a partly touched cell is blocked. An edge exactly on a
    // boundary does not claim the next cell: fx1 = 3 gives ceil(3) - 1 = 2.
    const int x0 = ClampCell(std::floor(fx0), cfg.width),
              x1 = ClampCell(std::ceil(fx1) - 1, cfg.width);
    const int z0 = ClampCell(std::floor(fz0), cfg.height),
              z1 = ClampCell(std::ceil(fz1) - 1, cfg.height);
    const unsigned short bottom = ClampHeight(std::floor((o.min.y - cfg.bmin[1]) / cfg.ch), cfg);
    // Recast merges touching spans and keeps the walkable mark when their tops differ by no more
    // than the climb. With a base at row 2 and a climb of 1, the top is at least row 4, two above
    // a floor top at row 2, so the mark is lost.
    const float top = std::clamp(std::max(std::ceil((o.max.y - cfg.bmin[1]) / cfg.ch),
                                          static_cast<float>(bottom + cfg.walkableClimb + 1)),
                                 0.0f, static_cast<float>(RC_SPAN_MAX_HEIGHT));
    if (top <= bottom)
        return true;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            if (!rcAddSpan(&ctx, hf, x, z, bottom, static_cast<unsigned short>(top), RC_NULL_AREA,
                           cfg.walkableClimb))
                return false;
        }
    }
    return true;
}

// Returns false every time, so a caller can report and leave in one statement. Recast's own last
// error is added in brackets when there is one.
bool Fail(std::string& error, const std::string& step, const BuildContext& ctx) {
    error = "walkable surface: " + step;
    if (!ctx.lastError.empty())
        error += " (" + ctx.lastError + ")";
    return false;
}

// Recast from voxels to polygons: drop floor under too low a ceiling, keep away from obstacles,
// split into regions, trace and simplify contours, make convex polygons.
bool BuildPolygons(BuildContext& ctx, const rcConfig& cfg, const NavBuildInput& in,
                   PolyMeshPtr& pmesh, std::string& error) {
    HeightfieldPtr hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                    cfg.ch)) {
        return Fail(error, "out of memory for the voxel grid", ctx);
    }
    for (const Bounds& f : in.floors) {
        if (!AddFloor(ctx, *hf, cfg, f))
            return Fail(error, "could not add a floor", ctx);
    }
    for (const Bounds& o : in.obstacles) {
        if (!AddObstacle(ctx, *hf, cfg, o))
            return Fail(error, "could not add an obstacle", ctx);
    }
    // No ledge filter: every drop is at a floor's edge or between floors too far apart in height
    // to join, and erosion already keeps the agent's radius from both.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
        return Fail(error, "could not compact the voxels", ctx);
    }
    // The later stages read only the compact form, so the voxel grid's memory is released before
    // they allocate theirs.
    hf.reset();
    // The order is fixed: erosion shrinks the walkable area first, the distance field is measured
    // on what remains, and the regions grow from that field. The border size is 0 because the
    // whole surface is one tile.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return Fail(error, "could not build regions", ctx);
    }
    ContourPtr cset(rcAllocContourSet());
    // The flag splits long edges along walls, which is where maxEdgeLen takes effect.
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset,
                                  RC_CONTOUR_TESS_WALL_EDGES)) {
        return Fail(error, "could not trace contours", ctx);
    }
    pmesh.reset(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        return Fail(error, "could not build polygons", ctx);
    }
    // Recast treats an empty result as success, so it has to be caught here.
    if (pmesh->npolys == 0) {
        error =
            "walkable surface: nothing is walkable (obstacles or the agent's size cover every "
            "floor)";
        return false;
    }
    // Detour stores vertex indices in 16 bits and would refuse this mesh later with no reason
    // given.
    if (pmesh->nverts >= 0xffff) {
        error = "walkable surface: too many vertices, use a larger cell size";
        return false;
    }
    return true;
}

// Detour's tile data from Recast's polygons; the caller owns the returned buffer (dtFree).
// Floors are flat boxes, so the polygons' own heights are exact: no height detail is built and
// Detour triangulates the polygons itself.
unsigned char* CreateTileData(rcPolyMesh& pmesh, const NavBuildInput& in, int& dataSize) {
    // Detour's default filter passes only polygons with at least one flag set, so without this
    // step no query would find anything.
    for (int i = 0; i < pmesh.npolys; ++i) {
        pmesh.flags[i] = pmesh.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }
    dtNavMeshCreateParams params;
    // Zeroed fields tell Detour that there is no detail mesh and that there are no off-mesh links.
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    // These three are in world units, not in the voxel counts that rcConfig holds.
    params.walkableHeight = in.agentHeight;
    params.walkableRadius = in.agentRadius;
    params.walkableClimb = in.agentMaxClimb;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = pmesh.cs;
    params.ch = pmesh.ch;
    // The tree lets nearest-polygon searches skip most polygons instead of testing each one.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return nullptr;
    return data;
}

// Ignores height, so only the distance on the ground plane counts.
float FlatDistance(Vec3 a, Vec3 b) {
    return Vec2(a.x - b.x, a.z - b.z).Length();
}
}  // namespace

// A path with no corner or a single one has length 0.
float NavPath::Length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += Distance(corners[i - 1], corners[i]);
    return total;
}

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;
// The query points at the mesh, and both live on the heap, so moving the owner leaves that pointer
// valid.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;

// On success error is left empty, because CheckInput's empty result is not overwritten.
bool NavMesh::Build(const NavBuildInput& input, std::string& error) {
    error = CheckInput(input);
    if (!error.empty()) {
        error = "walkable surface: " + error;
        return false;
    }
    const rcConfig cfg = MakeConfig(input);
    // Tested before anything is allocated. At a cell size of 0.25 the limit is 1024 units a side,
    // spare border cells included.
    if (cfg.width > kMaxGridCells || cfg.height > kMaxGridCells ||
        GridRows(cfg) + 1 > static_cast<float>(RC_SPAN_MAX_HEIGHT)) {
        error = "walkable surface: the area is too large for the cell size";
        return false;
    }
    BuildContext ctx;
    PolyMeshPtr pmesh;
    if (!BuildPolygons(ctx, cfg, input, pmesh, error))
        return false;

    int dataSize = 0;
    // The buffer has no owning pointer until the mesh accepts it, so each failure before that must
    // free it by hand.
    unsigned char* data = CreateTileData(*pmesh, input, dataSize);
    if (data == nullptr) {
        error = "walkable surface: could not create the navigation data";
        return false;
    }
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        error = "walkable surface: out of memory";
        return false;
    }
    // The flag hands the buffer over: once init succeeds, the mesh frees it, and the failure below
    // must not.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);  // not taken over by a mesh that failed to start
        error = "walkable surface: could not start the navigation mesh";
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes))) {
        error = "walkable surface: could not start path queries";
        return false;
    }
    input_ = input;
    // Replacing the query first means no stored query is left pointing at a mesh already freed.
    query_ = std::move(query);  // the query refers to the mesh: it goes first
    mesh_ = std::move(mesh);
    polygonCount_ = pmesh->npolys;
    return true;
}

namespace {
// The extents are half sizes of the search box around p. The output point is written only when a
// polygon is found.
bool NearestPoly(const dtNavMeshQuery& query, Vec3 p, Vec3 extents, dtPolyRef& ref, Vec3& nearest) {
    dtQueryFilter filter;
    Point3 center(p), half(extents), out(p);
    ref = 0;
    // Detour reports success even when the box holds no polygon, so the reference must be tested
    // as well.
    if (dtStatusFailed(query.findNearestPoly(center.v, half.v, &filter, &ref, out.v)) || ref == 0) {
        return false;
    }
    nearest = out.ToVec();
    return true;
}
}  // namespace

// The path is cleared first and filled only at the end, so false comes with no corners. Detour's
// search uses working memory inside the query object, so one NavMesh must not be searched from two
// threads at once.
bool NavMesh::FindPath(Vec3 from, Vec3 to, NavPath& path) const {
    path = {};
    if (!query_)
        return false;
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start, end;
    if (!NearestPoly(*query_, from, searchExtents, startRef, start) ||
        !NearestPoly(*query_, to, searchExtents, endRef, end)) {
        return false;
    }
    dtQueryFilter filter;
    Point3 startPos(start), endPos(end);
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    // An unreachable target still counts as success here: the result then ends at the polygon
    // closest to it.
    dtStatus status = query_->findPath(startRef, endRef, startPos.v, endPos.v, &filter,
                                       polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0)
        return false;
    const bool reachedEnd = polys[static_cast<std::size_t>(polyCount - 1)] == endRef;
    if (!reachedEnd) {
        // The walk ends on the polygon nearest the target: aim for its point nearest the target.
        Point3 closest(end);
        if (dtStatusFailed(query_->closestPointOnPoly(
                polys[static_cast<std::size_t>(polyCount - 1)], endPos.v, closest.v, nullptr))) {
            return false;
        }
        endPos = closest;
    }
    std::vector<float> straight(static_cast<std::size_t>(kMaxCorners) * 3);
    int cornerCount = 0;
    // Pulls the polygon corridor tight into the corners where the path bends, with the start and
    // end points included.
    dtStatus straightStatus =
        query_->findStraightPath(startPos.v, endPos.v, polys.data(), polyCount, straight.data(),
                                 nullptr, nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(straightStatus) || cornerCount == 0)
        return false;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const float* c = &straight[static_cast<std::size_t>(i) * 3];
        path.corners.push_back({c[0], c[1], c[2]});
    }
    // Reaching the last polygon is not enough: if the corner buffer overflowed, the corners stop
    // short of the target.
    path.complete = reachedEnd && !dtStatusDetail(status, DT_PARTIAL_RESULT) &&
                    !dtStatusDetail(straightStatus, DT_BUFFER_TOO_SMALL);
    return true;
}

// The caller's corners are replaced even on failure, when they become empty.
bool NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    NavPath path;
    bool found = FindPath(from, to, path);
    corners = std::move(path.corners);
    return found;
}

bool NavMesh::SamplePosition(Vec3 p, float maxDistance, Vec3& onMesh) const {
    // The negated test also rejects NaN.
    if (!query_ || !(maxDistance >= 0))
        return false;
    // Keeps the search box from having no volume when maxDistance is 0.
    const float reach = std::max(maxDistance, 1e-3f);
    dtPolyRef ref = 0;
    Vec3 nearest;
    if (!NearestPoly(*query_, p, {reach, reach, reach}, ref, nearest))
        return false;
    // The box reaches further at its corners than along its axes. With a limit of 1, a point
    // offset by 0.9 in both x and z lies inside it but is about 1.27 away, so it is rejected.
    if (Distance(nearest, p) > maxDistance + 1e-4f)
        return false;
    onMesh = nearest;
    return true;
}

// A complete path may still end beside the target, because FindPath snaps the target to the
// surface first. A target 0.3 inside an obstacle fails with a tolerance of 0.2 and passes with
// 0.5, while a difference in height is ignored.
bool NavMesh::IsReachable(Vec3 from, Vec3 to, float tolerance) const {
    NavPath path;
    return FindPath(from, to, path) && path.complete &&
           FlatDistance(path.corners.back(), to) <= tolerance;
}

}  // namespace Engine
