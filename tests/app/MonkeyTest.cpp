/*
 * Lets the monkey feed seeded inputs to tiny scenes and checks how its runs end: passing, stuck,
 * failing on a game error or hanging. Play builds a fresh runtime for each run and returns the
 * output and the failure text, which the tests compare. The hang ends the whole process, so that
 * test sets up its own runtime inside a death test instead of using Play.
 */
#include "driver/Monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::GameObject;
using Engine::Scene;

GameObject& MakeCanvas(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.layer = Engine::Layer::UI;
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::RectTransform>();
    return canvas;
}

Engine::Button& MakeButton(GameObject& canvas) {
    GameObject& o = canvas.CreateChild("Button");
    o.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {300, 120});
    o.AddComponent<Engine::Image>();
    return o.AddComponent<Engine::Button>();
}

// A scene that answers nothing, one whose button does nothing, one whose button fails.
void Empty(Scene& scene) {
    MakeCanvas(scene);
}
void QuietButton(Scene& scene) {
    MakeButton(MakeCanvas(scene));
}
void FailingButton(Scene& scene) {
    // The exception is expected to come back through the runtime as "error in interface handler:
    // the button broke", which the run then reports as its failure.
    MakeButton(MakeCanvas(scene)).AddClickHandler([] {
        throw std::logic_error("the button broke");
    });
}

struct Outcome {
    std::string output;   // the summary line
    std::string failure;  // what the run failed with, or empty
};

// Nothing is shared between calls, so two runs differ only by their arguments. Only CommandFailed
// counts as a failed run; another exception would leave Play and fail the test itself.
Outcome Play(void (*build)(Scene&), long inputs, std::uint64_t seed) {
    Engine::Runtime runtime;
    runtime.scenes.Register("Test", build);
    runtime.scenes.LoadNow("Test");
    std::ostringstream out;
    Driver::DriverContext context(runtime, out);
    // Has to be set before the run, so that an error in a click handler ends it as a failure.
    context.FailOnRuntimeErrors();
    Outcome run;
    try {
        Driver::Monkey(context, seed).Run(inputs);
    } catch (const Driver::CommandFailed& failure) {
        run.failure = failure.what();
    }
    // Read after the catch, so a failed run keeps what it had printed.
    run.output = out.str();
    return run;
}

struct MonkeyCase {
    const char* name;
    void (*build)(Scene&);
    long inputs;
    std::vector<std::string> failureHas;  // empty: the run passes
};

class Monkeys : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(Monkeys, FailOnAStuckScreenOrAnErrorNamingTheSeedAndTheInput) {
    const MonkeyCase& c = GetParam();
    const Outcome run = Play(c.build, c.inputs, 3);
    if (c.failureHas.empty()) {
        EXPECT_EQ(run.failure, "");
        EXPECT_NE(run.output.find("monkey: " + std::to_string(c.inputs) + " inputs, seed 3"),
                  std::string::npos)
            << run.output;
        return;
    }
    // A run that passes by mistake leaves failure empty, no part is found in it, and the test
    // fails as it should.
    for (const std::string& part : c.failureHas)
        EXPECT_NE(run.failure.find(part), std::string::npos) << run.failure;
}

// The expected parts leave out what may shift, such as the number of the input that failed. "for
// 36" is the start of a figure, so 3600 and 3605 would both match.
INSTANTIATE_TEST_SUITE_P(
    Driver, Monkeys,
    ::testing::Values(
        MonkeyCase{"NothingToPressForAnHourIsStuck",
                   Empty,
                   100000,
                   {"(seed 3; replay with --seed 3 and `monkey ", "stuck in Test: for 36",
                    "no button answers a press, no object a tap"}},
        MonkeyCase{"AButtonThatAnswersIsNoDeadEnd", QuietButton, 2000, {}},
        MonkeyCase{"AnErrorOfTheGame",
                   FailingButton,
                   2000,
                   {" of 2000 (seed 3;", "error in interface handler: the button broke"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Monkey, TheSameSeedMakesTheSameInputs) {
    const Outcome first = Play(QuietButton, 300, 11);
    EXPECT_EQ(Play(QuietButton, 300, 11).output, first.output);
    EXPECT_NE(Play(QuietButton, 300, 12).output, first.output);
}

// Once, in its 90th frame, the scene's update takes three seconds.
class SlowFrame : public Engine::ComponentOf<SlowFrame> {
  public:
    void Update() override {
        // Equality, not "at least", keeps the later frames quick.
        if (++frames_ == 90)
            std::this_thread::sleep_for(std::chrono::seconds(3));
    }

  private:
    int frames_ = 0;
};

TEST(MonkeyDeathTest, AFrameThatDoesNotReturnInTimeEndsTheRunNamingTheInput) {
    // The threadsafe style runs the test program anew for the child process instead of going on
    // from a bare fork, which matters once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is matched against the child's error output, and the child must also end with a
    // failure. The brackets are escaped because they stand for themselves.
    EXPECT_DEATH(
        {
            Engine::Runtime runtime;
            runtime.scenes.Register("Test", [](Scene& scene) {
                // The working button keeps the scene from being a dead end, so the slow frame is
                // what ends the run.
                QuietButton(scene);
                scene.CreateObject("Slow").AddComponent<SlowFrame>();
            });
            runtime.scenes.LoadNow("Test");
            std::ostringstream out;
            Driver::DriverContext context(runtime, out);
            Driver::Monkey(context, 3, 1.0).Run(1000);
        },
        "hang \\(monkey, seed 3, input [0-9]+\\): a frame has not returned for");
}

}  // namespace
