// The town built into a scene: the objects the city scene will hold, named and placed.
#include <gtest/gtest.h>

#include <cmath>

#include "City/NamedBuildings.h"
#include "City/RoadNetwork.h"
#include "City/TownBuilder.h"
#include "engine/BoxCollider.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "game/city/TownTestContent.h"

namespace {

using CityTest::Town;
using Korvani::City::TownBuilder;
using Korvani::City::TownObjects;

// Builds the shipped town into a scene of its own before each test. The tests then compare the
// returned objects with the content they were built from.
class TownBuilderTest : public ::testing::Test {
  protected:
    TownBuilderTest() {
        // The builder only runs when the scene is loaded, so LoadNow below has to come after this
        // and fills objects before a test body starts. The lambda captures the fixture, which
        // outlives the runtime it is registered with.
        rt_.scenes.Register(
            "Town", [this](Engine::Scene& scene) { objects = TownBuilder::Build(scene, Town()); });
        rt_.scenes.LoadNow("Town");
    }
    Engine::Scene& Scene() { return *rt_.scenes.Active(); }

    // Declared before objects and therefore destroyed after it, so the references in objects go
    // before the scene they lead to.
    Engine::Runtime rt_;
    TownObjects objects;
};

// The object hit first by a ray straight down onto the point, or null.
const Engine::GameObject* HitFromAbove(const Engine::Scene& scene, Engine::Vec2 p) {
    Engine::RaycastHit hit;
    // A point of the plane is world x and z, so p.y goes into z. The ray starts at a height of 500
    // and must begin above whatever it is to find.
    if (!Engine::Physics::Raycast(scene, {{p.x, 500, p.y}, {0, -1, 0}}, hit))
        return nullptr;
    return &hit.collider->gameObject();
}

TEST_F(TownBuilderTest, RoadNodesInTheTownsOrderLinkedAsTheContentSays) {
    const auto& town = Town();
    ASSERT_EQ(objects.nodes.size(), town.nodes.size());
    for (std::size_t i = 0; i < town.nodes.size(); ++i) {
        EXPECT_EQ(objects.nodes[i]->ToVector2(), town.nodes[i].position);
        ASSERT_EQ(objects.nodes[i]->neighbours.size(), town.nodes[i].neighbours.size());
        for (std::size_t k = 0; k < town.nodes[i].neighbours.size(); ++k) {
            // The content names a neighbour by its index in the node list. The scene's node must
            // link to the object built for that same index, so both lists have to keep one order.
            EXPECT_EQ(objects.nodes[i]->neighbours[k].Get(),
                      objects.nodes[town.nodes[i].neighbours[k]].Get());
        }
    }
    EXPECT_EQ(objects.nodes[3]->gameObject().name, "Road Node 3");
    EXPECT_GE(Korvani::City::RoadNetwork::GetAllRoadSegments(objects.nodes).size(), 40u);
}

TEST_F(TownBuilderTest, EveryBuildingIsNamedByItsFieldStandsInPlaceAndCanBeClicked) {
    const auto& town = Town();
    // Pairs a built object with its content entry, so that one loop can check all four kinds of
    // building.
    struct Expect {
        const Engine::GameObject* object;
        const Korvani::City::TownBuilding* building;
    };
    std::vector<Expect> all{{objects.playerHouse.Get(), &town.playerHouse}};
    for (std::size_t i = 0; i < town.namedBuildings.size(); ++i)
        all.push_back({objects.Named(i).Get(), &town.namedBuildings[i]});
    ASSERT_EQ(objects.NPCsHouses.size(), 50u);
    for (std::size_t i = 0; i < objects.NPCsHouses.size(); ++i)
        all.push_back({objects.NPCsHouses[i].Get(), &town.NPCsHouses[i]});
    ASSERT_EQ(objects.otherBuilding.size(), town.otherBuilding.size());
    for (std::size_t i = 0; i < objects.otherBuilding.size(); ++i)
        all.push_back({objects.otherBuilding[i].Get(), &town.otherBuilding[i]});

    for (const Expect& e : all) {
        ASSERT_NE(e.object, nullptr);
        EXPECT_EQ(e.object->name, e.building->name);
        EXPECT_EQ(Scene().Find(e.building->name), e.object) << "found by its name";
        const Engine::Vec3 p = e.object->transform.Position();
        EXPECT_EQ((Engine::Vec2{p.x, p.z}), e.building->position) << e.building->name;
        // Brings the content's yaw into 0 to 360 before comparing: -90 becomes 270, while 90
        // becomes 450 and then 90 again. This holds for a yaw of -360 or more.
        EXPECT_NEAR(e.object->transform.Rotation().YawDegrees(),
                    std::fmod(e.building->yaw + 360, 360), 1e-2)
            << e.building->name;
        // The first thing hit straight above the building's position must be the building itself.
        // This fails if its collider is missing, sits elsewhere or belongs to another object.
        EXPECT_EQ(HitFromAbove(Scene(), e.building->position), e.object) << e.building->name;
    }
    EXPECT_EQ(objects.BurgerEmpire->name, "BurgerEmpire");
    EXPECT_EQ(objects.AutoMachine->name, "AutoMachine");
    EXPECT_EQ(Scene().Find("NPCHouse 7"), objects.NPCsHouses[7].Get());
}

TEST_F(TownBuilderTest, TheStreetsAreNotClickableTheyAreGround) {
    // A point on a road: nothing a click could hit, so a tap there reaches no building.
    const auto& a = Town().nodes[0];
    // The midpoint between node 0 and its first neighbour, away from the junctions at both ends.
    const Engine::Vec2 onRoad = (a.position + Town().nodes[a.neighbours[0]].position) * 0.5f;
    EXPECT_EQ(HitFromAbove(Scene(), onRoad), nullptr);
}

}  // namespace
