/*
 * Turns the town's data into scene objects under one root and returns references to those the
 * controller needs. Ground, streets, lamps and decorations each become a single object whose mesh
 * holds many parts in world space, while buildings and road nodes get an object each. Positions in
 * the data are flat, so their y becomes the world's z throughout. Order matters for nodes and
 * named buildings, which are matched by index.
 */
#include "City/TownBuilder.h"

#include <string>
#include <utility>

#include "City/TownStreets.h"
#include "engine/MeshRenderer.h"

namespace Korvani::City {

namespace {

constexpr float kGroundMargin = 1500;  // grass beyond the town, to the edge of any view

// Takes the parts by value so that callers can hand over a temporary and the list is moved into
// the mesh, not copied.
Engine::GameObject& StaticMesh(Engine::GameObject& parent, const char* name,
                               std::vector<Engine::MeshPart> parts, bool castShadow) {
    Engine::GameObject& object = parent.CreateChild(name);
    auto& mesh = object.AddComponent<Engine::MeshRenderer>();
    mesh.parts = std::move(parts);
    mesh.castShadow = castShadow;
    return object;
}

std::vector<Engine::MeshPart> GroundParts(const TownContent& town) {
    const TownSceneValues& v = town.values;
    const Engine::Vec2 min = v.boundsMin - Engine::Vec2{kGroundMargin, kGroundMargin};
    const Engine::Vec2 max = v.boundsMax + Engine::Vec2{kGroundMargin, kGroundMargin};
    Engine::MeshPart grass;
    grass.size = {max.x - min.x, 0.2f, max.y - min.y};
    // A box 0.2 high centred at -0.1 has its top at exactly 0, the level at which buildings and
    // decorations stand.
    grass.center = {(min.x + max.x) * 0.5f, -0.1f, (min.y + max.y) * 0.5f};
    grass.color = v.groundColor;
    grass.pattern = Engine::Pattern::Grass;
    grass.color2 = v.groundColor2;
    // With bounds 600 wide, the grass is 600 + 2 * 1500 = 3600 across and repeats 300 times, so
    // the tufts keep their size in a town of any extent.
    grass.tiling = {grass.size.x / 12, grass.size.z / 12};  // a tuft pattern every 12 units
    std::vector<Engine::MeshPart> parts{grass};
    parts.insert(parts.end(), town.groundAreas.begin(), town.groundAreas.end());
    return parts;
}

// Every part of a model and its children, placed, turned and scaled as one object in the world.
void AppendPlaced(const Engine::GameObject& model, const Engine::Quat& turn, Engine::Vec3 at,
                  float scale, std::vector<Engine::MeshPart>& out) {
    if (const auto* mesh = model.GetComponent<Engine::MeshRenderer>()) {
        // Each part is copied, so the shared model stays unchanged and can be placed again
        // elsewhere.
        for (Engine::MeshPart part : mesh->parts) {
            // Scale, then turn, then move: a part at x = 1 with scale 2 ends 2 units from `at`, in
            // the turned direction. Moving first would scale and swing the placement itself.
            part.center = turn.Rotate(part.center * scale) + at;
            part.size = part.size * scale;
            part.rotation = turn * part.rotation;
            out.push_back(part);
        }
    }
    for (const auto& child : model.Children()) {
        const Engine::Transform& t = child->transform;
        // The child's offset is in its parent's frame, so it is scaled and turned like a part's
        // centre, and the turns accumulate down the tree.
        AppendPlaced(*child, turn * t.localRotation, at + turn.Rotate(t.localPosition * scale),
                     scale, out);
    }
}

std::vector<Engine::MeshPart> DecorationParts(const TownContent& town) {
    std::vector<Engine::MeshPart> parts;
    for (const TownDecoration& d : town.decorations) {
        AppendPlaced(*d.model, Engine::Quat::Yaw(d.yaw), {d.position.x, 0, d.position.y}, d.scale,
                     parts);
    }
    return parts;
}

std::vector<Engine::Ref<RoadNode>> BuildNodes(Engine::GameObject& parent, const TownContent& town) {
    std::vector<Engine::Ref<RoadNode>> nodes;
    nodes.reserve(town.nodes.size());
    for (std::size_t i = 0; i < town.nodes.size(); ++i) {
        Engine::GameObject& object = parent.CreateChild("Road Node " + std::to_string(i));
        object.transform.localPosition = {town.nodes[i].position.x, 0, town.nodes[i].position.y};
        nodes.push_back(Engine::RefTo(&object.AddComponent<RoadNode>()));
    }
    // Links need a second pass: a node may name a neighbour with a higher index, whose object does
    // not exist until the first loop is done.
    for (std::size_t i = 0; i < town.nodes.size(); ++i) {
        for (const std::size_t n : town.nodes[i].neighbours)
            nodes[i]->neighbours.push_back(nodes[n]);
    }
    return nodes;
}

Engine::ObjectRef PlaceBuilding(Engine::GameObject& parent, const TownBuilding& building) {
    // Each building is its own instance of the model, so it can be referred to singly, unlike the
    // decorations, which are merged into one mesh.
    Engine::GameObject& object = Engine::Instantiate(*building.model, &parent);
    object.name = building.name;
    object.transform.localPosition = {building.position.x, 0, building.position.y};
    object.transform.localRotation = Engine::Quat::Yaw(building.yaw);
    return object.GetRef();
}

}  // namespace

TownObjects TownBuilder::Build(Engine::Scene& scene, const TownContent& town) {
    Engine::GameObject& root = scene.CreateObject("Town");
    StaticMesh(root, "Ground", GroundParts(town), false);
    StaticMesh(root, "Streets", TownStreets::Surface(town), false);
    StaticMesh(root, "Street Lamps", TownStreets::Lamps(town), true);

    TownObjects objects;
    objects.nodes = BuildNodes(root.CreateChild("Road Nodes"), town);
    Engine::GameObject& buildings = root.CreateChild("Buildings");
    objects.playerHouse = PlaceBuilding(buildings, town.playerHouse);
    // Named(i) picks the field by position, so namedBuildings must keep the order of
    // kNamedBuildings; an index past the last field throws.
    for (std::size_t i = 0; i < town.namedBuildings.size(); ++i)
        objects.Named(i) = PlaceBuilding(buildings, town.namedBuildings[i]);
    // Pushed in the town's order, because index i must stay townsperson i's house.
    for (const TownBuilding& house : town.NPCsHouses)
        objects.NPCsHouses.push_back(PlaceBuilding(buildings, house));
    for (const TownBuilding& other : town.otherBuilding)
        objects.otherBuilding.push_back(PlaceBuilding(buildings, other));

    StaticMesh(root, "Decorations", DecorationParts(town), true);
    return objects;
}

}  // namespace Korvani::City
