/*
 * Drives coroutines through a scene frame by frame and checks in which frame each wait ends. A
 * Runner component starts a routine from Awake or Start, the routine records its progress in a
 * counter or log, and the test compares that record after a known number of frames. Starting runs
 * a routine at once up to its first wait, and later frames resume it after the updates. Further
 * tests cover carried overshoot, routines awaiting routines, failures, and routines that end with
 * their component, object, scene or token.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace {

using Engine::ComponentOf;
using Engine::GameObject;
using Engine::Routine;
using Engine::RoutineHandle;
using EngineTest::RuntimeTest;

// Starts the routine made by `make` in its Start (the frame after it joined the scene), or in
// its Awake (at once) when fromAwake is set.
class Runner : public ComponentOf<Runner> {
  public:
    using Maker = std::function<Routine(Runner&)>;
    // With this form a test assigns make after AddComponent, which works only for a start from
    // Start, since Awake has already run by then.
    Runner() = default;
    Runner(Maker m, bool awake) : make(std::move(m)), fromAwake(awake) {}
    Maker make;
    bool fromAwake = false;
    RoutineHandle handle;
    int count = 0;
    // A routine starts only on its own component: these let the routines below ask for it.
    RoutineHandle Begin(Routine routine) { return StartRoutine(std::move(routine)); }
    // Stopping also leaves the handle invalid, so a second call finds nothing to stop.
    void Stop() { StopRoutine(handle); }
    // Runs inside AddComponent, so make and fromAwake must come through the constructor to have
    // any effect here.
    void Awake() override {
        if (make && fromAwake)
            handle = StartRoutine(make(*this));
    }
    void Start() override {
        if (make && !fromAwake)
            handle = StartRoutine(make(*this));
    }
};

// The seconds are copied into the coroutine, but the Runner is held by reference, so the routine
// must not be resumed after its component is gone. The loop has no end of its own; the routine has
// to be stopped or dropped.
Routine EverySeconds(Runner& r, double seconds) {
    for (;;) {
        co_await Engine::WaitSeconds{seconds};
        ++r.count;
    }
}
Routine EveryFrame(Runner& r) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++r.count;
    }
}
Routine EveryFrames(Runner& r, int frames) {
    for (;;) {
        // A wait of 0 frames still takes one, as the ZeroFrames case shows; otherwise this loop
        // would never give control back.
        co_await Engine::WaitFrames{frames};
        ++r.count;
    }
}

struct WaitCase {
    const char* name;
    Runner::Maker make;
    bool fromAwake;
    int frames;
    // The number of waits that have ended after the given frames. From Awake, 599 frames hold 9
    // whole waits of 60 and 600 hold 10. From Start the first frame does not count, so 600 frames
    // hold only 9.
    int expected;
};

class RoutineWaits : public RuntimeTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, AdvanceAsOftenAsTheVirtualClockAllows) {
    auto& runner =
        LoadEmpty().CreateObject("o").AddComponent<Runner>(GetParam().make, GetParam().fromAwake);
    Frames(GetParam().frames);
    EXPECT_EQ(runner.count, GetParam().expected);
}

Runner::Maker Seconds(double s) {
    // Captures s by value because the maker is called long after Seconds has returned.
    return [s](Runner& r) { return EverySeconds(r, s); };
}
Runner::Maker FramesOf(int n) {
    return [n](Runner& r) { return EveryFrames(r, n); };
}
const Runner::Maker kEveryFrame = [](Runner& r) { return EveryFrame(r); };

// Started with the scene (Awake) a routine counts from frame 1; started in Start, during frame
// 1, it counts from frame 2: a 1 s wait always spans 60 frames of 1/60 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaits,
    ::testing::Values(WaitCase{"OneSecond", Seconds(1), true, 600, 10},
                      WaitCase{"OneSecondShort", Seconds(1), true, 599, 9},
                      WaitCase{"OneSecondFromStart", Seconds(1), false, 600, 9},
                      WaitCase{"OneSecondFromStartAll", Seconds(1), false, 601, 10},
                      WaitCase{"HalfSecond", Seconds(0.5), true, 600, 20},
                      WaitCase{"ZeroSeconds", Seconds(0), true, 5, 5},
                      WaitCase{"NextFrame", kEveryFrame, true, 600, 600},
                      WaitCase{"NextFrameFromStart", kEveryFrame, false, 600, 599},
                      WaitCase{"ThreeFrames", FramesOf(3), true, 600, 200},
                      WaitCase{"ZeroFrames", FramesOf(0), true, 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

Routine UntilFlag(Runner& r, const bool& flag) {
    // The wait is a named local, so it lives in the coroutine and its condition can be asked again
    // in later frames. The condition refers to the caller's flag and sees it change.
    const Engine::WaitUntil raised{[&flag] { return flag; }};
    co_await raised;
    ++r.count;
}

TEST_F(RuntimeTest, WaitUntilResumesOnTheFrameItsConditionHolds) {
    bool flag = false;
    auto& runner = LoadEmpty().CreateObject("o").AddComponent<Runner>();
    runner.make = [&flag](Runner& r) { return UntilFlag(r, flag); };
    Frames(10);
    EXPECT_EQ(runner.count, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(runner.count, 1);
    Frames(5);
    EXPECT_EQ(runner.count, 1);
    EXPECT_FALSE(ActiveScene().Routines().IsRunning(runner.handle));  // finished
}

TEST_F(RuntimeTest, StopRoutineEndsItForGood) {
    auto& runner = LoadEmpty().CreateObject("o").AddComponent<Runner>();
    runner.make = [](Runner& r) { return EveryFrame(r); };
    Frames(3);
    EXPECT_EQ(runner.count, 2);  // started during frame 1, resumed in frames 2 and 3
    ASSERT_TRUE(ActiveScene().Routines().IsRunning(runner.handle));
    // Stop clears the runner's own handle, so a copy is kept to ask about the stopped routine.
    RoutineHandle handle = runner.handle;
    runner.Stop();
    EXPECT_FALSE(runner.handle.IsValid());
    EXPECT_FALSE(ActiveScene().Routines().IsRunning(handle));
    Frames(5);
    EXPECT_EQ(runner.count, 2);
    runner.Stop();  // stopping nothing is harmless
}

Routine StopsItself(Runner& r) {
    for (;;) {
        ++r.count;
        // The first pass runs inside StartRoutine, before handle has been assigned, so stopping
        // there would find no routine. By the third pass the handle is set. The routine then runs
        // on to its next wait and is not resumed from it.
        if (r.count == 3)
            r.Stop();
        co_await Engine::NextFrame{};
    }
}

TEST_F(RuntimeTest, RoutineCanStopItself) {
    auto& runner = LoadEmpty().CreateObject("o").AddComponent<Runner>();
    runner.make = [](Runner& r) { return StopsItself(r); };
    Frames(10);
    EXPECT_EQ(runner.count, 3);
    EXPECT_EQ(ActiveScene().Routines().Count(), 0u);
}

// Destroys the victim's object when its frame comes.
class Killer : public ComponentOf<Killer> {
  public:
    Engine::ObjectRef victim;
    int atFrame = 0;
    int frame = 0;
    void Update() override {
        // The counter is raised before the comparison, so atFrame = 4 means the fourth update, and
        // the default 0 matches no frame. Equality makes it act once.
        if (++frame == atFrame)
            Engine::Destroy(victim.Get());
    }
};

// Counts into a variable of the test instead of a Runner, so the count can still be read after the
// component is destroyed.
Routine CountInto(int& counter) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++counter;
    }
}

TEST_F(RuntimeTest, DestroyedObjectsRoutinesNeverResume) {
    Engine::Scene& scene = LoadEmpty();
    int own = 0, child = 0;
    GameObject& victim = scene.CreateObject("victim");
    victim.AddComponent<Runner>([&own](Runner&) { return CountInto(own); }, false);
    victim.CreateChild("child").AddComponent<Runner>([&child](Runner&) { return CountInto(child); },
                                                     false);
    auto& killer = scene.CreateObject("killer").AddComponent<Killer>();
    killer.victim = victim.GetRef();
    killer.atFrame = 4;
    Frames(3);
    // Started during frame 1 and resumed in frames 2 and 3, which makes 2.
    EXPECT_EQ(own, 2);
    EXPECT_EQ(child, 2);
    Frames(1);  // destroyed by an update of this frame, before the routines run
    EXPECT_EQ(own, 2);
    EXPECT_EQ(child, 2);
    EXPECT_EQ(scene.Find("victim"), nullptr);
    Frames(10);
    EXPECT_EQ(own, 2);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

Routine Parent(Runner& r, std::vector<std::string>& log) {
    log.push_back("parent starts");
    co_await Engine::NextFrame{};
    log.push_back("parent resumes");
    // The log is passed as a parameter and not captured: the lambda object is gone after this
    // statement, while the coroutine it made goes on and would be left with dangling captures.
    r.Begin([](std::vector<std::string>& l) -> Routine {
        l.push_back("child starts");
        co_await Engine::NextFrame{};
        l.push_back("child resumes");
    }(log));
    log.push_back("parent goes on");
    co_await Engine::NextFrame{};
    log.push_back("parent ends");
}

TEST_F(RuntimeTest, RoutineStartedInsideARoutineRunsAtOnceAndResumesNextFrame) {
    std::vector<std::string> log;
    auto& runner = LoadEmpty().CreateObject("o").AddComponent<Runner>();
    runner.make = [&log](Runner& r) { return Parent(r, log); };
    Frames(1);  // started by Start during frame 1: its wait ends in frame 2
    EXPECT_EQ(log, std::vector<std::string>{"parent starts"});
    Frames(1);
    // The child's first line comes before "parent goes on" because Begin returns only once the
    // child has reached its first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "parent resumes", "child starts",
                                             "parent goes on"}));
    Frames(1);
    EXPECT_EQ(log.size(), 6u);
    // Both waits end in frame 3, and the parent, which was started first, is resumed first.
    EXPECT_EQ(log[4], "parent ends");
    EXPECT_EQ(log[5], "child resumes");
}

Routine Throws(Runner& r) {
    co_await Engine::NextFrame{};
    ++r.count;
    throw std::runtime_error("broken rule");
}

TEST_F(RuntimeTest, FailingRoutineIsReportedAndDroppedWhileOthersGoOn) {
    Engine::Scene& scene = LoadEmpty();
    auto& bad = scene.CreateObject("bad").AddComponent<Runner>();
    bad.make = [](Runner& r) { return Throws(r); };
    auto& good = scene.CreateObject("good").AddComponent<Runner>();
    good.make = [](Runner& r) { return EveryFrame(r); };
    Frames(5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "routine: broken rule");
    EXPECT_EQ(bad.count, 1);
    // The bad routine fails in frame 2 and is not resumed, hence one error. The good one, also
    // started in frame 1, counts frames 2 to 5.
    EXPECT_EQ(good.count, 4);
    expectNoErrors = false;
}

Routine SceneClock(int& ticks) {
    for (;;) {
        co_await Engine::WaitSeconds{1};
        ++ticks;
    }
}

TEST_F(RuntimeTest, SceneOwnedRoutineGoesWithItsScene) {
    int ticks = 0;
    // The scene's token is the owner here, so the routine belongs to no component and lasts as
    // long as the scene.
    Load([&ticks](Engine::Scene& s) { s.Routines().Start(SceneClock(ticks), s.Token()); }, "A");
    Load([](Engine::Scene&) {}, "B");
    rt.scenes.LoadNow("A");
    Frames(120);
    // 120 frames of 1/60 s are two seconds. The next 120 add nothing, because scene A is gone
    // before its third second is up.
    EXPECT_EQ(ticks, 2);
    rt.scenes.LoadScene("B");
    Frames(120);
    EXPECT_EQ(ticks, 2);
}

// ---- real frame times: what a wait overshoots is carried into the next one

struct FrameTimes {
    const char* name;
    // Gives the length of the next frame in seconds; the random source is there for cases that
    // vary it.
    std::function<double(Engine::Random&)> next;
};

class RealFrameClock : public RuntimeTest, public ::testing::WithParamInterface<FrameTimes> {};

TEST_P(RealFrameClock, OneSecondWaitsKeepRealTime) {
    int ticks = 0;
    Load([&ticks](Engine::Scene& s) { s.Routines().Start(SceneClock(ticks), s.Token()); });
    Engine::Random random(20240611);
    double elapsed = 0;
    while (elapsed < 600) {
        const double frame = GetParam().next(random);
        rt.Frame(frame);
        elapsed += frame;
    }
    // Every whole second that has passed is counted, and no more.
    EXPECT_GT(ticks, elapsed - 1);
    // Together the bounds allow only the number of whole seconds elapsed. If each wait began
    // afresh, frames of 0.07 s would stretch it to 1.05 s and give about 571 ticks in 600 s. The
    // small margin covers rounding in the summed time.
    EXPECT_LE(ticks, elapsed + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealFrameClock,
    ::testing::Values(FrameTimes{"SlowSteadyFrames", [](Engine::Random&) { return 0.07; }},
                      FrameTimes{"SixtyHertzJitteredByAFifth",
                                 [](Engine::Random& r) {
                                     // Frame lengths between 0.8 and 1.2 of a sixtieth of a
                                     // second.
                                     return static_cast<double>(r.RangeFloat(0.8f, 1.2f)) / 60;
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Marks the frame at which each of its two one-second waits ends; between them it waits one
// frame, which ends the carry.
Routine TwoWaitsApart(const Engine::Time& time, std::vector<std::uint64_t>& ends) {
    co_await Engine::WaitSeconds{1};
    ends.push_back(time.frameCount);
    co_await Engine::NextFrame{};
    co_await Engine::WaitSeconds{1};
    ends.push_back(time.frameCount);
}

TEST_F(RuntimeTest, OvershootIsCarriedOnlyIntoAWaitOfTheSameResume) {
    std::vector<std::uint64_t> ends;
    Load([&](Engine::Scene& s) { s.Routines().Start(TwoWaitsApart(rt.time, ends), s.Token()); });
    for (int i = 0; i < 40; ++i)
        rt.Frame(0.07);
    // 15 frames of 0.07 s make the first second; after the frame's pause, 15 whole ones again.
    EXPECT_EQ(ends, (std::vector<std::uint64_t>{15, 31}));
}

// ---- a routine awaiting a routine

Routine Child(std::vector<std::string>& log, int frames) {
    log.push_back("child starts");
    // With 0 frames the child finishes without ever waiting, which lets a parent be tested against
    // a child that ends at once.
    if (frames > 0)
        co_await Engine::WaitFrames{frames};
    log.push_back("child ends");
}

Routine AwaitsChildren(Runner& r, std::vector<std::string>& log) {
    log.push_back("parent starts");
    co_await Child(log, 2);
    // The count is read when the parent resumes, so the log shows whether it lost a frame after
    // its child ended.
    log.push_back("parent after the waiting child, frame " + std::to_string(r.count));
    co_await Child(log, 0);
    log.push_back("parent after the quick child");
    co_await Routine{};  // an empty routine ends at once
    co_await Engine::NextFrame{};
    log.push_back("parent ends");
}

// Counts frames in its Update, so the routines above can say in which frame they run.
class FrameCounter : public ComponentOf<FrameCounter> {
  public:
    Runner* runner = nullptr;
    // Updates run before routines resume, so a routine sees the number of the current frame and
    // not of the one before.
    void Update() override { ++runner->count; }
};

TEST_F(RuntimeTest, ParentRoutineGoesOnInTheFrameItsChildEnds) {
    std::vector<std::string> log;
    Engine::Scene& scene = LoadEmpty();
    GameObject& o = scene.CreateObject("o");
    auto& runner = o.AddComponent<Runner>([&log](Runner& r) { return AwaitsChildren(r, log); },
                                          true);  // from Awake: starts at once
    o.AddComponent<FrameCounter>().runner = &runner;
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
    Frames(2);
    // The child's wait of two frames began before frame 1 and ends in frame 2. Everything up to
    // the parent's NextFrame follows in that same frame, including the whole quick child and the
    // empty routine.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent starts", "child starts", "child ends",
                                        "parent after the waiting child, frame 2", "child starts",
                                        "child ends", "parent after the quick child"}));
    EXPECT_TRUE(scene.Routines().IsRunning(runner.handle));
    Frames(1);
    EXPECT_EQ(log.back(), "parent ends");
    EXPECT_FALSE(scene.Routines().IsRunning(runner.handle));
}

Routine CountsFrames(int& frames) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++frames;
    }
}

Routine AwaitsCounter(int& frames) {
    // The child never ends, so the parent stays suspended here and can only be ended from outside.
    co_await CountsFrames(frames);
}

struct ParentEnd {
    const char* name;
    // Ends the parent from outside, either by stopping it or by destroying its object.
    std::function<void(Runner&)> end;
};

class ChildGoesWithItsParent : public RuntimeTest,
                               public ::testing::WithParamInterface<ParentEnd> {};

TEST_P(ChildGoesWithItsParent, WhenTheParentEnds) {
    int frames = 0;
    Engine::Scene& scene = LoadEmpty();
    auto& runner = scene.CreateObject("o").AddComponent<Runner>(
        [&frames](Runner&) { return AwaitsCounter(frames); }, true);
    Frames(3);
    EXPECT_EQ(frames, 3);
    GetParam().end(runner);
    Frames(3);
    // The test acts on the parent alone, so an unchanged count shows that the child stopped too.
    // The runner's count of 0 shows that neither is still held.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildGoesWithItsParent,
                         ::testing::Values(ParentEnd{"Stopped", [](Runner& r) { r.Stop(); }},
                                           ParentEnd{"OwnerDestroyed",
                                                     [](Runner& r) {
                                                         Engine::Destroy(&r.gameObject());
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine FailsAfterAFrame() {
    co_await Engine::NextFrame{};
    throw std::runtime_error("broken child rule");
}

Routine AwaitsFailingChild(Runner& r) {
    co_await FailsAfterAFrame();
    ++r.count;  // never reached
}

TEST_F(RuntimeTest, FailingChildIsReportedAndEndsItsParent) {
    Engine::Scene& scene = LoadEmpty();
    auto& runner = scene.CreateObject("o").AddComponent<Runner>(
        [](Runner& r) { return AwaitsFailingChild(r); }, true);
    Frames(3);
    // Parent and child both end, yet the error is reported once, in the same form as for a routine
    // without a parent.
    EXPECT_EQ(errors, std::vector<std::string>{"routine: broken child rule"});
    EXPECT_EQ(runner.count, 0);
    EXPECT_EQ(scene.Routines().Count(), 0u);
    expectNoErrors = false;
}

// ---- seconds that count only while time is not frozen

Routine UnfrozenSecond(Runner& r, const bool& frozen) {
    // The condition is asked again as frames pass, so freezing and thawing in the middle of the
    // wait take effect. It refers to the test's variable, which has to outlive the routine.
    const Engine::WaitUnfrozenSeconds second{1, [&frozen] { return frozen; }};
    co_await second;
    ++r.count;
}

TEST_F(RuntimeTest, FrozenFramesDoNotCountTowardAnUnfrozenWait) {
    bool frozen = false;
    auto& runner = LoadEmpty().CreateObject("o").AddComponent<Runner>(
        [&frozen](Runner& r) { return UnfrozenSecond(r, frozen); }, true);
    Frames(10);
    frozen = true;
    Frames(30);
    frozen = false;
    // 10 frames before the freeze and 49 after it make 59, and the 30 frozen ones add nothing. One
    // more completes the 60 frames of the second.
    Frames(49);  // 59 frames that count
    EXPECT_EQ(runner.count, 0);
    Frames(1);
    EXPECT_EQ(runner.count, 1);
}

// Only a component starts and stops its own routines.
template <class T>
concept StartsRoutinesOfOthers = requires(T& component, Routine routine) {
    component.StartRoutine(std::move(routine));
};
template <class T>
concept StopsRoutinesOfOthers = requires(T& component, RoutineHandle handle) {
    component.StopRoutine(handle);
};
// For a type parameter, a call that access rules forbid makes the concept false instead of an
// error. Making StartRoutine or StopRoutine public on Component would therefore stop the build
// here.
static_assert(!StartsRoutinesOfOthers<Engine::Component>);
static_assert(!StopsRoutinesOfOthers<Engine::Component>);

TEST(RoutineRunner, RoutineWhoseOwnerIsGoneIsDropped) {
    Engine::RoutineRunner runner;
    int count = 0;
    auto owner = Engine::MakeLifeToken();
    // Captures nothing and takes the counter as a parameter, so the coroutine does not depend on
    // the lambda object.
    auto make = [](int& c) -> Routine {
        for (;;) {
            ++c;
            co_await Engine::NextFrame{};
        }
    };
    RoutineHandle h = runner.Start(make(count), owner);
    EXPECT_EQ(count, 1);  // ran up to its first wait at once
    runner.Tick(1.0 / 60);
    EXPECT_EQ(count, 2);
    // Dropping the token is all it takes: the routine counts as not running even before the next
    // Tick. That Tick must not resume it, and afterwards the runner holds nothing.
    owner.reset();
    EXPECT_FALSE(runner.IsRunning(h));
    runner.Tick(1.0 / 60);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(runner.Count(), 0u);
}

}  // namespace
