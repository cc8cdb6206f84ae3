// content/town/carmodels.json, decorations.json and foodmodels.json: the cars, what makes the
// streets look lived in, and the models of the food pictures.
#include <algorithm>

#include "City/TownContent.h"
#include "City/TownFootprint.h"

namespace Korvani::City {

using General::ContentReader;
using json = nlohmann::json;

namespace {

// Smallest distance from the point to any road's centre line.
float DistanceToRoads(const std::vector<TownRoadNode>& nodes, Engine::Vec2 p) {
    // Larger than any distance within the town, so this value comes back only when the nodes have
    // no roads between them.
    float best = 1e30f;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const std::size_t n : nodes[i].neighbours) {
            // Links are listed at both ends, so taking only the higher index measures each road
            // once. This relies on ReadRoads having checked the links.
            if (n > i) {
                best = std::min(
                    best, TownFootprint::PointToSegment(p, nodes[i].position, nodes[n].position));
            }
        }
    }
    return best;
}

std::vector<Engine::MeshPart> FixedColours(const ContentReader& file,
                                           const std::vector<TownModelPart>& parts,
                                           const std::string& entry) {
    // The empty palette makes every slot name count as missing, so the first part that paints with
    // a slot instead of a colour of its own is reported.
    if (const auto slot = TownModelReader::MissingSlot(parts, {}))
        file.Fail(entry, "these models have fixed colours, \"" + *slot + "\" is a palette slot");
    return TownModelReader::Paint(parts, {});
}

// One wheel in its own space: a tyre and a hub turned to roll about x, and a bar across the hub
// that shows the wheel turning.
std::vector<Engine::MeshPart> WheelParts(float radius, float width, Engine::Color tire,
                                         Engine::Color hub) {
    // The quarter turn about z lays the cylinder's height, its y size, along x, which is the axle.
    // That is why the width stands in the middle of the sizes below.
    const Engine::Quat axle = Engine::Quat::Euler(0, 0, 90);
    std::vector<Engine::MeshPart> parts(3);
    parts[0] = {Engine::Shape::Cylinder, {}, {radius * 2, width, radius * 2}, axle, tire};
    // The hub is 0.02 wider than the tyre and the bar 0.03 wider, so each shows on both faces
    // instead of sharing a plane with the part beneath. For a width of 0.2 the three are 0.2, 0.22
    // and 0.23 wide.
    parts[1] = {
        Engine::Shape::Cylinder, {}, {radius * 1.1f, width + 0.02f, radius * 1.1f}, axle, hub};
    // The bar needs no axle turn because its x size is already the width. At 1.5 radii long it
    // reaches past the hub, which is 1.1 radii across.
    parts[2] = {Engine::Shape::Box, {}, {width + 0.03f, radius * 0.22f, radius * 1.5f}, {}, tire};
    return parts;
}

}  // namespace

// Builds the shared template of a car: the body painted from the given palette, with four wheels
// as child objects so that each can turn apart from the body. The palette is a parameter and not
// taken from the model, which lets ReadParkedCars build the same car in another paint.
std::shared_ptr<const Engine::GameObject> TownContent::MakeCar(const std::string& id,
                                                               const CarModel& car,
                                                               const TownPalette& palette) {
    auto object = TownModelReader::MakeTemplate(id, TownModelReader::Paint(car.body, palette));
    struct Wheel {
        const char* name;
        float x, z;
    };
    // The track is measured from the car's middle to a wheel, so the wheels of one axle stand
    // twice that far apart. The front lies towards +z.
    const Wheel wheels[] = {{"Wheel FL", -car.track, car.front},
                            {"Wheel FR", car.track, car.front},
                            {"Wheel RL", -car.track, car.rear},
                            {"Wheel RR", car.track, car.rear}};
    for (const Wheel& w : wheels) {
        Engine::GameObject& wheel = object->CreateChild(w.name);
        // Raising the wheel's centre by its radius makes the tyre touch the ground at y = 0.
        wheel.transform.localPosition = {w.x, car.wheelRadius, w.z};
        wheel.AddComponent<Engine::MeshRenderer>().parts =
            WheelParts(car.wheelRadius, car.wheelWidth, car.tire, car.hub);
    }
    return object;
}

// Fills carModels with finished templates, and the caller's catalogue with the parts and palettes
// they were built from, which ReadParkedCars needs for repainting. ReadScene has to run first,
// since the lane check uses its road width and car distance.
void TownContent::ReadCarModels(const ContentReader& file, CarModels& cars) {
    const TownModelReader reader(file);
    const json& list = file.Array(file.Root(), "models", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string entry = ContentReader::Entry("models", i);
        const std::string id = file.String(list[i], "id", entry);
        // Until the id is read an error can only name the index; from here on messages carry the
        // id too.
        entry = ContentReader::Entry("models", i, id);
        CarModel car;
        car.body = reader.Parts(list[i], "parts", entry);
        car.palette = reader.Palette(file.Member(list[i], "palette", entry), entry + ".palette");
        // Checked before anything is painted, because the Paint calls below need a colour for each
        // slot the parts name.
        if (const auto slot = TownModelReader::MissingSlot(car.body, car.palette))
            file.Fail(entry + ".palette", "lacks \"" + *slot + "\", which the parts paint");
        const json& w = file.Object(list[i], "wheels", entry);
        const std::string at = entry + ".wheels";
        car.wheelRadius = file.Float(w, "radius", at, 0.05f, 2);
        car.wheelWidth = file.Float(w, "width", at, 0.02f, 1);
        car.track = file.Float(w, "track", at, 0.1f, 3);
        // The ranges put the front axle at or ahead of the origin and the rear axle at or behind
        // it.
        car.front = file.Float(w, "front", at, 0, 5);
        car.rear = file.Float(w, "rear", at, -5, 0);
        car.tire = file.Color(w, "tire", at);
        car.hub = file.Color(w, "hub", at);
        const Engine::Bounds body =
            TownModelReader::Bounds(TownModelReader::Paint(car.body, car.palette));
        // The widest reach from the car's middle line, whichever side of the body or outer face of
        // a wheel it is. A body from -0.9 to 0.9 with a track of 0.8 and wheels 0.3 wide gives
        // 0.95.
        const float halfWidth = std::max({-body.min.x, body.max.x, car.track + car.wheelWidth / 2});
        // The car's middle runs distanceCarFromMedian from the centre line. With 2 for that, a
        // reach of 0.95 ends at 2.95 and fits a road with a half width of 3.
        if (values.distanceCarFromMedian + halfWidth > values.roads.halfWidth)
            file.Fail(entry, "is too wide for its lane: it would stick out of the road");
        // The template must be built before the next statement moves the car into the catalogue.
        carModels[id] = MakeCar(id, car, car.palette);
        if (!cars.emplace(id, std::move(car)).second)
            file.Fail(entry + ".id", "the id is used twice");
    }
}

// Appends placed decorations and then parked cars to the one decorations list, and fills
// groundAreas. Scene values and road nodes must be read before, as the position checks use both,
// and the cars come from ReadCarModels.
void TownContent::ReadDecorations(const ContentReader& file, const CarModels& cars) {
    const Templates templates = ReadDecorationTemplates(file);
    streetLamp = TemplateOf(file, templates, file.Root(), "streetLamp", "");
    const json& placements = file.Array(file.Root(), "placements", "");
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const std::string entry = ContentReader::Entry("placements", i);
        TownDecoration d = PlaceDecoration(file, placements[i], entry);
        // Each placement shares its template through the pointer, so many trees of one kind cost
        // one model.
        d.model = TemplateOf(file, templates, placements[i], "template", entry);
        decorations.push_back(std::move(d));
    }
    ReadParkedCars(file, cars);
    ReadAreas(file);
}

TownContent::Templates TownContent::ReadDecorationTemplates(const ContentReader& file) {
    const TownModelReader reader(file);
    Templates templates;
    const json& list = file.Array(file.Root(), "templates", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string entry = ContentReader::Entry("templates", i);
        const std::string id = file.String(list[i], "id", entry);
        entry = ContentReader::Entry("templates", i, id);
        // Decorations have no palette, so a slot name in their parts is an error here.
        auto parts = FixedColours(file, reader.Parts(list[i], "parts", entry), entry + ".parts");
        if (!templates.emplace(id, TownModelReader::MakeTemplate(id, std::move(parts))).second)
            file.Fail(entry + ".id", "the id is used twice");
    }
    return templates;
}

std::shared_ptr<const Engine::GameObject> TownContent::TemplateOf(const ContentReader& file,
                                                                  const Templates& templates,
                                                                  const json& object,
                                                                  const char* key,
                                                                  const std::string& entry) {
    const std::string id = file.String(object, key, entry);
    const auto it = templates.find(id);
    // The return below dereferences the iterator, so it depends on Fail not coming back.
    if (it == templates.end())
        file.Fail(ContentReader::Join(entry, key), "\"" + id + "\" is not one of the templates");
    return it->second;
}

// Where a decoration stands: inside the town and off the roadway (people may stand on the
// sidewalks, the car drives on the asphalt).
TownDecoration TownContent::PlaceDecoration(const ContentReader& file, const json& object,
                                            const std::string& entry) const {
    TownDecoration d;
    d.position = file.Vec2(object, "position", entry, 1e5f);
    CheckInside(file, entry + ".position", d.position);
    // Measured from the position point to the centre lines. A point exactly on the edge of the
    // asphalt counts as on the road.
    if (DistanceToRoads(nodes, d.position) <= values.roads.halfWidth)
        file.Fail(entry + ".position", "stands on a road");
    d.yaw = file.FloatOr(object, "yaw", entry, -360, 360, 0);
    d.scale = file.FloatOr(object, "scale", entry, 0.1f, 10, 1);
    return d;
}

// Car models of carmodels.json in a paint of their own; cars of one model and paint share one
// template.
void TownContent::ReadParkedCars(const ContentReader& file, const CarModels& cars) {
    // Needed only while reading: the decorations hold shared pointers, which keep the templates
    // alive after this map is gone.
    Templates painted;
    const json& parked = file.Array(file.Root(), "parkedCars", "");
    for (std::size_t i = 0; i < parked.size(); ++i) {
        const std::string entry = ContentReader::Entry("parkedCars", i);
        TownDecoration d = PlaceDecoration(file, parked[i], entry);
        const std::string id = file.String(parked[i], "model", entry);
        const auto car = cars.find(id);
        if (car == cars.end())
            file.Fail(entry + ".model", "\"" + id + "\" is not a model of carmodels.json");
        const Engine::Color paint = file.Color(parked[i], "paint", entry);
        // The key joins the model id and the paint as written in the file, so the same colour
        // spelled in two ways gives two templates. A new key starts with a null pointer, which
        // marks the template as still to be built.
        auto& shared = painted[id + "|" + file.String(parked[i], "paint", entry)];
        if (!shared) {
            // A copy, so the repainting leaves the catalogue's palette as it was for the next car.
            // The other slots keep the model's own colours.
            TownPalette palette = car->second.palette;
            palette["paint"] = paint;
            shared = MakeCar(id, car->second, palette);
        }
        d.model = shared;
        decorations.push_back(std::move(d));
    }
}

// Flat ground: lawns, ponds, squares, car parks, stacked by layer just above the ground and
// below the sidewalks, never over the roadway.
void TownContent::ReadAreas(const ContentReader& file) {
    const json& areas = file.Array(file.Root(), "areas", "");
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string entry = ContentReader::Entry("areas", i);
        const json& a = areas[i];
        const Engine::Vec2 center = file.Vec2(a, "center", entry, 1e5f);
        CheckInside(file, entry + ".center", center);
        const Engine::Vec2 size = file.Vec2(a, "size", entry, 2000);
        // The reader's limit of 2000 bounds the magnitude, so zero and negative sides are turned
        // away here.
        if (size.x <= 0 || size.y <= 0)
            file.Fail(entry + ".size", "both sides must be positive");
        const float yaw = file.FloatOr(a, "yaw", entry, -360, 360, 0);
        // The footprint takes half sizes and the same yaw as the part below, so the rectangle
        // tested is the one drawn.
        const TownFootprint footprint(center, size * 0.5f, yaw);
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            for (const std::size_t m : nodes[n].neighbours) {
                // Tested against the asphalt's half width, so an area may touch the edge of the
                // roadway and reach beneath a sidewalk.
                if (m > n &&
                    !footprint.Clears(nodes[n].position, nodes[m].position, values.roads.halfWidth))
                    file.Fail(entry, "covers a road");
            }
        }
        // Layer 0 is one kAreaLayer high and layer 4 is five, so where areas overlap the higher
        // layer covers the lower.
        const float top = kAreaLayer * static_cast<float>(1 + file.Int(a, "layer", entry, 0, 4));
        Engine::MeshPart part;
        // Centred at half its height, the box stands on y = 0 and its upper face lies at top. The
        // y of a ground position becomes the world's z.
        part.center = {center.x, top * 0.5f, center.y};
        part.size = {size.x, top, size.y};
        part.rotation = Engine::Quat::Yaw(yaw);
        part.color = file.Color(a, "color", entry);
        part.pattern = file.Pattern(a, "pattern", entry);
        part.color2 = file.Color(a, "color2", entry);
        part.tiling = file.Vec2(a, "tiling", entry, 1000);
        groundAreas.push_back(part);
    }
}

// Stores painted parts by picture name instead of building templates, unlike the decorations.
void TownContent::ReadFoodModels(const ContentReader& file) {
    const TownModelReader reader(file);
    const json& list = file.Array(file.Root(), "models", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string entry = ContentReader::Entry("models", i);
        const std::string picture = file.String(list[i], "picture", entry);
        entry = ContentReader::Entry("models", i, picture);
        auto parts = FixedColours(file, reader.Parts(list[i], "parts", entry), entry + ".parts");
        if (!foodModels.emplace(picture, std::move(parts)).second)
            file.Fail(entry + ".picture", "the picture is given a model twice");
    }
}

}  // namespace Korvani::City
