// The city scene: where the player stands, the drive and the walk, the input lock, the menus and
// the taps on buildings, the illness, the view on an upright screen.
#include <gtest/gtest.h>

#include <cmath>

#include "Camera/PanZoom.h"
#include "City/BuildingBehaviour.h"
#include "City/CarWheels.h"
#include "City/CityViewFit.h"
#include "City/NamedBuildings.h"
#include "City/RoadNetwork.h"
#include "General/FundamentalLevelsMgr.h"
#include "General/GeneralUtils.h"
#include "UI/ContainerFill.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/UIPictures.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/ui/ScrollRect.h"
#include "game/city/CitySceneFixture.h"
#include "game/city/TownTestContent.h"

namespace {

namespace G = Korvani::General;
using Engine::Vec2;
using G::GameData;
using G::GeneralUtils;
using G::SceneParams;
using Korvani::City::CityMgr;

// Distance from a road's centre line to the player's standing place, in town units.
constexpr float kSidewalk = 4.4f;
// Distance from the centre line to the middle of the car while it keeps its lane.
constexpr float kLane = 1.6f;

class CitySceneTest : public CityTest::CitySceneFixture {
  protected:
    // Distance from the point to the nearest road centre line, over the segments whose extent
    // it projects onto (nodes included).
    float DistanceToRoads(Vec2 p) {
        // Also what comes back when there are no segments, a distance that fails any closeness
        // check.
        float best = 1e9f;
        for (const auto& s : Korvani::City::RoadNetwork::GetAllRoadSegments(City().nodes)) {
            const Vec2 a = s.node1->ToVector2(), b = s.node2->ToVector2();
            const Vec2 ab = b - a;
            // t is the place along the segment nearest to p, from 0 at node1 to 1 at node2. For a
            // (0, 0), b (10, 0) and p (4, 3), t is 0.4 and the distance 3; for p (12, 0), t is
            // held at 1 and the distance is 2. The two nodes must differ, because the squared
            // length is the divisor.
            const float t =
                std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y),
                           0.0f, 1.0f);
            best = std::min(best, Engine::Distance(p, a + ab * t));
        }
        return best;
    }
    // The whole resting state at once: car hidden, all four inputs open and the view at its
    // walking size.
    bool OnFoot() {
        CityMgr& city = City();
        return !city.playerCar->ActiveSelf() && city.canClickOnBuildings && city.canClickOnNPCs &&
               city.cam->movementsEnabled && city.goToPlaceButton->interactable &&
               std::fabs(city.viewFit->ViewSize() - 7.05012f) < 1e-4f;
    }
    // Not the opposite of OnFoot: every input has to be off here, so a half-released lock
    // satisfies neither.
    bool Locked() {
        CityMgr& city = City();
        return !city.canClickOnBuildings && !city.canClickOnNPCs && !city.cam->movementsEnabled &&
               !city.goToPlaceButton->interactable;
    }
    // The player's figure stands on the sidewalk in front of the building: 4.4 from the centre
    // line of the road it stands beside, level with the building, on the building's side.
    void ExpectInFrontOf(const Engine::GameObject& building) {
        const CityMgr& city = City();
        const Vec2 p = Ground(*city.playerCharacter), b = Ground(building);
        const G::Line road = GeneralUtils::GetLineFrom(city.playerPosSegment.node1->ToVector2(),
                                                       city.playerPosSegment.node2->ToVector2());
        // The point of the road level with the building. With the road along the x axis and the
        // building at (10, 9), it is (10, 0) and the player belongs at (10, 4.4).
        const Vec2 foot = GeneralUtils::OrthoProjOnLine(b, road);
        EXPECT_NEAR(Engine::Distance(GeneralUtils::OrthoProjOnLine(p, road), foot), 0, 1e-3f)
            << building.name;
        EXPECT_NEAR(Engine::Distance(p, foot), kSidewalk, 1e-3f) << building.name;
        // The distance to the road is the same on both sides, so this settles the side: in the
        // example 4.6 is less than 9, while the opposite sidewalk would give 13.4.
        EXPECT_LT(Engine::Distance(p, b), Engine::Distance(foot, b)) << building.name;
    }
};

// --- where the player stands ----------------------------------------------------------------

TEST_F(CitySceneTest, ThePlayerStandsOnFootInFrontOfTheBuildingHeLeftOrCameTo) {
    for (const char* name :
         {"playerHouse", "BurgerEmpire", "AutoMachine", "NPCHouse 7", "NPCHouse 49", "MoviesNow"}) {
        // The town places the player by this position while it loads, so it must be set first.
        SceneParams::city.currentBuildingPos = TownBuilding(name).position;
        Load();
        ExpectInFrontOf(Building(name));
        EXPECT_TRUE(OnFoot()) << name;
        // Merely standing at a building does not make it a destination; only a drive or a walk
        // does.
        EXPECT_EQ(City().destination.Get(), nullptr);
    }
}

TEST_F(CitySceneTest, EveryBuildingTakesTapsAndTheCarIsTheCurrentOne) {
    // Set before loading, because the scene builds the current car's model as it starts.
    GameData::currentCar = G::GameParams::gameParams->cars.at(3);
    Load();
    std::size_t tappable = 0;
    for (const auto& root : rt_.scenes.Active()->Find("Buildings")->Children())
        tappable += root->GetComponent<Korvani::City::BuildingBehaviour>() != nullptr;
    // The player's house, the 11 named buildings, the 50 houses of the townspeople and the
    // ordinary buildings.
    EXPECT_EQ(tappable, 1 + 11 + 50 + Town().otherBuilding.size());
    const Engine::GameObject& car = *City().playerCar;
    EXPECT_EQ(car.name, "playerCar");
    // The catalogue's car names its model by prefab, and the figure in the scene must have as many
    // children as that model.
    const auto& model = *Town().carModels.at(G::GameParams::gameParams->cars.at(3)->prefab);
    EXPECT_EQ(car.ChildCount(), model.ChildCount());
    EXPECT_NE(car.FindDescendant("Wheel RR"), nullptr);
}

// --- driving --------------------------------------------------------------------------------

TEST_F(CitySceneTest, TheCarKeepsToTheRightHandLaneWhileTheClockRunsAndStopsBesideTheDestination) {
    Load();
    const Vec2 from = Ground(*City().playerCharacter);
    // Measured before the drive, since arriving overwrites currentBuildingPos.
    const float trip = CityTest::TripLength(City().nodes, SceneParams::city.currentBuildingPos,
                                            Ground(Building("BurgerEmpire")));
    const G::KVDate start = GameData::currDate;
    City().GoTo(Building("BurgerEmpire"));
    int frames = 0;
    float worstLane = 0;
    // Checks every frame of the drive, with a limit of 60 seconds so that a car that never arrives
    // cannot hang the test.
    while (City().IsDriving() && frames < 60 * 60) {
        EXPECT_TRUE(Locked());
        ASSERT_TRUE(City().playerCar->ActiveSelf());
        EXPECT_NEAR(City().viewFit->ViewSize(), 25, 1e-4f);
        // The car's right-hand side faces away from the road's centre line.
        const Engine::GameObject& car = *City().playerCar;
        const Engine::Vec3 f = car.transform.Rotation().Rotate({0, 0, 1});
        // A quarter turn clockwise seen from above gives the car's right: heading (0, 1) becomes
        // (1, 0). Stepping 1.6 the other way from the car must land on a centre line.
        const Vec2 right = GeneralUtils::RotateVector2({f.x, f.z}, -90);
        worstLane = std::max(worstLane, DistanceToRoads(Ground(car) - right * kLane));
        // The camera follows the car.
        const Engine::Vec3 cam = Camera().transform().Position() - City().offsetCarCam;
        // Taking off the camera's fixed offset leaves the point it looks after; height is ignored.
        EXPECT_NEAR(Engine::Distance(Vec2{cam.x, cam.z}, Ground(car)), 0, 1e-2f);
        ui_.Frames();
        ++frames;
    }
    ui_.Frames();
    EXPECT_LT(worstLane, 0.02f);
    // One game minute a second: the trip takes its length at the car's speed, a frame per leg.
    const int minutes = GeneralUtils::GetDateDiff(start, GameData::currDate);
    // The car covers 18 units a second, so a trip of 180 units would take 10 seconds and about 10
    // game minutes.
    EXPECT_NEAR(frames / 60.0, trip / 18, 0.25);
    // Game minutes are whole numbers, so the margin is wider than the one for frames.
    EXPECT_NEAR(minutes, trip / 18, 1.5);
    EXPECT_GT(City().playerCar->GetComponent<Korvani::City::CarWheels>()->Turn(), 0);
    EXPECT_NE(Engine::Distance(from, Ground(*City().playerCharacter)), 0);

    EXPECT_TRUE(OnFoot());
    // The arrival is stored, so that a town loaded later puts the player here and not at the
    // starting point.
    EXPECT_EQ(SceneParams::city.currentBuildingPos, Ground(Building("BurgerEmpire")));
    ExpectInFrontOf(Building("BurgerEmpire"));
    EXPECT_EQ(TopText(), "Burger Empire");  // its shop window
}

TEST_F(CitySceneTest, AFrozenClockHaltsTheCarAndTheTripGoesOnWhenItRuns) {
    Load();
    City().GoTo(Building("AutoMachine"));
    // A second of driving first, so that the car is halted in mid-trip.
    Run(1);
    City().additionalAspects->timeFrozen = true;
    const Vec2 halted = Ground(*City().playerCar);
    Run(3);
    // Exact equality: a frozen clock allows no movement at all, not even a small one.
    EXPECT_EQ(Ground(*City().playerCar), halted);
    EXPECT_TRUE(City().IsDriving());
    City().additionalAspects->timeFrozen = false;
    Run(0.5);
    // Half a second at 18 units a second is 9 units; 8 leaves some room, as the distance is
    // measured in a straight line.
    EXPECT_GT(Engine::Distance(Ground(*City().playerCar), halted), 8);
    for (int i = 0; i < 60 * 60 && City().IsDriving(); ++i)
        ui_.Frames();
    EXPECT_FALSE(City().IsDriving());
}

TEST_F(CitySceneTest, TapsAndTheGoToButtonDoNothingDuringADrive) {
    Load();
    City().GoTo(Building("MoviesNow"));
    Run(0.5);
    // The count is compared after all four attempts, so none of them may open a window.
    const std::size_t windows = ui_.Windows().size();
    City().ClickedOnBuilding(Building("InRice"));
    City().ClickedOnBuilding(Building("Building 3"));
    ui_.Tap(ui_.CentreOf(City().goToPlaceButton->gameObject()));
    // Called directly as well, because the button alone being disabled would not show that the
    // menu itself refuses.
    City().ShowGoToMenu();
    EXPECT_EQ(ui_.Windows().size(), windows);
    const Vec2 before = Ground(*City().playerCar);
    City().GoTo(Building("playerHouse"));
    ui_.Frames();
    // The second order must neither replace the destination nor stop the car, which covers about
    // 0.3 units in the one frame run.
    EXPECT_EQ(City().destination.Get(), &Building("MoviesNow"));
    EXPECT_GT(Engine::Distance(Ground(*City().playerCar), before), 0.1f);
}

TEST_F(CitySceneTest, GoingWhereThePlayerStandsShowsTheCarAndArrivesOnTheNextFrame) {
    Load();
    const G::KVDate start = GameData::currDate;
    // A drive without a leg still goes through the driving state, so the car shows and the input
    // locks until the next frame.
    City().GoTo(Building("playerHouse"));
    EXPECT_TRUE(City().playerCar->ActiveSelf());
    EXPECT_TRUE(Locked());
    ui_.Frames();
    EXPECT_TRUE(OnFoot());
    EXPECT_EQ(TopText(), "Home");
    // The trip costs no game time.
    EXPECT_EQ(GameData::currDate.ToSavedString(), start.ToSavedString());
}

TEST_F(CitySceneTest, TappingTheLastDestinationReopensItsWindowWithoutADrive) {
    Load();
    ASSERT_TRUE(DriveTo("InRice"));
    ASSERT_EQ(TopText(), "In Rice");
    // The arrival window is closed first, so that the one seen below can only come from the tap.
    ui_.Click(*ui_.Windows().front()->CloseButton());
    ui_.Frames();
    ASSERT_TRUE(ui_.Windows().size() <= 2u);  // the needs and the action list
    // The last destination is remembered after the arrival, so its window opens at once instead of
    // asking about a drive.
    City().ClickedOnBuilding(Building("InRice"));
    EXPECT_FALSE(City().IsDriving());
    EXPECT_EQ(TopText(), "In Rice");
}

TEST_F(CitySceneTest, OnFootTheViewPansAndZoomsAndWhileDrivingItFollowsTheCarAlone) {
    Load();
    // Moves the pointer 300 pixels in ten steps with a frame after each, so that the input sees a
    // movement and not a jump between press and release.
    const auto drag = [this] {
        rt_.input.PressPointer({900, 700});
        ui_.Frames();
        for (int i = 1; i <= 10; ++i) {
            rt_.input.MovePointer({900 + 30.0f * i, 700});
            ui_.Frames();
        }
        rt_.input.ReleasePointer({1200, 700});
        ui_.Frames();
    };
    const Engine::Vec3 before = Camera().transform().Position();
    drag();
    EXPECT_GT(Engine::Distance(Camera().transform().Position(), before), 1);
    EXPECT_TRUE(ui_.Windows().size() <= 2u) << "a drag is no tap";
    rt_.input.AddScroll(1);
    ui_.Frames();
    // Scrolling up zooms in, and a smaller orthographic size shows less of the town.
    EXPECT_LT(Camera().orthographicSize, 7.05012f);

    City().GoTo(Building("SimpleFood"));
    Run(0.5);
    // Read once the drive is under way, so the change of view at its start does not count against
    // the check below.
    const float size = Camera().orthographicSize;
    drag();
    rt_.input.AddScroll(1);
    ui_.Frames();
    const Engine::GameObject& car = *City().playerCar;
    const Engine::Vec3 followed = Camera().transform().Position() - City().offsetCarCam;
    // The same drag that moved the view on foot leaves the camera on the car.
    EXPECT_NEAR(Engine::Distance(Vec2{followed.x, followed.z}, Ground(car)), 0, 1e-2f);
    EXPECT_EQ(Camera().orthographicSize, size);
}

TEST_F(CitySceneTest, ThePlayersActionsRunOneAtATime) {
    Load();
    std::vector<int> started;
    for (int i = 0; i < 2; ++i) {
        // i is captured by value, so each action records its own number when it finally runs,
        // after the loop has ended.
        City().AddNewAction([&started, i] { started.push_back(i); }, "Action " + std::to_string(i),
                            Korvani::UI::UIPictures::kActionSocial);
    }
    ui_.Frames();
    // The second action waits although several frames may pass; it is the end of the first that
    // starts it.
    EXPECT_EQ(started, std::vector<int>{0});
    EXPECT_EQ(City().actionQueue.actionsIcons.size(), 1u);
    City().ActionEnded();
    // No frame is run in between: ActionEnded itself starts the next action.
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    EXPECT_EQ(City().actionQueue.RunningName(), "Action 1");
    City().ActionEnded();
    EXPECT_TRUE(City().actionQueue.Empty());
}

// --- walking --------------------------------------------------------------------------------

TEST_F(CitySceneTest, TheWalkMovesTheFigureWithTheMoveParameterAndEndsOnce) {
    Load();
    Engine::GameObject& player = *City().playerCharacter;
    // The animator may sit on a child of the figure, so the search includes the children.
    auto* animator = player.GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const Vec2 start = Ground(player);
    // The first walk is 5 units long. At 4.5 units a second, the value of Move, it takes 66.7
    // frames, so 68 leaves one to spare. The second is about 0.07 units, too short to walk, and
    // has to end without a frame.
    const struct {
        Vec2 offset;
        int framesAtMost;
    } walks[] = {{{3, 4}, 68}, {{0.05f, 0.05f}, 0}};
    for (const auto& w : walks) {
        const Vec2 from = Ground(player);
        int ended = 0;
        // The callback counts instead of setting a flag, so a second call would be noticed. For
        // the short walk it has already run when this call returns.
        City().StartMovePlayerToPoint(from + w.offset, [&ended] { ++ended; });
        int frames = 0;
        while (ended == 0 && frames < 200) {
            EXPECT_FLOAT_EQ(animator->GetFloat("Move"), 4.5f);
            ui_.Frames();
            ++frames;
        }
        EXPECT_EQ(ended, 1);
        EXPECT_LE(frames, w.framesAtMost);
        // Move must go back to 0, or the figure would keep swinging its legs on the spot.
        EXPECT_EQ(animator->GetFloat("Move"), 0);
        // Half a second more gives a repeated end the chance to show itself.
        Run(0.5);
        EXPECT_EQ(ended, 1);
        const float walked = Engine::Distance(from, Ground(player));
        // The figure may overshoot by up to a frame's step, 4.5 / 60 = 0.075 units, but may not
        // stop short. The short walk leaves it where it was.
        EXPECT_GE(walked + 1e-4f, w.offset.Length() > 0.1f ? w.offset.Length() : 0);
        EXPECT_LT(walked, w.offset.Length() > 0.1f ? w.offset.Length() + 0.08f : 1e-6f);
    }
    EXPECT_NE(Ground(player), start);
}

TEST_F(CitySceneTest, AFrozenClockHaltsTheWalk) {
    Load();
    const Vec2 from = Ground(*City().playerCharacter);
    // Frozen before the walk begins: the order is accepted, but nobody moves until the clock runs
    // again.
    City().additionalAspects->timeFrozen = true;
    bool ended = false;
    City().StartMovePlayerToPoint(from + Vec2{5, 0}, [&ended] { ended = true; });
    Run(2);
    EXPECT_EQ(Ground(*City().playerCharacter), from);
    City().additionalAspects->timeFrozen = false;
    // Five units take about 1.1 seconds, and the callback must come within 1.5.
    Run(1.5);
    EXPECT_TRUE(ended);
}

// --- the menus and the taps -----------------------------------------------------------------

TEST_F(CitySceneTest, TheGoToMenuListsTheThirteenPlacesAndDrivesToTheChosenOne) {
    Load();
    ASSERT_TRUE(ui_.ClickLabelled("Go to"));
    ui_.Frames();
    // The order counts too, as the vectors are compared entry by entry.
    const std::vector<std::string> expected{"Home",
                                            "People houses",
                                            "Simple Food (Grocery store)",
                                            "Product Value (Grocery store)",
                                            "Enjoy (Grocery store)",
                                            "Burger Empire (Restaurant)",
                                            "In Rice (Restaurant)",
                                            "OpenSalad (Restaurant)",
                                            "Clothes Nation (Clothing store)",
                                            "Bowling Club (Bowling)",
                                            "MoviesNow (Cinema)",
                                            "Macroplay (Video game lounge)",
                                            "Auto Machine (Car shop)"};
    std::vector<std::string> labels;
    for (Engine::Button* b : ui_.Windows().front()->VisibleButtons()) {
        if (b != ui_.Windows().front()->CloseButton())
            labels.push_back(KorvaniTest::UITestDriver::LabelOf(*b));
    }
    EXPECT_EQ(labels, expected);
    ASSERT_TRUE(ui_.ClickLabelled("Macroplay (Video game lounge)"));
    EXPECT_TRUE(City().IsDriving());
    // The destination is set by the click itself; the menu disappears with the next frame.
    EXPECT_EQ(City().destination.Get(), &Building("Macroplay"));
    ui_.Frames();
    EXPECT_EQ(ui_.FindButton("Home"), nullptr) << "the menu closed";
}

TEST_F(CitySceneTest, TheHousesListHasOneEntryPerAcquaintanceInAScrollView) {
    const auto& npcs = G::GameParams::gameParams->NPCs;
    // Both ends of the range: no acquaintances, and all 50 townspeople.
    for (const std::size_t count : {std::size_t{0}, std::size_t{50}}) {
        // Empties what the pass before left, so that the number of entries equals count.
        GameData::relations.clear();
        // 7 and 50 have no common factor, so i * 7 % 50 meets each person once, out of order.
        // Entry 3 is person 21, which tells a list in the order of the relations from one in the
        // order of the catalogue.
        for (std::size_t i = 0; i < count; ++i)  // in an order of its own
            GameData::relations.push_back(std::make_shared<G::Relation>(npcs[(i * 7) % 50]));
        Load();
        ASSERT_TRUE(ui_.ClickLabelled("Go to"));
        ASSERT_TRUE(ui_.ClickLabelled("People houses"));
        ui_.Frames();
        auto* list =
            ui_.Windows().front()->gameObject().GetComponent<Korvani::UI::MultiButtonsWindWT>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->text->text, "Houses");
        const auto entries = Korvani::UI::ContainerFill::Entries(*list->container);
        ASSERT_EQ(entries.size(), count);
        // The empty list has no entry 3 to look at or click.
        if (count == 0)
            continue;
        // The entries sit in a container whose parent scrolls, so that fifty of them remain
        // reachable.
        EXPECT_NE(list->container->Parent()->GetComponent<Engine::ScrollRect>(), nullptr);
        EXPECT_EQ(KorvaniTest::UITestDriver::LabelOf(*entries[3]->GetComponent<Engine::Button>()),
                  npcs[21]->name);
        entries[3]->GetComponent<Engine::Button>()->Click();
        ui_.Frames();
        EXPECT_EQ(City().destination.Get(), &Building("NPCHouse 21"));
        EXPECT_TRUE(City().IsDriving());
        // The choice closes the list of houses and also the menu it was opened from.
        EXPECT_EQ(ui_.FindButton("People houses"), nullptr) << "both lists closed";
    }
}

TEST_F(CitySceneTest, ATapOnABuildingNamesItAndOffersTheDrive) {
    Load();
    // An ordinary building only gets a name, while places with a purpose also offer the drive. The
    // object's name and the shown name can differ, as for "BowlingClub".
    const struct {
        const char* building;
        std::string text;
        bool drive;
    } cases[] = {
        {"Building 2", "City Building", false},
        {"OpenSalad", "OpenSalad (Restaurant)", true},
        {"NPCHouse 7", G::GameParams::gameParams->NPCs[7]->name + " 's house", true},
        {"BowlingClub", "Bowling Club (Bowling)", true},
    };
    for (const auto& c : cases) {
        City().ClickedOnBuilding(Building(c.building));
        ui_.Frames();
        EXPECT_EQ(TopText(), c.text);
        Korvani::UI::UIWindow* top = ui_.Windows().front();
        EXPECT_EQ(top->VisibleButtons().size(), c.drive ? 2u : 1u) << "Go to, and close";
        if (c.drive) {
            ASSERT_TRUE(ui_.ClickLabelled("Go to"));
            EXPECT_EQ(City().destination.Get(), &Building(c.building));
            // The click has already started the drive, so the GoTo inside DriveTo is ignored and
            // the helper only waits for the arrival.
            ASSERT_TRUE(DriveTo(c.building));
            ui_.Frames();
            Korvani::UI::UIWindow* reached = ui_.Windows().front();
            // The window opened by the arrival has to go, or it would still be on top when the
            // next case reads its text.
            reached->CloseButton()->Click();
        } else {
            top->CloseButton()->Click();
        }
        ui_.Frames();
    }
}

TEST_F(CitySceneTest, ARealTapGoesThroughTheTapRuleToTheBuilding) {
    Load();
    Engine::GameObject& house = Building("playerHouse");
    const Engine::Vec3 centre = Engine::RenderedBounds(house).Center();
    const Engine::Vec3 screen = Camera().WorldToScreenPoint(centre);
    // Unlike the direct calls in the other tests, this goes from a screen point through the camera
    // to the building.
    ui_.Tap({screen.x, screen.y});
    EXPECT_EQ(TopText(), "Home");
    // The player's own figure, in front of the house, lets a tap through to what is behind it.
    const Engine::GameObject& player = *City().playerCharacter;
    const Engine::Vec3 figure =
        Camera().WorldToScreenPoint(Engine::RenderedBounds(player).Center());
    Engine::RaycastHit hit;
    // Hitting nothing is accepted too; what matters is that the ray does not stop at the player's
    // own figure.
    if (Engine::Physics::Raycast(*rt_.scenes.Active(),
                                 Camera().ScreenPointToRay({figure.x, figure.y}), hit, 1000)) {
        EXPECT_NE(&hit.collider->gameObject(), &player);
    }
}

// --- illness --------------------------------------------------------------------------------

TEST_F(CitySceneTest, IllnessInTheCitySendsThePlayerHomePoorerHoweverTheWindowIsClosed) {
    // The treatment must not depend on pressing "Ok": the close button has the same consequences.
    for (const bool byOk : {true, false}) {
        // The player starts away from home with a guest and a house id set, so that each reset
        // below is a visible change.
        SceneParams::city.currentBuildingPos = Town().Named("Enjoy").position;
        SceneParams::city.guests = {G::GameParams::gameParams->NPCs[4]};
        SceneParams::house.idHouse = 12;
        SceneParams::allScenes.sleptOrWorkedOrDied = false;
        GameData::money = 100;
        // Almost empty, so that it runs out during the two seconds of driving.
        GameData::fundamentalLevels.hygiene = 0.05f;
        Load();
        City().GoTo(Building("AutoMachine"));
        Run(2);
        // The clock stands still while the message is open, which also halts the car.
        EXPECT_TRUE(City().additionalAspects->timeFrozen);
        ASSERT_EQ(TopText(),
                  "You fell ill because one of your bars has emptied. Cost of treatment: $300.");
        Korvani::UI::UIWindow& window = *ui_.Windows().front();
        ui_.Click(byOk ? *ui_.FindButton("Ok") : *window.CloseButton());
        ui_.Frames();
        EXPECT_EQ(rt_.scenes.ActiveName(), "House");
        // The $300 is taken in full from 100, so money may fall below zero.
        EXPECT_EQ(GameData::money, -200);
        EXPECT_EQ(GameData::fundamentalLevels.hygiene, 100);
        EXPECT_EQ(SceneParams::city.currentBuildingPos, Town().playerHouse.position);
        EXPECT_TRUE(SceneParams::city.guests.empty());
        // -1 replaces the 12 set above, so the house scene does not open with the earlier id.
        EXPECT_EQ(SceneParams::house.idHouse, -1);
        EXPECT_TRUE(SceneParams::allScenes.sleptOrWorkedOrDied);
        GameData::fundamentalLevels = {};
    }
}

// --- the view -------------------------------------------------------------------------------

TEST_F(CitySceneTest, AnUprightScreenSeesAsMuchOfTheTownAsALandscapeOneTurned) {
    // Set before loading, so that the very first view is fitted to the upright screen.
    rt_.screen = {720, 1280};
    Load();
    // About 1.78, so the walking view of 7.05 grows to about 12.5.
    const float factor = 1280.0f / 720.0f;
    EXPECT_NEAR(Camera().orthographicSize, 7.05012f * factor, 1e-3f);
    EXPECT_NEAR(City().cam->zoomOutMax, Town().values.camera.zoomOutMax * factor, 1e-3f);
    City().cam->Zoom(2);  // the player zooms in
    const float zoomed = Camera().orthographicSize;
    rt_.screen = {1280, 720};
    ui_.Frames();
    // Turning the screen rescales the view the player has chosen instead of putting it back to the
    // default.
    EXPECT_NEAR(Camera().orthographicSize, zoomed / factor, 1e-3f);
    // The limits of the zoom follow the screen as well, and return to the town's own values on a
    // landscape one.
    EXPECT_NEAR(City().cam->zoomOutMin, Town().values.camera.zoomOutMin, 1e-4f);
    rt_.screen = {720, 1280};
    City().GoTo(Building("ProductValue"));
    // No frame has run since the screen was turned, so GoTo itself has to fit the driving view: 25
    // becomes about 44.4.
    EXPECT_NEAR(Camera().orthographicSize, 25 * factor, 1e-3f);
}

}  // namespace
