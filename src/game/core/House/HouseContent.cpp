/*
 * Loads the house's content from four JSON files and turns it into pools, settings and detached
 * template objects. The scene file comes first, since it supplies the grid and the wall look from
 * which the house configurations are built. Each loader checks its input as it reads and reports a
 * bad entry through the reader's Fail with a path such as "articles[3].price". The furniture and
 * floor pools are filled locally and stored in the content only when complete. Registering
 * pictures is a separate step that reads the finished pools and configurations.
 */
#include "House/HouseContent.h"

#include <map>
#include <set>

#include "General/ContentPaths.h"
#include "General/ContentReader.h"
#include "House/BathtubBehaviour.h"
#include "House/SitArticleBehaviour.h"
#include "HouseBuilding/ConfigurationTopView.h"
#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "engine/BoxCollider.h"
#include "engine/PictureLibrary.h"

namespace Korvani::House {

using json = nlohmann::json;
using HouseRepresentation::HouseArticleKinds;

// Carries the wall and floor measures from LoadScene to LoadConfigurations without being stored in
// HouseContent. LoadScene overwrites every default given here.
struct WallLook {
    float height = 0.7f;
    float thickness = 0.14f;
    float floorThickness = 0.1f;
    Engine::Color color;
    Engine::Color trimColor;
};

namespace {

// Gives the path used in error messages: list "articles" with index 3 becomes "articles[3]".
std::string Entry(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Reads one box or other shape of a model. Pattern, second colour and tiling keep the MeshPart
// defaults when the entry leaves them out, and a missing angle counts as 0.
Engine::MeshPart ReadPart(const General::ContentReader& file, const json& p,
                          const std::string& entry) {
    Engine::MeshPart part;
    part.shape = file.Shape(p, "shape", entry);
    part.center = file.Vec3(p, "center", entry);
    part.size = file.Vec3(p, "size", entry);
    // A zero or negative side would give a flat or inverted part and upset the bounds computed
    // from half sizes.
    if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0) {
        file.Fail(entry + ".size", "every side must be positive");
    }
    part.color = file.Color(p, "color", entry);
    if (file.Has(p, "pattern"))
        part.pattern = file.Pattern(p, "pattern", entry);
    if (file.Has(p, "color2"))
        part.color2 = file.Color(p, "color2", entry);
    if (file.Has(p, "tiling"))
        part.tiling = file.Vec2(p, "tiling", entry);
    const float yaw = file.Has(p, "yaw") ? file.Float(p, "yaw", entry, -360, 360) : 0.0f;
    const float pitch = file.Has(p, "pitch") ? file.Float(p, "pitch", entry, -360, 360) : 0.0f;
    const float roll = file.Has(p, "roll") ? file.Float(p, "roll", entry, -360, 360) : 0.0f;
    // Euler takes pitch first, then yaw, then roll, which is not the order in which they are read
    // above.
    part.rotation = Engine::Quat::Euler(pitch, yaw, roll);
    return part;
}

// A model's origin goes to the middle of its footprint, so that the point in front of an
// article and its placement agree whatever the parts' layout.
Engine::Bounds PartsBounds(const std::vector<Engine::MeshPart>& parts) {
    Engine::Bounds b;
    for (const Engine::MeshPart& part : parts) {
        const Engine::Vec3 h = part.size * 0.5f;
        // The three low bits of i choose the sign on x, y and z, so i = 5 (binary 101) is the
        // corner +x, -y, +z. Corners are rotated before the part's centre is added, so a turned
        // part counts with its real extent: a unit cube at a yaw of 45 degrees is about 1.41 wide.
        for (int i = 0; i < 8; ++i) {
            const Engine::Vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y,
                                      (i & 4) ? h.z : -h.z};
            b.Encapsulate(part.center + part.rotation.Rotate(corner));
        }
    }
    return b;
}

// Moves all parts so that the middle of their bounds lies at x = 0 and z = 0, leaving heights
// alone. Bounds of 0 to 2 in x and -1 to 3 in z give a shift of (-1, 0, -1), and the model then
// spans -1 to 1 and -2 to 2. The shift is returned because points written in the file's
// coordinates must move with the parts.
Engine::Vec3 Recentre(std::vector<Engine::MeshPart>& parts) {
    const Engine::Bounds b = PartsBounds(parts);
    const Engine::Vec3 shift{-b.Center().x, 0, -b.Center().z};
    for (Engine::MeshPart& part : parts)
        part.center += shift;
    return shift;
}

// Adds a named child to mark a place on the article. The position is in the file's coordinates, so
// it needs the shift from Recentre: with a shift of (-1, 0, -1), a point at (1, 0.5, 1) ends at
// (0, 0.5, 0). Without it, the point would drift away from a model that was drawn off centre.
Engine::GameObject& AddPoint(Engine::GameObject& article, const char* name,
                             const General::ContentReader& file, const json& point,
                             const std::string& entry, Engine::Vec3 shift) {
    Engine::GameObject& child = article.CreateChild(name);
    child.transform.localPosition = file.Vec3(point, "position", entry) + shift;
    child.transform.localRotation = Engine::Quat::Yaw(file.Float(point, "yaw", entry, -360, 360));
    return child;
}

}  // namespace

// LoadScene has to run before LoadConfigurations, which uses the grid's centre and cell size as
// well as the returned look. Floors and furniture depend on neither.
HouseContent HouseContent::Load(const std::string& contentDir) {
    HouseContent content;
    const WallLook look = content.LoadScene(contentDir);
    content.LoadFloors(contentDir);
    content.LoadFurniture(contentDir);
    content.LoadConfigurations(contentDir, look);
    return content;
}

// Builds one detached object for each article and fills the pool's parallel lists. Positions in
// those lists follow the order of the file, not the id; the id itself survives as the object's
// name.
void HouseContent::LoadFurniture(const std::string& dir) {
    const General::ContentReader file(dir, "house/furniture.json");
    const json& list = file.Array(file.Root(), "articles", "");
    auto pool = std::make_shared<HouseBuilding::HouseArticlePool>();
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = Entry("articles", i);
        const json& a = list[i];
        const std::int32_t id = file.Int(a, "id", entry, 0, 9999);
        if (!ids.insert(id).second) {
            file.Fail(entry + ".id", "id " + std::to_string(id) + " is listed twice");
        }
        const std::string kind = file.String(a, "kind", entry);
        // The code below chooses seats and baths by id alone, so the kind written in the file
        // serves as a cross-check that the entry carries the id its writer meant.
        if (kind != HouseArticleKinds::KindName(id)) {
            file.Fail(entry + ".kind", "article " + std::to_string(id) + " is a " +
                                           HouseArticleKinds::KindName(id) + ", not a " + kind);
        }
        std::shared_ptr<Engine::GameObject> object =
            Engine::GameObject::CreateDetached(std::to_string(id));
        auto& mesh = object->AddComponent<Engine::MeshRenderer>();
        const json& parts = file.Array(a, "parts", entry);
        if (parts.empty())
            file.Fail(entry + ".parts", "a model needs at least one part");
        for (std::size_t k = 0; k < parts.size(); ++k) {
            mesh.parts.push_back(
                ReadPart(file, parts[k], entry + ".parts[" + std::to_string(k) + "]"));
        }
        // All parts must be in the mesh by now, since the shift depends on their joint bounds. The
        // bounds are then taken again because the parts have moved, so the collider fits the
        // recentred model.
        const Engine::Vec3 shift = Recentre(mesh.parts);
        const Engine::Bounds bounds = PartsBounds(mesh.parts);
        auto& collider = object->AddComponent<Engine::BoxCollider>();
        collider.center = bounds.Center();
        collider.size = bounds.Size();

        // The computer's seat is where its player sits, facing the screen.
        const bool seats =
            HouseArticleKinds::IsArticleChair(id) || HouseArticleKinds::IsArticleSofa(id) ||
            HouseArticleKinds::IsArticleToilet(id) || HouseArticleKinds::IsArticleComputer(id);
        // The "seat" member is read only for these kinds, so other articles need not have one. The
        // component keeps a reference to the child object, not a copy of its position.
        if (seats) {
            auto& sit = object->AddComponent<SitArticleBehaviour>();
            sit.sitTransform = AddPoint(*object, "Seat", file, file.Member(a, "seat", entry),
                                        entry + ".seat", shift)
                                   .GetRef();
        }
        // Works like the seat, with its own "bath" point and the same shift.
        if (HouseArticleKinds::IsArticleBathtub(id)) {
            auto& bath = object->AddComponent<BathtubBehaviour>();
            bath.sitTransform = AddPoint(*object, "Bath", file, file.Member(a, "bath", entry),
                                         entry + ".bath", shift)
                                    .GetRef();
        }
        // The four lists are matched by index, so each article must add exactly one entry to every
        // list.
        pool->prices.push_back(file.Int(a, "price", entry, 0, 1000000));
        pool->names.push_back(file.String(a, "name", entry));
        pool->thumbnails.push_back(FurniturePicture(id));
        pool->articles.push_back(std::move(object));
    }
    // Every id from 0 to kLastArticleId must be present. Repeats were refused above, so gaps are
    // what remains to be found; a higher id passes this check.
    for (std::int32_t id = 0; id <= kLastArticleId; ++id) {
        if (!ids.count(id))
            file.Fail("articles", "article " + std::to_string(id) + " is missing");
    }
    articlePool = std::move(pool);
}

// Fills the floor pool under the same id rules as the furniture: no repeats, and no gaps from 0 to
// kLastFloorMatId.
void HouseContent::LoadFloors(const std::string& dir) {
    const General::ContentReader file(dir, "house/floors.json");
    const json& list = file.Array(file.Root(), "materials", "");
    auto pool = std::make_shared<HouseRepresentation::FloorMatPool>();
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = Entry("materials", i);
        const json& m = list[i];
        const std::int32_t id = file.Int(m, "id", entry, 0, 9999);
        if (!ids.insert(id).second) {
            file.Fail(entry + ".id", "id " + std::to_string(id) + " is listed twice");
        }
        HouseRepresentation::FloorMaterial material;
        // The name is the id as text, from which RegisterPictures builds the picture's key; the
        // label holds the name given in the file.
        material.name = std::to_string(id);
        material.label = file.String(m, "name", entry);
        material.pattern = file.Pattern(m, "pattern", entry);
        material.color = file.Color(m, "color", entry);
        material.color2 = file.Color(m, "color2", entry);
        pool->floorsMats.push_back(material);
        pool->thumbnails.push_back(FloorPicture(id));
    }
    for (std::int32_t id = 0; id <= kLastFloorMatId; ++id) {
        if (!ids.count(id))
            file.Fail("materials", "material " + std::to_string(id) + " is missing");
    }
    floorMatPool = std::move(pool);
}

// Fills the grid, the scene values and the two small templates, then returns the look of the walls
// for LoadConfigurations.
WallLook HouseContent::LoadScene(const std::string& dir) {
    const General::ContentReader file(dir, "house/scene.json");
    const json& root = file.Root();
    const json& g = file.Member(root, "grid", "");
    grid.size = file.Int(g, "size", "grid", 1, 10000);
    // The lower limit keeps the cell size above zero; floor and wall sizes are multiples of it.
    grid.cellSize = file.Float(g, "cellSize", "grid", 0.01f, 100);
    grid.y = file.Float(g, "y", "grid", -10, 10);
    grid.center = file.Vec2(g, "center", "grid");
    grid.lineWidth = file.Float(g, "lineWidth", "grid", 0.001f, 10);
    grid.lineMat = file.Color(g, "lineColor", "grid");

    values.playerInstPoint = file.Vec2(root, "playerInstPoint", "");
    const json& points = file.Array(root, "NPCsInstPoints", "");
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The reader fetches a named member of an object, but these points are bare array
        // elements. Each is wrapped in a temporary object under "p", while errors still name its
        // place in the array.
        json holder = {{"p", points[i]}};
        values.NPCsInstPoints.push_back(file.Vec2(holder, "p", Entry("NPCsInstPoints", i)));
    }
    // the host and the largest party
    if (values.NPCsInstPoints.size() < 7)
        file.Fail("NPCsInstPoints", "needs at least 7 points");

    const json& c = file.Member(root, "camera", "");
    values.camera.target = file.Vec2(c, "target", "camera");
    values.camera.pitch = file.Float(c, "pitch", "camera", 5, 90);
    values.camera.yaw = file.Float(c, "yaw", "camera", -360, 360);
    values.camera.distance = file.Float(c, "distance", "camera", 1, 90);
    values.camera.orthographicSize = file.Float(c, "orthographicSize", "camera", 0.5f, 100);
    values.camera.zoomOutMin = file.Float(c, "zoomOutMin", "camera", 0.5f, 100);
    // The minimum just read is the lower limit here, so it must be read first; a minimum of 4
    // makes 4 to 100 the range for the maximum.
    values.camera.zoomOutMax = file.Float(c, "zoomOutMax", "camera", values.camera.zoomOutMin, 100);

    const json& a = file.Member(root, "agent", "");
    values.agent.speed = file.Float(a, "speed", "agent", 0.1f, 100);
    values.agent.angularSpeed = file.Float(a, "angularSpeed", "agent", 1, 10000);
    values.agent.stoppingDistance = file.Float(a, "stoppingDistance", "agent", 0, 5);
    values.agent.radius = file.Float(a, "radius", "agent", 0.05f, 2);
    values.agent.height = file.Float(a, "height", "agent", 0.2f, 5);

    const json& ground = file.Member(root, "ground", "");
    values.groundColor = file.Color(ground, "color", "ground");
    values.groundColor2 = file.Color(ground, "color2", "ground");
    values.maleBookRaise = file.Float(root, "maleBookRaise", "", -1, 1);

    const json& b = file.Member(root, "readingBook", "");
    auto reading = Engine::GameObject::CreateDetached("Reading");
    Engine::GameObject& book = reading->CreateChild("Book");
    // The offset and tilt go on the child, which leaves the root's own transform free for placing
    // the whole template.
    book.transform.localPosition = file.Vec3(b, "position", "readingBook");
    book.transform.localRotation =
        Engine::Quat::Euler(file.Float(b, "pitch", "readingBook", -90, 90), 0, 0);
    const Engine::Vec3 bookSize = file.Vec3(b, "size", "readingBook");
    auto& bookMesh = book.AddComponent<Engine::MeshRenderer>();
    bookMesh.Add(Engine::Shape::Box, {}, bookSize, file.Color(b, "color", "readingBook"));
    // The pages are narrower than the cover but sit a little higher, so they show on top. For a
    // book 0.1 thick the cover spans -0.05 to 0.05, while the pages, 0.08 thick and centred at
    // 0.015, span -0.025 to 0.055.
    bookMesh.Add(Engine::Shape::Box, {0, bookSize.y * 0.15f, 0},
                 {bookSize.x * 0.92f, bookSize.y * 0.8f, bookSize.z * 0.95f},
                 file.Color(b, "pagesColor", "readingBook"));
    readingTemplate = std::move(reading);

    const json& t = file.Member(root, "toiletPixelation", "");
    auto pixel = Engine::GameObject::CreateDetached("Pixelation");
    pixel->transform.localPosition = file.Vec3(t, "position", "toiletPixelation");
    auto& pixelMesh = pixel->AddComponent<Engine::MeshRenderer>();
    Engine::MeshPart& screen =
        pixelMesh.Add(Engine::Shape::Box, {}, file.Vec3(t, "size", "toiletPixelation"),
                      Engine::Color::Rgb(214, 170, 140));
    // Only position and size come from the file; the two colours and the 5 by 6 checker are fixed
    // here.
    screen.pattern = Engine::Pattern::Checker;
    screen.color2 = Engine::Color::Rgb(120, 150, 200);
    screen.tiling = {5, 6};
    pixelMesh.castShadow = false;
    toiletPixelation = std::move(pixel);

    const json& w = file.Member(root, "walls", "");
    WallLook look;
    look.height = file.Float(w, "height", "walls", 0.05f, 5);
    look.thickness = file.Float(w, "thickness", "walls", 0.01f, 1);
    look.color = file.Color(w, "color", "walls");
    look.trimColor = file.Color(w, "trimColor", "walls");
    // Read from the root of the file, unlike the other measures, which belong to "walls".
    look.floorThickness = file.Float(root, "floorThickness", "", 0.01f, 1);
    return look;
}

// Builds one detached root for each configuration, holding its floor pieces and a "Walls" child.
// Cell numbers are turned into positions relative to the grid's centre, so the roots' contents
// already lie in grid coordinates.
void HouseContent::LoadConfigurations(const std::string& dir, const WallLook& look) {
    const General::ContentReader file(dir, "house/configurations.json");
    const json& list = file.Array(file.Root(), "configurations", "");
    if (list.size() != 4)
        file.Fail("configurations", "there must be 4 configurations");
    const float cs = grid.cellSize;
    // Floor rectangles of the configuration before this one; empty on the first pass, so the first
    // has nothing to match.
    std::vector<std::array<std::int32_t, 4>> previous;
    for (std::size_t c = 0; c < list.size(); ++c) {
        const std::string entry = Entry("configurations", c);
        const json& conf = list[c];
        auto root = Engine::GameObject::CreateDetached("Configuration " + std::to_string(c + 1));
        const json& floors = file.Array(conf, "floors", entry);
        std::vector<std::array<std::int32_t, 4>> rects;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            const std::string fe = entry + ".floors[" + std::to_string(i) + "]";
            const json& cells = file.Member(floors[i], "cells", fe);
            // The array and size tests must come first, because the later ones index elements 0 to
            // 3. Testing for integers also stops the conversions below from silently cutting
            // fractions.
            if (!cells.is_array() || cells.size() != 4 || !cells[0].is_number_integer() ||
                !cells[1].is_number_integer() || !cells[2].is_number_integer() ||
                !cells[3].is_number_integer()) {
                file.Fail(fe + ".cells", "must be four whole numbers [x0, x1, z0, z1]");
            }
            const std::array<std::int32_t, 4> r{
                cells[0].get<std::int32_t>(), cells[1].get<std::int32_t>(),
                cells[2].get<std::int32_t>(), cells[3].get<std::int32_t>()};
            // The second and fourth numbers are grid lines at the far edge, so [0, 4, 0, 3] covers
            // 4 by 3 cells, and equal numbers would cover none.
            if (r[1] <= r[0] || r[3] <= r[2])
                file.Fail(fe + ".cells", "must span at least one cell");
            rects.push_back(r);
            Engine::GameObject& floor = root->CreateChild("Floor " + std::to_string(i + 1));
            // With a cell size of 0.5, a grid centre of (10, 20) and cells [0, 4, 0, 3], x runs
            // from 10 to 12 and z from 20 to 21.5. The piece is then centred at (11, 0, 20.75) and
            // measures 2 by 1.5. The grid centre is a 2D point, so its y is the world's z.
            const float x0 = grid.center.x + cs * static_cast<float>(r[0]);
            const float x1 = grid.center.x + cs * static_cast<float>(r[1]);
            const float z0 = grid.center.y + cs * static_cast<float>(r[2]);
            const float z1 = grid.center.y + cs * static_cast<float>(r[3]);
            floor.transform.localPosition = {(x0 + x1) * 0.5f, 0, (z0 + z1) * 0.5f};
            const Engine::Vec3 size{x1 - x0, look.floorThickness, z1 - z0};
            auto& mesh = floor.AddComponent<Engine::MeshRenderer>();
            // Lowering the box by half its thickness puts its top face at height 0 whatever the
            // thickness. The collider below uses the same centre and size, so it matches what is
            // drawn.
            mesh.Add(Engine::Shape::Box, {0, -look.floorThickness * 0.5f, 0}, size,
                     Engine::Color::White());
            mesh.castShadow = false;
            auto& collider = floor.AddComponent<Engine::BoxCollider>();
            collider.center = {0, -look.floorThickness * 0.5f, 0};
            collider.size = size;
        }
        // A larger house keeps the smaller one's floor pieces first, in the same order.
        for (std::size_t i = 0; i < previous.size(); ++i) {
            // The size test guards the index when this house has fewer pieces. Since c counts from
            // 0, it is also the 1-based number of the previous configuration in the message. As
            // each house is held to the one before it, the last also begins with the first one's
            // pieces.
            if (i >= rects.size() || rects[i] != previous[i]) {
                file.Fail(entry + ".floors", "must begin with configuration " + std::to_string(c) +
                                                 "'s floor pieces, in order");
            }
        }
        // Updated only after the comparison, which would otherwise test the rectangles against
        // themselves.
        previous = rects;

        Engine::GameObject& walls = root->CreateChild("Walls");
        const json& segments = file.Array(conf, "walls", entry);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const std::string we = entry + ".walls[" + std::to_string(i) + "]";
            const json& s = segments[i];
            const std::string axis = file.String(s, "axis", we);
            if (axis != "x" && axis != "z")
                file.Fail(we + ".axis", "must be \"x\" or \"z\"");
            const std::int32_t line = file.Int(s, "line", we, -100000, 100000);
            const std::int32_t from = file.Int(s, "from", we, -100000, 100000);
            // The lower limit of from + 1 makes every wall at least one cell long.
            const std::int32_t to = file.Int(s, "to", we, from + 1, 100000);
            // One extra thickness extends the wall by half a thickness at each end, so walls
            // meeting at a corner fill it. From 0 to 4 with cells of 0.5 and a thickness of 0.14,
            // the length is 2.14 and the middle lies at 1.0.
            const float length = cs * static_cast<float>(to - from) + look.thickness;
            const float along = cs * static_cast<float>(from + to) * 0.5f;
            const float at = cs * static_cast<float>(line);
            Engine::GameObject& wall = walls.CreateChild("Wall " + std::to_string(i + 1));
            Engine::Vec3 size{look.thickness, look.height, length};
            if (axis == "x") {
                wall.transform.localPosition = {grid.center.x + at, 0, grid.center.y + along};
            } else {
                wall.transform.localPosition = {grid.center.x + along, 0, grid.center.y + at};
                size = {length, look.height, look.thickness};
            }
            auto& mesh = wall.AddComponent<Engine::MeshRenderer>();
            mesh.Add(Engine::Shape::Box, {0, look.height * 0.5f, 0}, size, look.color);
            // The trim is 0.04 high and centred 0.02 above the wall's top, so it rests on the
            // wall. Being 0.02 larger in x and z, it overhangs by 0.01 on each side.
            mesh.Add(Engine::Shape::Box, {0, look.height + 0.02f, 0},
                     {size.x + 0.02f, 0.04f, size.z + 0.02f}, look.trimColor);
        }
        // The index in this list is the configuration's number minus one.
        houseConfigurations.push_back(std::move(root));
    }
}

// Needs a loaded content, since both pools are dereferenced without a check. Keys come from the
// names set while loading: the article with id 12 is registered as "furniture:12".
void HouseContent::RegisterPictures() const {
    Engine::PictureLibrary& library = Engine::PictureLibrary::Shared();
    for (const auto& article : articlePool->articles) {
        Engine::Picture picture;
        // LoadFurniture gives every article a MeshRenderer, so the component is there to read. The
        // parts are copied, and the article keeps its own.
        picture.model = article->GetComponent<Engine::MeshRenderer>()->parts;
        library.Register("furniture:" + article->name, std::move(picture));
    }
    for (const auto& material : floorMatPool->floorsMats) {
        Engine::Picture picture;
        Engine::MeshPart tile;
        // Floors have no model of their own, so a thin square tile stands in, repeating the
        // material's pattern twice each way.
        tile.size = {1, 0.08f, 1};
        tile.pattern = material.pattern;
        tile.color = material.color;
        tile.color2 = material.color2;
        tile.tiling = {2, 2};
        picture.model.push_back(tile);
        picture.modelYaw = 0;
        library.Register("floor:" + material.name, std::move(picture));
    }
    HouseBuilding::ConfigurationTopView::RegisterAll(houseConfigurations);
}

}  // namespace Korvani::House
