/*
 * Runs scenes through the test runtime and checks when their objects wake, start, update and go. A
 * builder fills a scene with Witness components, which append to the shared gLog, and the tests
 * compare that log after a chosen number of frames. LoadScene records a request that the end of a
 * frame carries out; Loader makes one in the middle of a frame. Later tests make the load fail and
 * check which scene is left active and who hears of the error.
 */
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::ComponentOf;
using Engine::GameObject;
using Engine::Scene;
using EngineTest::RuntimeTest;

// One log for old and new scenes alike, so a single sequence shows the order across a scene
// change. It outlives each test, hence the clear in SetUp.
std::vector<std::string> gLog;

// Logs its lifecycle as "name:Call"; in Awake it looks for `lookFor` in its scene.
class Witness : public ComponentOf<Witness> {
  public:
    // Set by the builder after AddComponent has returned, which is early enough because Awake
    // waits for the builder to end.
    std::string lookFor;
    bool found = false;
    void Awake() override {
        gLog.push_back(gameObject().name + ":Awake");
        if (!lookFor.empty())
            found = gameObject().GetScene()->Find(lookFor) != nullptr;
    }
    void Start() override { gLog.push_back(gameObject().name + ":Start"); }
    void Update() override { gLog.push_back(gameObject().name + ":Update"); }
    void OnDestroy() override { gLog.push_back(gameObject().name + ":OnDestroy"); }
};

// Asks for a scene change from its Update on the given frame.
class Loader : public ComponentOf<Loader> {
  public:
    std::string target;
    int atFrame = 1;
    int frame = 0;
    void Update() override {
        // frame counts this component's own Updates from 1, so atFrame = 2 fires in the second
        // one. The test for equality makes the request once, not on later frames too.
        if (++frame == atFrame)
            Engine::Runtime::Instance().scenes.LoadScene(target);
    }
};

class SceneManagerTest : public RuntimeTest {
  protected:
    void SetUp() override {
        gLog.clear();
        rt.scenes.Register("Other",
                           [](Scene& s) { s.CreateObject("other").AddComponent<Witness>(); });
    }
};

TEST_F(SceneManagerTest, AwakeRunsAfterTheBuilderAndStartBeforeTheLoadEnds) {
    Witness* early = nullptr;
    Load([&early](Scene& s) {
        early = &s.CreateObject("first").AddComponent<Witness>();
        early->lookFor = "last";    // made after it by the builder
        EXPECT_TRUE(gLog.empty());  // nobody wakes while the builder runs
        s.CreateObject("last").AddComponent<Witness>();
    });
    // True only if "last" already existed when "first" woke, though the builder made it later.
    EXPECT_TRUE(early->found);
    // Started before anything can draw the scene: its first picture is its controllers' own.
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"first:Awake", "last:Awake", "first:Start", "last:Start"}));
    Frames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"first:Awake", "last:Awake", "first:Start",
                                              "last:Start", "first:Update", "last:Update"}));
}

TEST_F(SceneManagerTest, EveryPendingStartOfAFrameRunsBeforeItsFirstUpdate) {
    Scene& scene = LoadEmpty();
    GameObject& first = scene.CreateObject("first");
    first.AddComponent<Witness>();
    first.CreateChild("child").AddComponent<Witness>();
    scene.CreateObject("last").AddComponent<Witness>();
    gLog.clear();
    Frames(1);
    // The child comes after its parent and before the next root. Were each object started just
    // before its own Update, "first:Update" would stand second.
    EXPECT_EQ(gLog, (std::vector<std::string>{"first:Start", "child:Start", "last:Start",
                                              "first:Update", "child:Update", "last:Update"}));
}

// A scene loaded at the end of a frame, by a request from that frame, has started when the frame
// returns: the frame that follows draws it as its controllers set it up.
TEST_F(SceneManagerTest, SceneLoadedAtTheEndOfAFrameHasStartedWhenTheFrameReturns) {
    LoadEmpty();
    rt.scenes.LoadScene("Other");
    Frames(1);
    // No "other:Update" here: the new scene came in after this frame's updates.
    EXPECT_EQ(gLog, (std::vector<std::string>{"other:Awake", "other:Start"}));
}

TEST_F(SceneManagerTest, LoadRequestedInAnUpdateHappensAfterTheFrame) {
    Load([](Scene& s) {
        s.CreateObject("w").AddComponent<Witness>();
        auto& loader = s.CreateObject("loader").AddComponent<Loader>();
        loader.target = "Other";
        // Frame 1 raises the loader's counter to 1 and asks for nothing; frame 2 makes the
        // request. "after" is created behind the loader, so its second Update shows that the frame
        // went on past the request.
        loader.atFrame = 2;
        s.CreateObject("after").AddComponent<Witness>();
    });
    Engine::ObjectRef old = ActiveScene().Find("w")->GetRef();
    Frames(1);
    EXPECT_EQ(rt.scenes.ActiveName(), "Test");
    rt.time.time = 5;
    Frames(1);
    EXPECT_EQ(rt.scenes.ActiveName(), "Other");
    EXPECT_FALSE(old);
    EXPECT_EQ(rt.time.time, 0);  // scene time restarts with the scene
    // The rest of the requesting frame still ran on the old scene; the new one waits for its own.
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "after:Update"), 2);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "w:OnDestroy"), 1);
    // Being the last entry, it also places the old scene's OnDestroy before the new scene's Start.
    EXPECT_EQ(gLog.back(), "other:Start");
    EXPECT_FALSE(rt.scenes.HasPendingLoad());
}

TEST_F(SceneManagerTest, LoadRequestedByAButtonHappensAfterTheFrame) {
    bool clicked = false;
    Load([&clicked](Scene& s) {
        GameObject& canvas = s.CreateObject("Canvas");
        canvas.layer = Engine::Layer::UI;
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::RectTransform>();
        GameObject& go = canvas.CreateChild("Go");
        go.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
        go.AddComponent<Engine::Image>();
        go.AddComponent<Engine::Button>().AddClickHandler([&clicked] {
            clicked = true;
            Engine::Runtime::Instance().scenes.LoadScene("Other");
            // Inside the click handler the request is only recorded: the old scene is still the
            // active one, so the button being clicked is not destroyed under its own handler.
            EXPECT_EQ(Engine::Runtime::Instance().scenes.ActiveName(), "Test");
        });
        s.CreateObject("w").AddComponent<Witness>();
    });
    Frames(1);
    rt.input.PressPointer({960, 540});
    rt.input.ReleasePointer({960, 540});
    Frames(1);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(rt.scenes.ActiveName(), "Other");
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "w:Update"), 2);  // the click's frame too
}

// Never ends by itself: each resume adds one tick, so the count stops rising only when the scene
// drops the routine. ticks is held by reference and must outlive it.
Engine::Routine Forever(int& ticks) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++ticks;
    }
}

TEST_F(SceneManagerTest, OldScenesObjectsAndRoutinesGo) {
    int ticks = 0;
    Load([&ticks](Scene& s) {
        Witness& w = s.CreateObject("w").AddComponent<Witness>();
        w.gameObject().CreateChild("child").AddComponent<Witness>();
        s.Routines().Start(Forever(ticks), w.Token());
    });
    Engine::ObjectRef child = ActiveScene().Find("child")->GetRef();
    Frames(3);
    EXPECT_EQ(ticks, 3);
    rt.scenes.LoadScene("Other");
    Frames(1);  // the last frame of the old scene
    // Three frames gave 3 ticks and the requesting frame gives the fourth; the five frames below
    // must add none.
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(child);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "child:OnDestroy"), 1);
    Frames(5);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(ActiveScene().Roots().size(), 1u);
}

TEST_F(SceneManagerTest, BuilderThatThrowsLeavesAnEmptySceneAndCallsOnLoadError) {
    std::string failedName, message;
    rt.scenes.onLoadError = [&](const std::string& name, std::exception_ptr e) {
        failedName = name;
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            message = ex.what();
        }
    };
    Load([](Scene& s) {
        s.CreateObject("half").AddComponent<Witness>();
        throw std::runtime_error("layout does not parse");
    });
    EXPECT_EQ(failedName, "Test");
    EXPECT_EQ(message, "layout does not parse");
    EXPECT_EQ(rt.scenes.ActiveName(), "Test");
    EXPECT_TRUE(ActiveScene().Roots().empty());
    Frames(2);
    EXPECT_TRUE(gLog.empty());  // what was half built never woke, ran or heard OnDestroy
}

TEST_F(SceneManagerTest, OnLoadErrorMayLoadAnotherScene) {
    rt.scenes.onLoadError = [this](const std::string&, std::exception_ptr) {
        // The handler runs while "Broken" is being loaded, so this request waits for the next
        // frame: the first frame ends on "Broken", the second on "Other".
        rt.scenes.LoadScene("Other");
    };
    rt.scenes.Register("Broken", [](Scene&) { throw std::runtime_error("no"); });
    LoadEmpty();
    rt.scenes.LoadScene("Broken");
    Frames(1);
    EXPECT_EQ(rt.scenes.ActiveName(), "Broken");
    Frames(1);
    EXPECT_EQ(rt.scenes.ActiveName(), "Other");
}

TEST_F(SceneManagerTest, AwakeThatThrowsIsAFailedLoadToo) {
    struct Bad : ComponentOf<Bad> {
        // The builder has finished by now, yet the error takes the same way as one thrown by the
        // builder: onLoadError is called and the scene is emptied.
        void Awake() override { throw std::logic_error("bad awake"); }
    };
    bool failed = false;
    rt.scenes.onLoadError = [&failed](const std::string&, std::exception_ptr) { failed = true; };
    Load([](Scene& s) { s.CreateObject("bad").AddComponent<Bad>(); });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(ActiveScene().Roots().empty());
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
    LoadEmpty();
    // Refused at the call, not at the end of the frame, so no request is left behind.
    EXPECT_THROW(rt.scenes.LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(rt.scenes.LoadNow("Nowhere"), std::invalid_argument);
    EXPECT_FALSE(rt.scenes.HasPendingLoad());
    EXPECT_TRUE(rt.scenes.IsRegistered("Other"));
}

TEST_F(SceneManagerTest, WithoutAHandlerTheBuildersErrorIsReportedByTheFrame) {
    rt.scenes.Register("Broken", [](Scene& s) {
        s.CreateObject("half").AddComponent<Witness>();
        throw std::runtime_error("missing content");
    });
    LoadEmpty();
    rt.scenes.LoadScene("Broken");
    // The first frame fails the load; the second shows that the error is reported once and the
    // load is not tried again.
    Frames(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "scene change: missing content");
    EXPECT_TRUE(ActiveScene().Roots().empty());
    expectNoErrors = false;
}

}  // namespace
