/*
 * Plays the real house scene through taps, buttons and passing frames, and checks the action
 * queue, the needs, money, saving and the way out to the city. A test sets the stored house, the
 * needs or the date, calls Load to build the scene from them, then starts an action by a tap or by
 * a direct call on HouseManager. Walks and timed actions need frames to move on, hence the many
 * calls of Run. GameData and SceneParams outlive a scene, while the manager and its windows belong
 * to one load, so tests that load again fetch the manager anew.
 */
#include <gtest/gtest.h>

#include "General/FundamentalLevelsMgr.h"
#include "General/SaveFormatError.h"
#include "General/SaveText.h"
#include "General/SceneParams.h"
#include "House/ReservableArticleBehaviour.h"
#include "UI/ActionsListUI.h"
#include "UI/CancelableActionDetails.h"
#include "UI/FundamentalLevelsUI.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/NavAgent.h"
#include "game/house/HouseSceneFixture.h"
#include "game/house/HouseTestContent.h"

namespace {

namespace G = Korvani::General;
using Korvani::House::HouseManager;

class HouseSceneTest : public HouseTest::HouseSceneFixture {};

TEST_F(HouseSceneTest, SetUpBuildsTheStoredHouseWithItsNamedObjects) {
    Load();
    Engine::Scene& scene = *rt_.scenes.Active();
    EXPECT_NE(scene.Find("House Manager"), nullptr);
    EXPECT_NE(scene.Find("Canvas"), nullptr);
    EXPECT_NE(scene.Find("91"), nullptr);
    EXPECT_EQ(Manager().houseRepresenter->SavePlayerHouse(), G::GameData::playerHouse);
    EXPECT_TRUE(ui_.FindButton("Get out"));
    Run(1);
    EXPECT_EQ(G::GameData::currDate.ToSavedString(), "1:9:1");
}

TEST_F(HouseSceneTest, TheWholeHouseShowsAcrossAnUprightScreen) {
    for (const Engine::Screen screen : {Engine::Screen{720, 1280}, Engine::Screen{1080, 1920}}) {
        SCOPED_TRACE(screen.width);
        rt_.screen = screen;
        Load();
        Run(0.1);
        const Engine::Camera* camera = Engine::Camera::Main(*rt_.scenes.Active());
        const Engine::Bounds box =
            Engine::RenderedBounds(*Manager().houseRepresenter->floorsAndWalls);
        // The four corners of the house's bounds on the ground are its outermost points, so if
        // they fit between the screen's edges, the floor between them does too. Just the
        // horizontal position is checked.
        for (float x : {box.min.x, box.max.x}) {
            for (float z : {box.min.z, box.max.z}) {
                const Engine::Vec3 at = camera->WorldToScreenPoint({x, 0, z});
                EXPECT_GE(at.x, 0);
                EXPECT_LE(at.x, static_cast<float>(screen.width));
            }
        }
    }
}

TEST_F(HouseSceneTest, ActionsRunOneAtATimeInQueueOrder) {
    Load();
    HouseManager& m = Manager();
    std::vector<int> started;
    for (int i = 0; i < 3; ++i) {
        // i is copied into the action, because the action may run long after the loop has moved
        // on.
        m.AddNewAction([&started, i] { started.push_back(i); }, "Action " + std::to_string(i),
                       m.sitIcon);
    }
    Run(0.1);
    EXPECT_EQ(started, std::vector<int>{0});
    EXPECT_EQ(m.actionQueue.actionsIcons.size(), 2u);  // the waiting ones
    // These actions do not end by themselves, so the test ends them. actionsNames keeps the
    // running action at its front, while actionsIcons holds just the waiting ones: one icon is
    // left when Action 1 runs and none when Action 2 does.
    for (int i = 1; i < 3; ++i) {
        m.ActionEnded();
        Run(0.1);
        EXPECT_EQ(started.back(), i);
        EXPECT_EQ(m.actionQueue.actionsNames.front(), "Action " + std::to_string(i));
        EXPECT_EQ(m.actionQueue.actionsIcons.size(), 2u - i);
    }
    EXPECT_NE(m.actionQueue.actionNameUI.Get(), nullptr);
    m.ActionEnded();
    EXPECT_TRUE(m.actionQueue.actionsList.empty());
}

TEST_F(HouseSceneTest, FrozenTimeStopsTheClockTheNeedsAndTimedActions) {
    Load();
    HouseManager& m = Manager();
    m.additionalAspects->timeFrozen = true;
    int ended = 0;
    // A timed action of the manager's, run on the scene as the manager runs its own.
    Engine::Routine action = m.CountTimeForAction(
        5, [](int) {}, [&ended] { ++ended; });
    // CountTimeForAction hands back a routine, and the scene has to be given it before any of its
    // time can count.
    rt_.scenes.Active()->Routines().Start(std::move(action), m.Token());
    // Both values are taken with time already frozen, so they can be compared for exact equality
    // ten seconds later.
    const std::string date = G::GameData::currDate.ToSavedString();
    const float food = Needs().food;
    Run(10);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(G::GameData::currDate.ToSavedString(), date);
    EXPECT_EQ(Needs().food, food);
    m.additionalAspects->timeFrozen = false;
    // The ten frozen seconds must not have counted, so the action still needs its full 5. The
    // extra 0.1 leaves a few frames of room.
    Run(5.1);
    EXPECT_EQ(ended, 1);
}

TEST_F(HouseSceneTest, WatchingTelevisionFromTheFacingSofaFillsEntertainment) {
    Needs().entertainment = 20;
    Load();
    Run(0.2);
    Manager().ClickedOnHouseArticle(*Article(91)->gameObject);
    EXPECT_EQ(TopText(), "Television");
    ASSERT_TRUE(ui_.ClickLabelled("Watch"));
    Run(0.5);
    EXPECT_EQ(Manager().actionQueue.actionsNames.front(), "Watching TV");
    Run(8);
    EXPECT_TRUE(Manager().actionQueue.actionsList.empty());
    // The bar starts at 20 and is filled by the use, but the drain goes on afterwards, so a little
    // under 100 is accepted.
    EXPECT_GT(Needs().entertainment, 99.5f);
    EXPECT_TRUE(Manager().canClickOnFloor);
}

TEST_F(HouseSceneTest, TelevisionWithoutAFacingSofaEndsItsActionEitherWay) {
    for (const char* how : {"Ok", "close"}) {
        // The sofa has the same rotation as the television, 90, so it looks the same way as the
        // set and not towards it.
        G::GameData::playerHouse = "1;13;0;0;1;0;91_-18,-9_90_no details;80_-13,-8_90_no details";
        Load();
        HouseManager& m = Manager();
        m.ClickedOnTV(Article(91));
        int next = 0;
        // This waits behind the television's action and can run only once that one has ended, so
        // the counter shows that closing the window ended it.
        m.AddNewAction([&next] { ++next; }, "Next", m.sitIcon);
        EXPECT_EQ(TopText(), "No sofa was found close to the TV and correctly oriented.");
        if (std::string(how) == "Ok") {
            ASSERT_TRUE(ui_.ClickLabelled("Ok"));
        } else {
            ui_.Click(*ui_.Windows().front()->CloseButton());
        }
        EXPECT_EQ(next, 1) << how;
    }
}

TEST_F(HouseSceneTest, SofaFacesTheTelevisionOnlyFromTheFrontTurnedTowardsIt) {
    G::GameData::playerHouse = "1;13;0;0;1;0";
    Load();
    Engine::Scene& scene = *rt_.scenes.Active();
    // The probes have no model and share id, cell and details, so position and rotation are all
    // that tells the cases apart.
    auto place = [&scene](const char* rotation, Engine::Vec2 at) {
        auto& o = scene.CreateObject("probe");
        o.transform.localPosition = {at.x, 0, at.y};
        return Korvani::HouseRepresentation::HouseArticle(o.GetRef(), {0, 0}, rotation,
                                                          "no details", 80);
    };
    struct Case {
        const char* tvRotation;
        const char* sofaRotation;
        Engine::Vec2 sofa;
        bool faces;
    };
    // A television at 0 looks along +z, so a sofa at (0, 5) is in front of it and one at (0, -5)
    // behind. The sofa need not look straight at the set: at (-4, 2) a turn of 180 looks along -z,
    // and the set lies 2 units that way, so it counts, while a turn of 0 looks away from it.
    const Case cases[] = {
        {"0", "180", {0, 5}, true},   {"0", "0", {0, 5}, false},    {"0", "180", {0, -5}, false},
        {"270", "90", {-4, 2}, true}, {"270", "0", {-4, 2}, false}, {"270", "180", {-4, 2}, true},
        {"0", "270", {3, 4}, true},   {"0", "90", {3, 4}, false},   {"90", "0", {3, -3}, true},
    };
    for (const Case& c : cases) {
        auto tv = place(c.tvRotation, {0, 0});
        auto sofa = place(c.sofaRotation, c.sofa);
        EXPECT_EQ(HouseManager::IsAOrientedTowardsB(sofa, tv), c.faces)
            << "tv " << c.tvRotation << " sofa " << c.sofaRotation << " at " << c.sofa.x << ","
            << c.sofa.y;
    }
}

TEST_F(HouseSceneTest, TheFirstQualifyingSofaWithinEightUnitsIsUsed) {
    // Television facing +z at cell (0,-10); sofas facing it 4 and 5 units in front, one too far.
    G::GameData::playerHouse =
        "1;13;0;0;1;0;91_-2,-10_0_no details;82_-2,10_180_no details;80_-2,0_180_no details;"
        "84_-2,-2_180_no details";
    Load();
    // The order in the layout decides, not the distance. Sofa 82 comes first but is 20 cells away,
    // 10 units with cells of 0.5; 80 is next at 5 units and is taken, although 84 is nearer.
    EXPECT_EQ(Manager().FindSofaFacing(*Article(91)), Article(80));
}

TEST_F(HouseSceneTest, SleepNeedsASleepBarBelowFifty) {
    // The limit is strict: exactly 50 is refused and 49.9 is enough. The refused case has to come
    // first, as it expects that no date has been saved yet.
    for (float sleep : {50.0f, 49.9f}) {
        Needs().sleep = sleep;
        G::GameData::currDate = G::KVDate(3, 22, 15);
        Load();
        Manager().ClickedOnHouseArticle(*Article(8)->gameObject);
        ASSERT_TRUE(ui_.ClickLabelled("Sleep"));
        if (sleep >= 50) {
            EXPECT_EQ(TopText(), "Your sleep bar must be below 50 before you can sleep");
            EXPECT_FALSE(store_->HasKey("Date"));
            continue;
        }
        Run(1.5);
        // Sleep lasts eight hours: day 3 at 22:15 becomes day 4 at 6:15.
        EXPECT_EQ(store_->GetString("Date"), "4:6:15");
        EXPECT_EQ(G::SaveText::Split(store_->GetString("FundamentalLevels"), ';').at(4), "100");
        EXPECT_EQ(store_->GetString("PlayerHouse"), G::GameData::playerHouse);
        EXPECT_EQ(rt_.scenes.ActiveName(), "House");
        EXPECT_FALSE(Manager().additionalAspects->timeFrozen);
    }
}

TEST_F(HouseSceneTest, SleepIsRefusedAtATownspersonsHouse) {
    // Houses count from 0, so number 7 is the eighth entry, a 2; counting from 1 would give a 1.
    // Both values are read while the scene is built and have to be set before Load.
    store_->SetString("NPCsHouses", "1;2;3;1;2;3;1;2");
    G::SceneParams::house.idHouse = 7;
    // Far below the limit of 50, so the refusal can come only from whose house this is.
    Needs().sleep = 10;
    Load();
    EXPECT_EQ(Manager().houseRepresenter->houseConf, 2);  // entry 7 is "2"
    Manager().ClickedOnBed();
    EXPECT_EQ(TopText(), "You have to be at home before sleeping");
}

TEST_F(HouseSceneTest, SittingRaisesSleepUpToAHundredUntilTheCancelButton) {
    Needs().sleep = 90;
    Load();
    HouseManager& m = Manager();
    m.ClickedOnSitArticle(Article(80), "Sofa", "Sit");
    float highest = 0;
    // Five minutes, sampled once a second. The drain keeps pulling the bar down between the
    // raises, so the highest value seen is used to show both that the cap is reached and that it
    // is not passed.
    for (int i = 0; i < 300; ++i) {
        Run(1);
        highest = std::max(highest, Needs().sleep);
    }
    EXPECT_TRUE(m.actionOccuring);
    EXPECT_LE(highest, 100.0f);
    EXPECT_GT(highest, 99.9f);  // sitting outpaces the drain up to the cap
    Engine::Button* stand = nullptr;
    std::vector<Engine::GameObject*> objects;
    rt_.scenes.Active()->CollectActive(objects);
    for (Engine::GameObject* o : objects) {
        if (auto* c = o->GetComponent<Korvani::UI::CancelableActionDetails>())
            stand = c->cancelButton.Get();
    }
    // The button is dereferenced next, so the test stops here if no cancelable action is on show.
    ASSERT_NE(stand, nullptr);
    ui_.Click(*stand);
    EXPECT_FALSE(m.actionOccuring);
    EXPECT_TRUE(m.actionQueue.actionsList.empty());
    // Standing up has to leave the walker switched on, or the player could not move afterwards.
    EXPECT_TRUE(m.PlayerAgent()->enabled);
}

// The entries of the action list that are still there at the end of the frame.
int ActionListEntries(Engine::Scene& scene) {
    std::vector<Engine::GameObject*> objects;
    scene.CollectActive(objects);
    int entries = 0;
    for (Engine::GameObject* o : objects) {
        if (o->GetComponent<Korvani::UI::ActionsListUI>() != nullptr) {
            // A destroyed child can still hang in its container for a while, so each one is asked
            // instead of taking the number of children.
            for (const auto& child :
                 o->GetComponent<Korvani::UI::ActionsListUI>()->container->Children())
                entries += child->IsDestroyed() ? 0 : 1;
        }
    }
    return entries;
}

TEST_F(HouseSceneTest, FallingIllDuringAUseTakesBackItsEntryReservationsAndQueue) {
    Needs().entertainment = 20;
    Load();
    HouseManager& m = Manager();
    // This one action holds two articles, the television and sofa 80 in front of it, so both are
    // looked at below.
    m.ClickedOnTV(Article(91));
    m.ClickedOnBathtub(Article(4));  // waits behind the television
    // Long enough for the player to reach the sofa and start, too short for the use to finish.
    Run(4);
    ASSERT_TRUE(m.actionOccuring);
    ASSERT_EQ(ActionListEntries(*rt_.scenes.Active()), 2);  // the progress bar, the bath's icon
    m.PlayerDeath();
    Run(0.1);
    EXPECT_EQ(ActionListEntries(*rt_.scenes.Active()), 0);
    EXPECT_FALSE(m.actionOccuring);
    EXPECT_TRUE(m.actionQueue.actionsList.empty());
    EXPECT_EQ(m.actionQueue.actionNameUI.Get(), nullptr);
    // The television, its sofa and the bathtub of the action that was still waiting. An entry left
    // in one of these queues would keep later uses of that article from being granted.
    for (int id : {91, 80, 4}) {
        auto* reservable =
            Article(id)->gameObject->GetComponent<Korvani::House::ReservableArticleBehaviour>();
        EXPECT_TRUE(reservable->pendingActions.empty()) << id;
    }
    EXPECT_TRUE(m.PlayerAgent()->enabled);
    EXPECT_FALSE(m.PlayerAnimator()->GetBool("Sit"));
    // More time than a whole television use takes in the test above, so a use that was still
    // running would show in the bar.
    Run(10);
    EXPECT_LT(Needs().entertainment, 30.0f);  // the use never finished
}

TEST_F(HouseSceneTest, AnArticleThatCannotBeReachedEndsItsActionWithAMessage) {
    Load();
    HouseManager& m = Manager();
    // The toilet moved far outside the house: its place of use cannot be walked to.
    Article(89)->gameObject->transform.SetPosition({400, 0, 400});
    m.ClickedOnToilet(Article(89));
    int next = 0;
    // Queued behind the toilet, so it runs only if the failed walk has ended that action.
    m.AddNewAction([&next] { ++next; }, "Next", m.sitIcon);
    Run(0.5);
    EXPECT_TRUE(ui_.ShowsText("Something is in the way: you can't reach the toilet."));
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(m.canClickOnFloor);
    // The failed use must also withdraw its reservation, or the toilet would stay taken.
    EXPECT_TRUE(Article(89)
                    ->gameObject->GetComponent<Korvani::House::ReservableArticleBehaviour>()
                    ->pendingActions.empty());
}

TEST_F(HouseSceneTest, AnEmptiedNeedCostsThreeHundredAndSendsThePlayerHome) {
    G::GameData::money = 100;
    // So little is left that the bar runs out within the 1.2 seconds below.
    Needs().toilet = 0.05f;
    Load();
    Run(1.2);
    // Time has to stand still already at this point; the window is looked for 0.6 seconds later.
    EXPECT_TRUE(Manager().additionalAspects->timeFrozen);
    Run(0.6);
    EXPECT_EQ(TopText(),
              "You fell ill because one of your bars has emptied. Cost of treatment: $300.");
    ASSERT_TRUE(ui_.ClickLabelled("Ok"));
    // The cost is taken in full even if the money does not cover it: 100 - 300 is -200, and the
    // money text puts the minus behind the dollar sign.
    EXPECT_EQ(G::GameData::money, -200);
    // The empty bar is filled again; otherwise the player would fall ill again on arriving home.
    EXPECT_EQ(Needs().toilet, 100.0f);
    EXPECT_TRUE(G::SceneParams::allScenes.sleptOrWorkedOrDied);
    EXPECT_EQ(G::AdditionalAspectsMgr::MoneyText(), "$-200");
    EXPECT_FALSE(Manager().additionalAspects->timeFrozen);  // a fresh house scene
}

// The red screen and the frozen clock end whichever way the illness window is closed.
TEST_F(HouseSceneTest, ClosingTheIllnessWindowAlsoSendsThePlayerHome) {
    G::GameData::money = 100;
    Needs().toilet = 0.05f;
    Load();
    Run(2);
    // An ASSERT, because the close button below is taken from the front window, which has to be
    // this one.
    ASSERT_EQ(TopText(),
              "You fell ill because one of your bars has emptied. Cost of treatment: $300.");
    ui_.Click(*ui_.Windows().front()->CloseButton());
    // The same sum as with Ok, which also shows that closing the window takes the 300 once and not
    // twice.
    EXPECT_EQ(G::GameData::money, -200);
    EXPECT_EQ(Needs().toilet, 100.0f);
    EXPECT_FALSE(AnyWindowSays("You fell ill"));
    EXPECT_FALSE(Manager().additionalAspects->timeFrozen);  // a fresh house scene
}

// A save that fails keeps the last night's save; the morning comes however its window is closed.
TEST_F(HouseSceneTest, AFailedSaveTellsThePlayerAndTheMorningComesEitherWay) {
    for (const char* how : {"Ok", "close"}) {
        SCOPED_TRACE(how);
        Needs().sleep = 10;
        G::GameData::currDate = G::KVDate(3, 22, 15);
        Load();
        // With 0 writes allowed, the first write of the night's save already fails. This comes
        // after Load, so the scene itself is built as usual.
        store_->FailAfterWrites(0);
        Manager().Sleep();
        Run(1.5);
        // rfind with position 0 can match only at the start, so this tests the beginning of the
        // message and leaves the rest of it open.
        EXPECT_EQ(TopText().rfind("Your game could not be saved", 0), 0u) << TopText();
        EXPECT_TRUE(Manager().additionalAspects->timeFrozen);
        if (std::string(how) == "Ok") {
            ASSERT_TRUE(ui_.ClickLabelled("Ok"));
        } else {
            ui_.Click(*ui_.Windows().front()->CloseButton());
        }
        EXPECT_FALSE(AnyWindowSays("Your game could not be saved"));
        EXPECT_FALSE(Manager().additionalAspects->timeFrozen);  // the next morning's scene
        // The night passes in the running game although nothing reached the store: the date has
        // moved on eight hours, and the store still has no "Date" key.
        EXPECT_EQ(G::GameData::currDate.ToSavedString(), "4:6:15");
        EXPECT_FALSE(store_->HasKey("Date"));
    }
}

TEST_F(HouseSceneTest, NeedsEmptyAtZeroAndOnlyOnce) {
    // A need counts as empty when the drain takes it to 0 exactly, as 0.069 - 0.069 does; 0.07
    // keeps about 0.001. A need that is already at 0 is reported as empty too.
    const std::pair<float, bool> cases[] = {{0.069f, true}, {0.07f, false}, {0.0f, true}};
    for (const auto& [level, empties] : cases) {
        G::FundamentalLevels levels;
        levels.sleep = level;
        EXPECT_EQ(G::FundamentalLevelsMgr::Drain(levels, 0.069f), empties) << level;
    }
}

TEST_F(HouseSceneTest, TheNeedsBarsShowARaisedNeedOnTheNextFrame) {
    Load();
    Run(0.1);
    Needs().food = 20;
    ui_.Frames(1);
    const Korvani::UI::FundamentalLevelsUI& bars = *Manager().fundamentalLevelsMgr->FLUI;
    // The bar shows the level as a share of 100, so 20 becomes 0.2.
    EXPECT_NEAR(bars.food->Value(), 0.2f, 1e-6f);
    Needs().food = 80;  // eaten from the inventory between two drains
    ui_.Frames(1);
    EXPECT_NEAR(bars.food->Value(), 0.8f, 1e-6f);
}

TEST_F(HouseSceneTest, FloorTapsMoveThePlayerOnlyWhenShortAndOffTheInterface) {
    Load();
    Run(0.1);
    Engine::Camera* camera = Engine::Camera::Main(*rt_.scenes.Active());
    const Engine::Vec3 floorPoint{-2.0f, 0, -4.0f};
    // Working back from a known place on the floor gives a tap that is sure to be aimed at the
    // floor, wherever the camera stands.
    const Engine::Vec3 s = camera->WorldToScreenPoint(floorPoint);
    const Engine::Vec2 at{s.x, s.y};
    struct Case {
        Engine::Vec2 release;
        bool moves;
    };
    // The pointer may travel less than 10 pixels between press and release: 9 is still a tap, 10
    // is a drag and moves nobody.
    const Case cases[] = {{at + Engine::Vec2{9, 0}, true}, {at + Engine::Vec2{10, 0}, false}};
    for (const Case& c : cases) {
        Engine::NavAgent* agent = Manager().PlayerAgent();
        // The path of an earlier case has to go first, or hasPath would report that walk.
        agent->ResetPath();
        rt_.input.PressPointer(at);
        // Press and release get a frame each, so the scene sees the pointer go down before it
        // comes up.
        ui_.Frames(1);
        rt_.input.ReleasePointer(c.release);
        ui_.Frames(1);
        EXPECT_EQ(agent->hasPath(), c.moves) << c.release.x - at.x;
    }
    // Over the interface: the date text.
    Engine::NavAgent* agent = Manager().PlayerAgent();
    agent->ResetPath();
    ui_.Tap(ui_.CentreOf(Manager().additionalAspects->dateText->gameObject()));
    EXPECT_FALSE(agent->hasPath());
    // A tap during a furniture walk does nothing either.
    Manager().canClickOnFloor = false;
    // The same spot that moved the player in the first case, so it is the flag that stops the walk
    // now.
    ui_.Tap(at);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(HouseSceneTest, GettingOutStoresTheHouseAndTheCityPlace) {
    Load();
    // Some other place in the city, put in after Load, so that the check below can tell that
    // leaving has written over it.
    G::SceneParams::city.currentBuildingPos = {1, 2};
    ASSERT_TRUE(ui_.ClickLabelled("Get out"));
    ui_.Frames(1);
    EXPECT_EQ(rt_.scenes.ActiveName(), "City");
    EXPECT_EQ(G::SceneParams::city.currentBuildingPos, G::CityParams::kPlayerHousePos);
    // Falling ill sets this flag; walking out of the door must not.
    EXPECT_FALSE(G::SceneParams::allScenes.sleptOrWorkedOrDied);
}

TEST_F(HouseSceneTest, GettingOutDuringAHomePartyAsksFirst) {
    auto party = std::make_shared<G::KVEvent>(
        "inviteAtHome", std::vector<std::shared_ptr<const G::NPC>>{}, G::KVDate(1, 9, 0));
    // Makes the party the event now going on. It is set before Load so that the scene starts with
    // it.
    G::SceneParams::allScenes.occuringEvent = G::KVEventData{party, 2, 30};
    Load();
    ASSERT_TRUE(ui_.ClickLabelled("Get out"));
    EXPECT_EQ(
        TopText(),
        "You're having a party at home. If you go out, the event will be considered a failure.");
    // Closing the window means staying: the scene and the party are left as they were, and the
    // next tap on "Get out" has to ask again.
    ui_.Click(*ui_.Windows().front()->CloseButton());
    EXPECT_EQ(rt_.scenes.ActiveName(), "House");
    EXPECT_TRUE(G::SceneParams::allScenes.occuringEvent.has_value());
    ASSERT_TRUE(ui_.ClickLabelled("Get out"));
    ASSERT_TRUE(ui_.ClickLabelled("Get out anyway"));
    ui_.Frames(1);
    EXPECT_EQ(rt_.scenes.ActiveName(), "City");
    // Shared pointers compare by address, so this asks for the very party that was going on and
    // not for an equal one.
    EXPECT_EQ(G::SceneParams::allScenes.recentlyFailedEvent, party);
    EXPECT_FALSE(G::SceneParams::allScenes.occuringEvent.has_value());
}

TEST_F(HouseSceneTest, ADamagedSavedLayoutIsANamedErrorOfThePlayerHouseKey) {
    // The rotation of the first article is a word in place of an angle, which puts the damage in
    // field 6.
    G::GameData::playerHouse = "1;13;0;0;1;0;80_-13,-8_sideways_no details";
    try {
        Load();
        FAIL() << "built a damaged house";
    } catch (const G::SaveFormatError& e) {
        EXPECT_EQ(e.Key(), "PlayerHouse");
        // The layout's own message has to survive inside the save error, so that the text names
        // the damaged field as well as the key.
        EXPECT_NE(std::string(e.what()).find("field 6 (article 1) rotation"), std::string::npos)
            << e.what();
    }
}

}  // namespace

namespace {

class HouseReadingTest : public HouseTest::HouseSceneFixture {};

TEST_F(HouseReadingTest, ReadingABookReachesTheGoalAndTheMaleFigureHoldsItHigher) {
    float bookHeight[2] = {0, 0};
    for (int gender = 0; gender < 2; ++gender) {
        G::GameData::characterCust.gender = gender == 0 ? G::Gender::Male : G::Gender::Female;
        G::GameData::playerHouse = HouseTest::FixedLayout("npcHouse1");  // has a bookshelf
        // GameData carries over from the male pass to the female one, so goals and money are put
        // back to give both the same start. Without this the goal list would not be empty when the
        // second reading begins.
        G::GameData::attainedGameObjectives.clear();
        G::GameData::money = 100;
        if (gender == 1) {
            G::GameData::characterCust =
                Korvani::CharacterCust::CharacterCustData::FromString("female;0;1_1_1_1_1_1_1_1_1");
        }
        Load();
        Manager().ClickedOnBookshelf(Article(52));
        // Waits up to 600 frames, ten seconds, for the walk to the shelf and stops as soon as the
        // use begins, so the book is measured at the same stage in both passes.
        for (int i = 0; i < 600 && !Manager().actionOccuring; ++i)
            ui_.Frames(1);
        ASSERT_TRUE(Manager().actionOccuring);
        const Engine::GameObject* book = rt_.scenes.Active()->Find("Book");
        ASSERT_NE(book, nullptr);
        bookHeight[gender] = Engine::RenderedBounds(*book).Center().y;
        EXPECT_TRUE(Manager().PlayerAnimator()->GetBool("Read"));
        // Long enough for the reading to finish by itself; nobody cancels it.
        Run(5.5);
        EXPECT_FALSE(Manager().actionOccuring);
        ASSERT_EQ(G::GameData::attainedGameObjectives.size(), 1u);
        EXPECT_EQ(G::GameData::attainedGameObjectives[0]->getText(), "Read a book");
        // 30 more than the 100 set above.
        EXPECT_EQ(G::GameData::money, 130);
    }
    // Compares the two passes and not fixed heights. The difference is positive, so the male
    // figure's book is the higher one, by about 0.13 units.
    EXPECT_NEAR(bookHeight[0] - bookHeight[1], 0.131792f, 1e-4);
}

}  // namespace
