#include "City/TownStreets.h"

#include <cmath>
#include <cstddef>

namespace Korvani::City {

namespace {

using Engine::MeshPart;
using Engine::Vec2;

// Tops of the flat layers. The joins lie under the roads' own pieces, so they show only in the
// gaps outside a bend or a corner; the pieces of roads that meet at a node each have a level of
// their own, so that where they overlap they never flicker.
constexpr float kSidewalkJoinTop = 0.016f;
constexpr float kSidewalkTop = 0.018f;
constexpr float kAsphaltJoinTop = 0.028f;
constexpr float kAsphaltTop = 0.030f;
constexpr float kMarkingTop = 0.042f;
constexpr float kLevelStep = 0.0012f;
constexpr int kLevels = 8;  // enough for roads meeting four at a node
constexpr float kThickness = 0.01f;
constexpr float kCrossingDepth = 2.4f;  // along the road
constexpr float kCrossingGap = 1.0f;    // from the crossing street's sidewalk
constexpr float kLampInset = 0.6f;      // from the sidewalk's outer edge
constexpr float kDashWidth = 0.18f;

struct Road {
    std::size_t nodeA, nodeB;
    Vec2 a, b;
    Vec2 dir;  // unit, a to b
    float length;
    float yaw;  // heading of a to b: the parts' local +z runs along the road
    bool junctionAtA, junctionAtB;
    int level = 0;
};

// The lowest level that no road sharing a node with this one has taken yet.
void AssignLevels(std::vector<Road>& roads) {
    for (std::size_t i = 0; i < roads.size(); ++i) {
        bool taken[kLevels] = {};
        for (std::size_t j = 0; j < i; ++j) {
            const bool touch = roads[j].nodeA == roads[i].nodeA ||
                               roads[j].nodeA == roads[i].nodeB ||
                               roads[j].nodeB == roads[i].nodeA || roads[j].nodeB == roads[i].nodeB;
            if (touch)
                taken[roads[j].level] = true;
        }
        while (roads[i].level < kLevels - 1 && taken[roads[i].level])
            ++roads[i].level;
    }
}

std::vector<Road> Roads(const TownContent& town) {
    std::vector<Road> roads;
    for (std::size_t i = 0; i < town.nodes.size(); ++i) {
        for (const std::size_t n : town.nodes[i].neighbours) {
            if (n < i)
                continue;  // links go both ways: each road once
            Road r;
            r.nodeA = i;
            r.nodeB = n;
            r.a = town.nodes[i].position;
            r.b = town.nodes[n].position;
            const Vec2 d = r.b - r.a;
            r.length = d.Length();
            r.dir = d / r.length;
            r.yaw = std::atan2(r.dir.x, r.dir.y) * Engine::kRadToDeg;
            r.junctionAtA = town.nodes[i].neighbours.size() >= 3;
            r.junctionAtB = town.nodes[n].neighbours.size() >= 3;
            roads.push_back(r);
        }
    }
    AssignLevels(roads);
    return roads;
}

MeshPart Flat(Vec2 center, float top, Engine::Vec3 size, float yaw, Engine::Color color) {
    MeshPart p;
    p.center = {center.x, top - size.y * 0.5f, center.y};
    p.size = size;
    p.rotation = Engine::Quat::Yaw(yaw);
    p.color = color;
    return p;
}

MeshPart Patterned(MeshPart p, Engine::Pattern pattern, Engine::Color color2, Vec2 tiling) {
    p.pattern = pattern;
    p.color2 = color2;
    p.tiling = tiling;
    return p;
}

MeshPart Disc(Vec2 center, float top, float radius, Engine::Color color) {
    MeshPart p = Flat(center, top, {radius * 2, kThickness, radius * 2}, 0, color);
    p.shape = Engine::Shape::Cylinder;
    return p;
}

// The crossing's zebra across the road, at distance `from` along it from its end at `end`.
MeshPart Crossing(const Road& r, Vec2 end, Vec2 inward, float from,
                  const TownSceneValues::RoadLook& look) {
    const Vec2 center = end + inward * (from + kCrossingDepth * 0.5f);
    const float width = look.halfWidth * 2;
    return Patterned(
        Flat(center, kMarkingTop, {width, kThickness, kCrossingDepth}, r.yaw, look.asphalt),
        Engine::Pattern::Stripes, look.marking, {std::round(width / 1.1f), 1});
}

// Whether a lamp at t along the road on that side would stand where the city puts the player in
// front of a building (its middle's foot on the road, on the building's side).
bool InFrontOfABuilding(const TownContent& town, const Road& r, float t, float side) {
    constexpr float kKeepClear = 3.5f;
    const auto clear = [&](const TownBuilding& b) {
        const Vec2 d = b.position - r.a;
        const float along = d.x * r.dir.x + d.y * r.dir.y;
        const float lateral = r.dir.x * d.y - r.dir.y * d.x;  // + on the left
        return std::fabs(along - t) > kKeepClear || lateral * side <= 0 ||
               std::fabs(lateral) > TownContent::kMaxSetback;
    };
    if (!clear(town.playerHouse))
        return true;
    for (const auto* list : {&town.namedBuildings, &town.NPCsHouses, &town.otherBuilding}) {
        for (const TownBuilding& b : *list) {
            if (!clear(b))
                return true;
        }
    }
    return false;
}

// The road's sidewalks and asphalt, at the road's own level.
void AddPaving(const Road& r, const TownSceneValues& values, std::vector<MeshPart>& parts) {
    const TownSceneValues::RoadLook& look = values.roads;
    const float street = values.StreetHalfWidth();
    const Vec2 mid = (r.a + r.b) * 0.5f;
    const float lift = kLevelStep * static_cast<float>(r.level);
    parts.push_back(Patterned(
        Flat(mid, kSidewalkTop + lift, {street * 2, kThickness, r.length}, r.yaw, look.sidewalk),
        Engine::Pattern::Tiles, look.sidewalk2, {street * 2 / 1.3f, r.length / 1.3f}));
    parts.push_back(Patterned(Flat(mid, kAsphaltTop + lift,
                                   {look.halfWidth * 2, kThickness, r.length}, r.yaw, look.asphalt),
                              Engine::Pattern::Asphalt, look.asphalt2,
                              {look.halfWidth / 2, r.length / 4}));
}

// Zebra crossings where the road meets others, and the centre-line dashes between them.
void AddMarkings(const Road& r, const TownSceneValues& values, std::vector<MeshPart>& parts) {
    const TownSceneValues::RoadLook& look = values.roads;
    const float crossingFrom = values.StreetHalfWidth() + kCrossingGap;
    const float clear = crossingFrom + kCrossingDepth + 0.6f;
    const bool room = r.length > 2 * clear + look.dashLength * 2;
    if (room && r.junctionAtA)
        parts.push_back(Crossing(r, r.a, r.dir, crossingFrom, look));
    if (room && r.junctionAtB)
        parts.push_back(Crossing(r, r.b, r.dir * -1.0f, crossingFrom, look));
    const float startA = r.junctionAtA && room ? clear : look.halfWidth + 1;
    const float startB = r.junctionAtB && room ? clear : look.halfWidth + 1;
    const float dashes = r.length - startA - startB;
    if (dashes <= look.dashLength * 2)
        return;
    const Vec2 center = r.a + r.dir * (startA + dashes * 0.5f);
    // Stripes run along a part's x: the part is turned a quarter so that x runs along the road.
    parts.push_back(Patterned(
        Flat(center, kMarkingTop, {dashes, kThickness, kDashWidth}, r.yaw + 90, look.marking),
        Engine::Pattern::Stripes, look.asphalt, {std::round(dashes / (2 * look.dashLength)), 1}));
}

// Rounded joins where roads meet, bend or end, under the roads' pieces.
void AddJoins(const TownContent& town, std::vector<MeshPart>& parts) {
    const TownSceneValues::RoadLook& look = town.values.roads;
    const float street = town.values.StreetHalfWidth();
    for (const TownRoadNode& node : town.nodes) {
        parts.push_back(Patterned(Disc(node.position, kSidewalkJoinTop, street, look.sidewalk),
                                  Engine::Pattern::Tiles, look.sidewalk2,
                                  {street * 2 / 1.3f, street * 2 / 1.3f}));
        parts.push_back(Patterned(
            Disc(node.position, kAsphaltJoinTop, look.halfWidth, look.asphalt),
            Engine::Pattern::Asphalt, look.asphalt2, {look.halfWidth / 2, look.halfWidth / 2}));
    }
}

}  // namespace

std::vector<MeshPart> TownStreets::Surface(const TownContent& town) {
    std::vector<MeshPart> parts;
    for (const Road& r : Roads(town)) {
        AddPaving(r, town.values, parts);
        AddMarkings(r, town.values, parts);
    }
    AddJoins(town, parts);
    return parts;
}

std::vector<MeshPart> TownStreets::Lamps(const TownContent& town) {
    std::vector<MeshPart> parts;
    if (!town.streetLamp)
        return parts;
    const auto* mesh = town.streetLamp->GetComponent<Engine::MeshRenderer>();
    const float street = town.values.StreetHalfWidth();
    const float spacing = town.values.roads.lampSpacing;
    const float lateral = street - kLampInset;
    int side = 1;
    for (const Road& r : Roads(town)) {
        const float margin = street + 2;
        const float usable = r.length - 2 * margin;
        if (usable < 0)
            continue;
        const int count = 1 + static_cast<int>(usable / spacing);
        const float step = count > 1 ? usable / static_cast<float>(count - 1) : 0;
        for (int k = 0; k < count; ++k) {
            const float t = count > 1 ? margin + step * static_cast<float>(k) : r.length * 0.5f;
            const auto sideSign = static_cast<float>(side);
            side = -side;
            if (InFrontOfABuilding(town, r, t, sideSign))
                continue;
            // Left of the direction of travel is (-dir.y, dir.x); the arm reaches over the road.
            const Vec2 normal{-r.dir.y * sideSign, r.dir.x * sideSign};
            const Vec2 at = r.a + r.dir * t + normal * lateral;
            const Engine::Quat turn =
                Engine::Quat::Yaw(std::atan2(-normal.x, -normal.y) * Engine::kRadToDeg);
            for (MeshPart part : mesh->parts) {
                part.center = turn.Rotate(part.center) + Engine::Vec3{at.x, 0, at.y};
                part.rotation = turn * part.rotation;
                parts.push_back(part);
            }
        }
    }
    return parts;
}

}  // namespace Korvani::City
