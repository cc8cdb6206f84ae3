/*
 * Tests an agent that walks over a navigation surface built from simple boxes. Walker loads a
 * scene, builds the surface and places the agent; a test then sets a destination, and running
 * frames moves and turns the agent. The surface has to exist before a destination is set, since
 * paths are found on it. Expected positions come from speed times frames at 60 frames per second.
 */
#include "engine/NavAgent.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/GameObject.h"
#include "engine/NavSurface.h"

namespace {

using Engine::Bounds;
using Engine::GameObject;
using Engine::NavAgent;
using Engine::NavBuildInput;
using Engine::NavPathStatus;
using Engine::Quat;
using Engine::Vec3;

Bounds Box(Vec3 min, Vec3 max) {
    Bounds b;
    b.Encapsulate(min);
    b.Encapsulate(max);
    return b;
}

// A 20x10 floor with its top at `top`, and an island 4 units off its far end.
NavBuildInput Ground(float top = 0) {
    NavBuildInput in;
    in.floors = {Box({0, top - 0.2f, 0}, {20, top, 10}), Box({24, top - 0.2f, 0}, {28, top, 10})};
    return in;
}

class NavAgentTest : public EngineTest::RuntimeTest {
  protected:
    // A scene with a surface and a walker standing at `start`, facing +z.
    NavAgent& Walker(Vec3 start, const NavBuildInput& in = Ground()) {
        // Loads a fresh scene on each call, so an agent returned by an earlier call must not be
        // used afterwards.
        Engine::Scene& scene = LoadEmpty();
        std::string error;
        // Build explains a failure in `error`, which is printed with the failed check.
        EXPECT_TRUE(
            scene.CreateObject("Surface").AddComponent<Engine::NavSurface>().Build(in, error))
            << error;
        GameObject& player = scene.CreateObject("Player");
        player.transform.localPosition = start;
        NavAgent& agent = player.AddComponent<NavAgent>();
        agent.speed = 4.5f;
        agent.angularSpeed = 700;
        return agent;
    }
    // Frames until the agent has no path, at most `limit`.
    int FramesToArrive(NavAgent& agent, int limit = 2000) {
        int frames = 0;
        // The limit keeps a test from hanging when the agent does not arrive; the returned count
        // then equals `limit`.
        while (agent.hasPath() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(NavAgentTest, WalksNineUnitsAtFourAndAHalfInAboutTwoSeconds) {
    NavAgent& agent = Walker({2, 0, 5});
    ASSERT_TRUE(agent.SetDestination({11, 0, 5}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    EXPECT_NEAR(agent.remainingDistance(), 9, 1e-3);
    Frames(1);
    EXPECT_NEAR(agent.velocity().Length(), 4.5f, 1e-3);
    // One frame at 4.5 units per second covers 4.5 / 60 = 0.075 units.
    EXPECT_NEAR(agent.remainingDistance(), 9 - 4.5 / 60, 1e-3);
    // Adds the frame that was already run above.
    const int frames = 1 + FramesToArrive(agent);
    EXPECT_NEAR(frames, 120, 2);  // 2 s at 60 frames per second
    const Vec3 at = agent.transform().Position();
    EXPECT_NEAR(at.x, 11, 1e-3);
    EXPECT_NEAR(at.z, 5, 1e-3);
    EXPECT_EQ(agent.velocity(), Vec3());
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance + 1e-3f);
    Frames(10);
    EXPECT_NEAR(agent.transform().Position().x, 11, 1e-3);  // stays put
}

TEST_F(NavAgentTest, StopsWithinTheStoppingDistance) {
    NavAgent& agent = Walker({2, 0, 5});
    agent.stoppingDistance = 1.5f;
    ASSERT_TRUE(agent.SetDestination({11, 0, 5}));
    FramesToArrive(agent);
    EXPECT_FALSE(agent.hasPath());
    // The agent halts right at the stopping distance, 11 - 1.5 = 9.5, and not up to a frame's step
    // past it.
    EXPECT_NEAR(agent.transform().Position().x, 9.5f, 1e-3);
    // Arriving drops the path but keeps the distance that is left, unlike ResetPath, which sets it
    // to 0.
    EXPECT_NEAR(agent.remainingDistance(), 1.5f, 1e-3);
}

TEST_F(NavAgentTest, TurnsAtSevenHundredDegreesPerSecond) {
    NavAgent& agent = Walker({10, 0, 8});
    agent.transform().localRotation = Quat::Yaw(0);  // facing +z, the target is behind
    ASSERT_TRUE(agent.SetDestination({10, 0, 1}));
    Frames(8);  // 8 frames of 700/60 degrees: 93.3 degrees either way round
    const float yaw = agent.transform().Rotation().YawDegrees();
    // The target is exactly behind, so either direction is a shortest turn; the smaller of the two
    // angles accepts both.
    EXPECT_NEAR(std::min(yaw, 360 - yaw), 700.0f * 8 / 60, 0.05f);
    Frames(8);  // 180 degrees need 15.4 frames
    EXPECT_NEAR(agent.transform().Rotation().YawDegrees(), 180, 0.05f);
    // Compares 16 frames of walking with 15 frames' worth: z must be below 8 - 1.125 = 6.875. An
    // agent that turned first and walked afterwards would still be near 8.
    EXPECT_LT(agent.transform().Position().z, 8 - 4.5f * 15 / 60);  // walked while turning
}

TEST_F(NavAgentTest, KeepsToTheHeightOfTheFloor) {
    NavAgent& agent = Walker({2, 0.6f, 2}, Ground(0.6f));
    ASSERT_TRUE(agent.SetDestination({15, 0.6f, 8}));
    // The height is checked on each frame, so a dip on the way is caught and not only a wrong end
    // point.
    for (int i = 0; i < 60 && agent.hasPath(); ++i) {
        Frames(1);
        EXPECT_NEAR(agent.transform().Position().y, 0.6f, 1e-3f);
    }
}

TEST_F(NavAgentTest, DestinationOnAnIslandWalksToTheNearestEdge) {
    NavAgent& agent = Walker({2, 0, 5});
    // An unreachable target is still accepted, with a path to the closest point that can be
    // reached; only pathStatus tells the difference.
    ASSERT_TRUE(agent.SetDestination({26, 0, 5}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
    FramesToArrive(agent);
    const float x = agent.transform().Position().x;
    // The floor ends at x = 20 and the island starts at 24, so the agent has to stop just short of
    // the edge.
    EXPECT_GT(x, 19);
    EXPECT_LT(x, 20);
    EXPECT_FALSE(Engine::NavSurface::InScene(ActiveScene())
                     ->Mesh()
                     .IsReachable(agent.transform().Position(), {26, 0, 5}));
}

TEST_F(NavAgentTest, RefusesWhatItCannotWalk) {
    NavAgent& agent = Walker({2, 0, 5});
    EXPECT_FALSE(agent.SetDestination({60, 0, 60}));  // far from every floor
    EXPECT_FALSE(agent.hasPath());
    agent.enabled = false;
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    agent.enabled = true;
    GameObject& nowhere = ActiveScene().CreateObject("Lost");
    auto& lost = nowhere.AddComponent<NavAgent>();
    // Switching off its object is enough to take the surface out of use, even though `lost` was
    // added while it was still active.
    Engine::NavSurface::InScene(ActiveScene())->gameObject().SetActive(false);
    EXPECT_FALSE(lost.SetDestination({5, 0, 5}));  // no surface in the scene
}

TEST_F(NavAgentTest, StoppedAgentKeepsItsPathAndResetPathDropsIt) {
    NavAgent& agent = Walker({2, 0, 5});
    ASSERT_TRUE(agent.SetDestination({11, 0, 5}));
    // A pause and not a cancel: the path stays, and clearing the flag lets the agent walk on
    // without a new destination.
    agent.isStopped = true;
    Frames(30);
    EXPECT_NEAR(agent.transform().Position().x, 2, 1e-4);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), Vec3());
    agent.isStopped = false;
    Frames(30);
    // 30 frames are half a second, so the agent is 2.25 units further on; the paused frames added
    // nothing.
    EXPECT_NEAR(agent.transform().Position().x, 2 + 4.5f * 0.5f, 1e-3);
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0);
    Frames(5);
    EXPECT_NEAR(agent.transform().Position().x, 2 + 4.5f * 0.5f, 1e-3);
}

TEST_F(NavAgentTest, WarpPlacesOnTheSurfaceAndDropsThePath) {
    NavAgent& agent = Walker({2, 0, 5});
    ASSERT_TRUE(agent.SetDestination({11, 0, 5}));
    // The point lies 1 unit above the floor and 0.3 outside it, so Warp has to move it to the
    // nearest place on the surface.
    ASSERT_TRUE(agent.Warp({15, 1.0f, -0.3f}));  // just off the floor's edge
    const Vec3 at = agent.transform().Position();
    EXPECT_NEAR(at.x, 15, 0.1f);
    EXPECT_GT(at.z, 0);
    EXPECT_NEAR(at.y, 0, 1e-3f);
    EXPECT_FALSE(agent.hasPath());
    // A refused warp leaves the agent where it was.
    EXPECT_FALSE(agent.Warp({60, 0, 60}));
    EXPECT_EQ(agent.transform().Position(), at);
}

}  // namespace
