// content/town/models.json and content/town/buildings.json: building models, palettes and every
// building of the town, each turned to face the road it stands beside.
#include <cmath>
#include <set>

#include "City/NamedBuildings.h"
#include "City/RoadNetwork.h"
#include "City/TownContent.h"
#include "City/TownFootprint.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/SceneParams.h"
#include "engine/BoxCollider.h"
#include "engine/WorldLabel.h"

namespace Korvani::City {

using General::ContentReader;
using json = nlohmann::json;

namespace {

// The town's roads as detached road nodes, so that the buildings are placed by the very rule
// with which the city finds the road beside a building.
class DetachedRoads {
  public:
    // Works in two passes, because a neighbour is given as an index that may lie further on: node
    // 0 linked to node 3 needs node 3 to exist already. The indices in defs and in nodes match, so
    // the town's order is kept.
    explicit DetachedRoads(const std::vector<TownRoadNode>& defs) {
        for (const TownRoadNode& def : defs) {
            objects_.push_back(Engine::GameObject::CreateDetached("Road node"));
            // The definition's y is world z, which RoadNode::ToVector2 reads back as y.
            objects_.back()->transform.localPosition = {def.position.x, 0, def.position.y};
            nodes.push_back(Engine::RefTo(&objects_.back()->AddComponent<RoadNode>()));
        }
        for (std::size_t i = 0; i < defs.size(); ++i) {
            for (const std::size_t n : defs[i].neighbours)
                nodes[i]->neighbours.push_back(nodes[n]);
        }
    }
    RoadNetwork::Nodes nodes;

  private:
    // Owns the objects behind the references in nodes, so these are good only as long as this
    // instance lives.
    std::vector<std::unique_ptr<Engine::GameObject>> objects_;
};

// A lot already accepted; the entry is kept so that a later overlap can name both buildings.
struct Lot {
    std::string entry;
    TownFootprint footprint;
};

}  // namespace

void TownContent::ReadBuildingModels(const ContentReader& file, BuildingModels& models,
                                     Palettes& palettes) {
    const TownModelReader reader(file);
    const json& palettesJson = file.Object(file.Root(), "palettes", "");
    for (auto it = palettesJson.begin(); it != palettesJson.end(); ++it)
        palettes[it.key()] = reader.Palette(it.value(), "palettes." + it.key());

    const json& list = file.Array(file.Root(), "models", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The entry is named by index alone until the id is read, then again with the id, so that
        // later errors show both.
        std::string entry = ContentReader::Entry("models", i);
        const std::string id = file.String(list[i], "id", entry);
        entry = ContentReader::Entry("models", i, id);
        BuildingModel model;
        model.parts = reader.Parts(list[i], "parts", entry);
        // Puts the middle of the model at its origin. CheckLot relies on this: it lays the
        // footprint around the building's position from the collider's size alone and does not
        // look at its centre.
        TownModelReader::CentreFootprint(model.parts);
        if (file.Has(list[i], "sign")) {
            const json& s = file.Object(list[i], "sign", entry);
            const std::string at = entry + ".sign";
            model.hasSign = true;
            model.sign.height = file.Float(s, "height", at, 0.5f, 100);
            model.sign.fontSize = file.Float(s, "fontSize", at, 8, 120);
            model.sign.color = file.Color(s, "color", at);
            model.sign.background = file.Color(s, "background", at);
        }
        // emplace keeps the first model and returns false in second when the id is already taken.
        if (!models.emplace(id, std::move(model)).second)
            file.Fail(entry + ".id", "the id is used twice");
    }
}

// Reads the buildings of buildings.json one by one: the model painted in its palette and shared
// by every building that looks the same, the heading toward the road, the lot checked against
// the streets and against the lots read before.
class TownContent::BuildingReader {
  public:
    // Keeps references to all four arguments, which must outlive the reader. The town is still
    // being filled at this point, but its nodes and scene values must be complete.
    BuildingReader(const ContentReader& file, const TownContent& town, const BuildingModels& models,
                   const Palettes& palettes)
        : file_(file),
          town_(town),
          models_(models),
          palettes_(palettes),
          roads_(town.nodes),
          segments_(RoadNetwork::GetAllRoadSegments(roads_.nodes)) {}

    // The steps build on each other: CheckLot needs the model for its collider and the yaw to turn
    // the footprint. A failure in any of them throws, so a faulty building is never returned.
    TownBuilding Read(const json& item, const std::string& entry, const std::string& name,
                      const std::string& sign) {
        TownBuilding building;
        building.name = name;
        building.position = file_.Vec2(item, "position", entry, 1e5f);
        town_.CheckInside(file_, entry + ".position", building.position);
        building.model = Model(item, entry, sign);
        building.yaw = FaceTheRoad(building.position, entry);
        CheckLot(building, entry);
        return building;
    }

  private:
    std::shared_ptr<const Engine::GameObject> Model(const json& item, const std::string& entry,
                                                    const std::string& sign) {
        const std::string id = file_.String(item, "model", entry);
        const auto model = models_.find(id);
        if (model == models_.end())
            file_.Fail(entry + ".model", "\"" + id + "\" is not a model of models.json");
        // Without a palette in the entry this stays empty, which passes only if the model's parts
        // ask for no slot that a palette must fill.
        TownPalette palette;
        std::string paletteName;
        if (file_.Has(item, "palette")) {
            paletteName = file_.String(item, "palette", entry);
            const auto it = palettes_.find(paletteName);
            if (it == palettes_.end())
                file_.Fail(entry + ".palette",
                           "\"" + paletteName + "\" is not a palette of models.json");
            palette = it->second;
        }
        if (const auto slot = TownModelReader::MissingSlot(model->second.parts, palette))
            file_.Fail(entry + ".palette",
                       "model \"" + id + "\" paints \"" + *slot + "\", which this palette lacks");
        if (!sign.empty() && !model->second.hasSign)
            file_.Fail(entry + ".model", "a building with a use needs a model with a sign");
        // The sign's text is part of the key because it is built into the template. Model "house"
        // in palette "red" without a sign has the key "house|red|", and all such buildings share
        // one object. For a new key the lookup inserts a null pointer, which tells that the
        // template has yet to be made.
        auto& shared = templates_[id + "|" + paletteName + "|" + sign];
        if (!shared)
            shared = MakeTemplate(id, model->second, palette, sign);
        return shared;
    }

    // Its front (+z) toward the road the city puts the player beside, found by the city's rule.
    float FaceTheRoad(Engine::Vec2 position, const std::string& entry) const {
        const RoadSegment road = RoadNetwork::GetNearestRoadSegment(roads_.nodes, position);
        const Engine::Vec2 a = road.node1->ToVector2(), b = road.node2->ToVector2();
        const Engine::Vec2 foot = General::GeneralUtils::OrthoProjOnLine(
            position, General::GeneralUtils::GetLineFrom(a, b));
        const Engine::Vec2 toRoad = foot - position;
        // The foot has to be tested against the segment's ends as well, since
        // GetNearestRoadSegment returns the first segment when the point projects onto none, and
        // that road may be anywhere in town.
        if (!General::GeneralUtils::PointIsOnSegment(foot, a, b) || toRoad.Length() > kMaxSetback) {
            file_.Fail(entry + ".position",
                       "stands beside no road (a building's middle must be at most " +
                           std::to_string(static_cast<int>(kMaxSetback)) +
                           " from the road it faces)");
        }
        // With x as the first argument the angle is measured from +z, where the front points at
        // yaw 0: a road toward (5, 0) gives 90 degrees, one toward (0, 5) gives 0.
        return std::atan2(toRoad.x, toRoad.y) * Engine::kRadToDeg;
    }

    void CheckLot(const TownBuilding& building, const std::string& entry) {
        const auto* collider = building.model->GetComponent<Engine::BoxCollider>();
        // The footprint takes half sizes: a collider 12 wide and 8 deep gives 6 and 4.
        const TownFootprint footprint(
            building.position, {collider->size.x * 0.5f, collider->size.z * 0.5f}, building.yaw);
        // Tests every street and not just the one the building faces, since a lot near a corner
        // can reach onto another.
        for (const RoadSegment& s : segments_) {
            // The 0.01 taken off the half width leaves room for rounding when a lot ends right at
            // the street's edge.
            if (!footprint.Clears(s.node1->ToVector2(), s.node2->ToVector2(),
                                  town_.values.StreetHalfWidth() - 0.01f)) {
                file_.Fail(entry + ".position", "its lot reaches onto a street");
            }
        }
        for (const Lot& other : lots_) {
            if (footprint.Overlaps(other.footprint))
                file_.Fail(entry + ".position", "its lot overlaps the lot of " + other.entry);
        }
        // Added only after the checks, so a lot is not compared with itself, and each pair of lots
        // is compared once.
        lots_.push_back({entry, footprint});
    }

    static std::shared_ptr<const Engine::GameObject> MakeTemplate(const std::string& id,
                                                                  const BuildingModel& model,
                                                                  const TownPalette& palette,
                                                                  const std::string& sign) {
        std::vector<Engine::MeshPart> parts = TownModelReader::Paint(model.parts, palette);
        // Has to be measured before the parts are moved into the template on the next line.
        const Engine::Bounds bounds = TownModelReader::Bounds(parts);
        auto object = TownModelReader::MakeTemplate(id, std::move(parts));
        // The collider spans the whole model. CheckLot later reads its x and z sizes as the lot,
        // so changing the size here also changes which buildings may stand side by side.
        auto& collider = object->AddComponent<Engine::BoxCollider>();
        collider.center = bounds.Center();
        collider.size = bounds.Size();
        if (!sign.empty()) {
            Engine::GameObject& child = object->CreateChild("Sign");
            child.transform.localPosition = {0, model.sign.height, 0};
            auto& label = child.AddComponent<Engine::WorldLabel>();
            label.text = sign;
            // The child object already stands at the sign's height, so the label itself gets no
            // further offset.
            label.offset = {};
            label.fontSize = model.sign.fontSize;
            label.color = model.sign.color;
            label.background = model.sign.background;
        }
        return object;
    }

    const ContentReader& file_;
    const TownContent& town_;
    const BuildingModels& models_;
    const Palettes& palettes_;
    // Must stay declared before segments_: members are initialized in this order, and the segments
    // are computed from these nodes and refer to them.
    const DetachedRoads roads_;
    const std::vector<RoadSegment> segments_;
    // The map goes away with the reader, but the buildings hold shared pointers, so the templates
    // in use live on.
    std::map<std::string, std::shared_ptr<const Engine::GameObject>> templates_;
    std::vector<Lot> lots_;
};

// One reader serves all three lists, so lots are checked against each other across them and
// templates are shared between them. It is local, so the detached roads are gone once the
// buildings are read.
void TownContent::ReadBuildings(const ContentReader& file, const BuildingModels& models,
                                const Palettes& palettes) {
    BuildingReader reader(file, *this, models, palettes);
    ReadNamedBuildings(file, reader);
    const json& houses = file.Array(file.Root(), "NPCsHouses", "");
    if (houses.size() != General::GameParamsContainer::kNNPCs)
        file.Fail("NPCsHouses", "must hold one house per townsperson (" +
                                    std::to_string(General::GameParamsContainer::kNNPCs) +
                                    "), has " + std::to_string(houses.size()));
    for (std::size_t i = 0; i < houses.size(); ++i) {
        // The index ties house i to townsperson i, so the order in the file matters. The empty
        // sign means that no label is made and that a model without a sign is accepted.
        NPCsHouses.push_back(reader.Read(houses[i], ContentReader::Entry("NPCsHouses", i),
                                         "NPCHouse " + std::to_string(i), ""));
    }
    const json& others = file.Array(file.Root(), "otherBuilding", "");
    for (std::size_t i = 0; i < others.size(); ++i) {
        otherBuilding.push_back(reader.Read(others[i], ContentReader::Entry("otherBuilding", i),
                                            "Building " + std::to_string(i), ""));
    }
}

// The player's house and the buildings with a use, each exactly once, by its field.
void TownContent::ReadNamedBuildings(const ContentReader& file, BuildingReader& reader) {
    const json& named = file.Array(file.Root(), "named", "");
    // One blank slot per building with a use, so that the file may list them in any order and each
    // still lands at its index in kNamedBuildings.
    namedBuildings.assign(kNamedBuildings.size(), {});
    std::set<std::string> seen;
    for (std::size_t i = 0; i < named.size(); ++i) {
        const std::string field = file.String(named[i], "field", ContentReader::Entry("named", i));
        const std::string entry = ContentReader::Entry("named", i, field);
        // insert returns false in second when the field was already there.
        if (!seen.insert(field).second)
            file.Fail(entry, "is listed twice");
        if (field == kPlayerHouse.field) {
            playerHouse = reader.Read(named[i], entry, field, kPlayerHouse.shownName);
            // The house scene hands this very place to the city when the player goes out.
            if (!(playerHouse.position == General::CityParams::kPlayerHousePos))
                file.Fail(entry + ".position", "the player's house stands at (287.1419, 48.33708)");
            continue;
        }
        // NamedBuildingIndex answers with the size of kNamedBuildings for a field it does not
        // know, so this test must come before the index is used.
        const std::size_t index = NamedBuildingIndex(field);
        if (index == kNamedBuildings.size())
            file.Fail(entry + ".field", "is not a building with a use of the town");
        namedBuildings[index] =
            reader.Read(named[i], entry, field, kNamedBuildings[index].shownName);
    }
    // Repeated and unknown fields have been refused above, so what remains is to find the absent
    // ones. Without these checks an absent building would stay a blank slot with no name and a
    // null model.
    if (!seen.count(kPlayerHouse.field))
        file.Fail("named", std::string("lacks the ") + kPlayerHouse.field);
    for (const NamedBuilding& n : kNamedBuildings) {
        if (!seen.count(n.field))
            file.Fail("named", std::string("lacks ") + n.field);
    }
}

}  // namespace Korvani::City
