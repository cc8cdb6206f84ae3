// The town as content: what the shipped town holds, and the loader's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "City/NamedBuildings.h"
#include "City/RoadNetwork.h"
#include "City/TownContent.h"
#include "General/ContentError.h"
#include "General/SceneParams.h"
#include "engine/BoxCollider.h"
#include "engine/PictureLibrary.h"
#include "engine/WorldLabel.h"
#include "game/GameTestSupport.h"
#include "game/city/TownTestContent.h"

namespace {

using CityTest::Town;
using Korvani::City::TownContent;
using Korvani::General::ContentError;
using json = nlohmann::json;

std::size_t SegmentCount(const TownContent& town) {
    // Each road is listed by both of its nodes, so the sum counts it twice. Halving is right only
    // because links go both ways, which the loader insists on.
    std::size_t links = 0;
    for (const auto& node : town.nodes)
        links += node.neighbours.size();
    return links / 2;
}

TEST(ShippedTown, HasItsRoadsBuildingsAndValues) {
    const TownContent& town = Town();
    EXPECT_GE(SegmentCount(town), 40u);
    EXPECT_EQ(town.playerHouse.name, "playerHouse");
    // The house's position stands both in the content and in a constant of the code. The two must
    // agree exactly, and the loader refuses a house that was moved.
    EXPECT_EQ(town.playerHouse.position, Korvani::General::CityParams::kPlayerHousePos);
    ASSERT_EQ(town.namedBuildings.size(), Korvani::City::kNamedBuildings.size());
    // The content's order must match kNamedBuildings, since the two are matched by index. The
    // field is the object's name, while shownName is what the sign reads.
    for (std::size_t i = 0; i < town.namedBuildings.size(); ++i) {
        const auto& building = town.namedBuildings[i];
        EXPECT_EQ(building.name, Korvani::City::kNamedBuildings[i].field);
        const auto* sign = building.model->FindDescendant("Sign");
        ASSERT_NE(sign, nullptr) << building.name;
        EXPECT_EQ(sign->GetComponent<Engine::WorldLabel>()->text,
                  Korvani::City::kNamedBuildings[i].shownName);
    }
    // Compares addresses: Named() gives the stored entry itself, not a copy.
    EXPECT_EQ(&town.Named("InRice"), &town.namedBuildings[4]);
    EXPECT_THROW(town.Named("Nowhere"), std::out_of_range);
    ASSERT_EQ(town.NPCsHouses.size(), 50u);
    EXPECT_EQ(town.NPCsHouses[7].name, "NPCHouse 7");
    EXPECT_FALSE(town.otherBuilding.empty());
    EXPECT_EQ(town.otherBuilding[3].name, "Building 3");
    for (const auto* list : {&town.NPCsHouses, &town.otherBuilding}) {
        for (const auto& building : *list)
            EXPECT_NE(building.model->GetComponent<Engine::BoxCollider>(), nullptr);
    }
    // The values the city scene reads.
    EXPECT_GT(town.values.distSidewalkFromMedian, town.values.distanceCarFromMedian);
    EXPECT_EQ(town.values.camera.drivingSize, 25);
    EXPECT_FLOAT_EQ(town.values.camera.onFootSize, 7.05012f);
    // The offset is a direction already scaled to the camera's distance. Changing one of the two
    // values in the content means changing the other.
    EXPECT_NEAR(town.values.offsetCarCam.Length(), town.values.camera.distance, 1e-3);
    EXPECT_GT(town.values.offsetCarCam.y, 0) << "the camera looks down";
    EXPECT_NE(town.streetLamp, nullptr);
    EXPECT_FALSE(town.decorations.empty());
}

std::vector<const Korvani::City::TownBuilding*> AllBuildings(const TownContent& town) {
    // The order counts: the trip test takes the first 12 entries as its destinations, so the
    // player's house and the named buildings must stay ahead of the houses and other lots.
    std::vector<const Korvani::City::TownBuilding*> all{&town.playerHouse};
    for (const auto* list : {&town.namedBuildings, &town.NPCsHouses, &town.otherBuilding}) {
        for (const auto& building : *list)
            all.push_back(&building);
    }
    return all;
}

TEST(ShippedTown, EveryBuildingFacesTheRoadTheCityPutsThePlayerBeside) {
    const TownContent& town = Town();
    const CityTest::TownNetwork network(town);  // to ask the city's own rule
    const auto& nodes = network.nodes;
    for (const auto* building : AllBuildings(town)) {
        const auto road =
            Korvani::City::RoadNetwork::GetNearestRoadSegment(nodes, building->position);
        const Engine::Vec2 a = road.node1->ToVector2(), b = road.node2->ToVector2();
        // Scaled to length 1, so that the cross product below is a distance in units. It requires
        // the two nodes to be at different spots.
        const Engine::Vec2 dir = (b - a) / (b - a).Length();
        const Engine::Vec2 toBuilding = building->position - a;
        // The signed distance from the road's line, positive on the left of a to b. With a at the
        // origin, dir (1, 0) and a building at (5, 8), it is 1 * 8 - 0 * 5 = 8.
        const float side = dir.x * toBuilding.y - dir.y * toBuilding.x;
        const float distance = std::fabs(side);
        EXPECT_GT(distance, town.values.StreetHalfWidth()) << building->name;
        EXPECT_LE(distance, TownContent::kMaxSetback) << building->name;
        // Its front (+z turned by its yaw) points back across to the road.
        const float r = building->yaw * Engine::kDegToRad;
        // Yaw 0 gives (0, 1), which is +z, and yaw 90 gives (1, 0), so sine belongs to x and
        // cosine to z.
        const Engine::Vec2 front{std::sin(r), std::cos(r)};
        // (-dir.y, dir.x) points to the left of the road, so it is reversed for a building on the
        // left. In the example above it becomes (0, -1), back towards the road, and the building
        // needs a yaw of 180.
        const Engine::Vec2 normal = Engine::Vec2{-dir.y, dir.x} * (side > 0 ? -1.0f : 1.0f);
        // The dot product of two unit vectors is the cosine of the angle between them. A value
        // within 0.001 of 1 allows the front to be about 2.5 degrees off.
        EXPECT_NEAR(front.x * normal.x + front.y * normal.y, 1, 1e-3) << building->name;
    }
}

// One game minute per second of driving: the longest trip from a building to a place of the
// "Go to" menu lasts 20 to 40 game minutes.
TEST(ShippedTown, ATripAcrossTownTakesTwentyToFortyGameMinutes) {
    const TownContent& town = Town();
    const CityTest::TownNetwork network(town);
    const auto all = AllBuildings(town);
    // The player's house and the first eleven named buildings. Trips start from every building but
    // end only at these.
    const std::vector<const Korvani::City::TownBuilding*> places(all.begin(), all.begin() + 12);
    float longest = 0;
    std::string trip;
    for (const auto* from : all) {
        for (const auto* to : places) {
            const float length = CityTest::TripLength(network.nodes, from->position, to->position);
            // A trip from a building to itself is among the pairs, but it cannot hide a longer
            // one. Of equally long trips the first is kept.
            if (length > longest) {
                longest = length;
                trip = from->name + " to " + to->name;
            }
        }
    }
    // Length over speed gives seconds of driving, which count as game minutes: 600 units at a
    // speed of 20 would be 30. Changing the car's speed therefore moves this result as much as
    // changing the roads.
    const float minutes = longest / town.values.carSpeed;
    std::printf("longest trip: %s, %.0f units, %.1f game minutes\n", trip.c_str(), longest,
                minutes);
    EXPECT_GE(minutes, 20) << trip;
    EXPECT_LE(minutes, 40) << trip;
}

TEST(ShippedTown, GivesEveryCatalogueCarAndFoodAPicture) {
    const auto& catalogue = KorvaniTest::Publish();
    const TownContent& town = Town();
    // Puts the pictures into the shared library, where the lookups below find them by thumbnail
    // name.
    town.RegisterPictures(catalogue);
    const auto& library = Engine::PictureLibrary::Shared();
    for (const auto& car : catalogue.cars) {
        ASSERT_NE(library.Find(car->thumbnail), nullptr) << car->thumbnail;
        // at() throws if the car's prefab has no model, so a missing model fails the test here
        // instead of being read as null.
        const auto& model = *town.carModels.at(car->prefab);
        for (const char* wheel : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"})
            EXPECT_NE(model.FindDescendant(wheel), nullptr) << car->prefab << " " << wheel;
        // The body's renderer holds only its own parts, as the wheels are separate objects below
        // it. A picture made from the body alone would have the same number of parts, so it must
        // have more.
        EXPECT_GT(library.Find(car->thumbnail)->model.size(),
                  model.GetComponent<Engine::MeshRenderer>()->parts.size())
            << "the picture shows the wheels too";
    }
    for (const auto& article : catalogue.foodArticles)
        EXPECT_NE(library.Find(article->thumbnail), nullptr) << article->thumbnail;

    // A copy, so the extra car does not get into the published catalogue that other tests may use.
    auto broken = catalogue;
    broken.cars.push_back(std::make_shared<Korvani::General::Car>(
        Korvani::General::Car{100, "car_flying_thumb", "car_flying"}));
    try {
        town.RegisterPictures(broken);
        FAIL() << "a car without a model";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "content/cars.json");
        // The added car is the last entry. Index 5 means the shipped catalogue holds five cars, so
        // adding one there changes the name expected here.
        EXPECT_EQ(e.Entry(), "cars[5].model");
    }
}

// --- refusals -------------------------------------------------------------------------------

struct Refusal {
    // More than a label for failures: a text that begins with "grid" makes the test start from the
    // plain grid instead of the shipped file. Rewording a row can change what it tests.
    const char* what;
    const char* file;  // under content/
    // Spoils the parsed JSON in place, before the loader sees it. Apart from this change the town
    // is complete, so the error can be traced to it.
    std::function<void(json&)> change;
    const char* entry;  // the entry the error names
};

json ShippedJson(const std::string& path) {
    // Reads the file anew on each call, so one row's change cannot leak into the next.
    return Korvani::General::ContentReader(Korvani::General::ContentDir(), path).Root();
}

// Returns a reference into files, so that assigning to the result replaces that one file and
// leaves the other six as they are.
Korvani::General::ContentReader& FileOf(Korvani::City::TownFiles& files, const std::string& path) {
    for (auto* reader : {&files.scene, &files.roads, &files.models, &files.buildings,
                         &files.decorations, &files.carModels, &files.foodModels}) {
        // A reader's name includes "content/", while the table's paths leave it out.
        if (reader->File() == "content/" + path)
            return *reader;
    }
    throw std::out_of_range(path);
}

class TownRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(TownRefusals, NameTheFileAndTheEntry) {
    const Refusal& r = GetParam();
    Korvani::City::TownFiles files = CityTest::ShippedFiles();
    const std::string path = r.file;
    // The road refusals start from a plain grid of 60 roads, the others from the shipped town.
    json root =
        std::string(r.what).rfind("grid", 0) == 0 ? CityTest::GridRoads(6) : ShippedJson(path);
    // The change has to come before the fixture is made from root, and the fixture has to be in
    // files before Read() is called.
    r.change(root);
    FileOf(files, path) = CityTest::Fixture(path, root);
    try {
        TownContent::Read(files);
        // Reached only if the loader accepted the spoiled town. An error of another type is not
        // caught below and fails the test as well.
        FAIL() << r.what << ": accepted";
    } catch (const ContentError& e) {
        // Both are checked, because a refusal for some other reason would usually name another
        // file or entry. The name is what leads an editor of the content to the mistake.
        EXPECT_EQ(e.File(), "content/" + path) << r.what << ": " << e.what();
        EXPECT_EQ(e.Entry(), r.entry) << r.what << ": " << e.what();
    }
}

// Returns the entry itself, not a copy, so a row can change it in place. A field that is not there
// throws, so a misspelt row cannot pass as a change that did nothing.
json& Named(json& root, const std::string& field) {
    for (json& b : root["named"]) {
        if (b["field"] == field)
            return b;
    }
    throw std::out_of_range(field);
}

// The grid has 6 by 6 nodes, 0 to 35, and 2 * 6 * 5 = 60 roads. Nodes 2 and 3 lie on its edge with
// three neighbours each, so an added one is neighbours[3], and 36 is the first index that is no
// node. A grid of 4 has only 2 * 4 * 3 = 24 roads, below the minimum.
INSTANTIATE_TEST_SUITE_P(
    Town, TownRefusals,
    ::testing::Values(
        Refusal{"grid: a link one way only", "town/roads.json",
                [](json& r) { r["nodes"][0]["neighbours"] = {1}; }, "nodes[0].neighbours"},
        Refusal{"grid: a node its own neighbour", "town/roads.json",
                [](json& r) { r["nodes"][3]["neighbours"].push_back(3); },
                "nodes[3].neighbours[3]"},
        Refusal{"grid: a neighbour that is no node", "town/roads.json",
                [](json& r) { r["nodes"][2]["neighbours"].push_back(36); },
                "nodes[2].neighbours[3]"},
        Refusal{"grid: a neighbour listed twice", "town/roads.json",
                [](json& r) { r["nodes"][2]["neighbours"].push_back(1); },
                "nodes[2].neighbours[3]"},
        Refusal{"grid: a node outside the town", "town/roads.json",
                [](json& r) {
                    r["nodes"][35]["position"] = {200, 1e6};
                },
                "nodes[35].position"},
        Refusal{"grid: two nodes on one spot", "town/roads.json",
                [](json& r) {
                    r["nodes"][1]["position"] = {0.5, 0};
                },
                "nodes[1].position"},
        Refusal{"grid: too few roads", "town/roads.json",
                [](json& r) { r = CityTest::GridRoads(4); }, "nodes"},
        Refusal{"grid: two towns", "town/roads.json",
                [](json& r) {
                    // The two new nodes become 36 and 37 and name each other, so their link is
                    // valid both ways. What remains wrong is that no road leads to them, and the
                    // first one out of reach is named.
                    r["nodes"].push_back({{"position", {400, 100}}, {"neighbours", {37}}});
                    r["nodes"].push_back({{"position", {440, 100}}, {"neighbours", {36}}});
                },
                "nodes[36]"},
        Refusal{"grid: roads crossing where no node joins them", "town/roads.json",
                [](json& r) {
                    // Nodes 0, 1, 6 and 7 are the corners of one square of the grid. Linking 0
                    // with 7 and 1 with 6 draws both diagonals, which cross in the middle. Each is
                    // linked both ways, so that the one-way check does not refuse the row first.
                    r["nodes"][0]["neighbours"].push_back(7);
                    r["nodes"][7]["neighbours"].push_back(0);
                    r["nodes"][1]["neighbours"].push_back(6);
                    r["nodes"][6]["neighbours"].push_back(1);
                },
                "nodes[0].neighbours"},
        Refusal{"a building with a use missing", "town/buildings.json",
                [](json& r) {
                    auto& list = r["named"];
                    for (std::size_t i = 0; i < list.size(); ++i) {
                        // After the erase the next entry moves to index i and is skipped, which
                        // does no harm because a field occurs once. With the entry gone there is
                        // no index to name, so the error names the whole list.
                        if (list[i]["field"] == "BowlingClub")
                            list.erase(i);
                    }
                },
                "named"},
        Refusal{"a building with a use twice", "town/buildings.json",
                [](json& r) { r["named"].push_back(Named(r, "InRice")); },
                "named[12] (\"InRice\")"},
        Refusal{"a field the town does not hold", "town/buildings.json",
                [](json& r) { Named(r, "Enjoy")["field"] = "Casino"; },
                "named[9] (\"Casino\").field"},
        Refusal{"49 townspeople's houses", "town/buildings.json",
                [](json& r) { r["NPCsHouses"].erase(49); }, "NPCsHouses"},
        Refusal{"the player's house moved", "town/buildings.json",
                [](json& r) { Named(r, "playerHouse")["position"][0] = 286.0; },
                "named[0] (\"playerHouse\").position"},
        Refusal{"a house far from every road", "town/buildings.json",
                [](json& r) {
                    r["NPCsHouses"][3]["position"] = {-10, 150};
                },
                "NPCsHouses[3].position"},
        Refusal{"a house outside the town", "town/buildings.json",
                [](json& r) {
                    r["NPCsHouses"][3]["position"] = {-10, 1e9};
                },
                "NPCsHouses[3].position"},
        Refusal{"a lot on a street", "town/buildings.json",
                [](json& r) {
                    r["otherBuilding"][0]["position"] = {58, 8};
                },
                "otherBuilding[0].position"},
        Refusal{"a lot on another lot", "town/buildings.json",
                [](json& r) { r["NPCsHouses"][1]["position"] = r["NPCsHouses"][0]["position"]; },
                "NPCsHouses[1].position"},
        Refusal{"a model that does not exist", "town/buildings.json",
                [](json& r) { r["NPCsHouses"][2]["model"] = "castle"; }, "NPCsHouses[2].model"},
        Refusal{"a palette without the model's colours", "town/buildings.json",
                [](json& r) { r["NPCsHouses"][2]["palette"] = "office-blue"; },
                "NPCsHouses[2].palette"},
        Refusal{"the car's lane off the road", "town/scene.json",
                [](json& r) { r["distanceCarFromMedian"] = 3.5; }, "distanceCarFromMedian"},
        Refusal{"people standing on the road", "town/scene.json",
                [](json& r) { r["distSidewalkFromMedian"] = 2.0; }, "distSidewalkFromMedian"},
        Refusal{"a tree on the road", "town/decorations.json",
                [](json& r) {
                    r["placements"][0]["position"] = {240, 10};
                },
                "placements[0].position"},
        Refusal{"a car too wide for its lane", "town/carmodels.json",
                [](json& r) { r["models"][3]["parts"][0]["size"][0] = 4.0; },
                "models[3] (\"car_suv\")"}));

}  // namespace
