/*
 * Checks what happens when code reaches through a reference whose object is gone. The first test
 * does it directly and expects a MissingObjectError that names the type. The second lets a
 * component do it from an update, a routine or a click handler, and expects the frame to report
 * the error under the name of that place while other objects go on updating.
 */
#include "engine/ObjectRef.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::ComponentOf;
using Engine::GameObject;
using Engine::MissingObjectError;
using Engine::ObjectRef;
using EngineTest::RuntimeTest;

TEST(Ref, ReachingThroughAReferenceToAGoneObjectRaisesAnErrorNamingItsType) {
    auto door = GameObject::CreateDetached("door");
    ObjectRef ref = door->GetRef();
    EXPECT_EQ(ref->name, "door");
    EXPECT_EQ(&*ref, door.get());
    // The reference does not keep the object alive: releasing the owner is enough to make it
    // empty.
    door.reset();
    EXPECT_EQ(ref.Get(), nullptr);  // the question "does it still exist" stays a null test
    EXPECT_FALSE(ref);
    try {
        (void)ref->name;
        FAIL() << "no error";
    } catch (const MissingObjectError& error) {
        EXPECT_EQ(error.TypeName(), "GameObject");
    }
    EXPECT_THROW((void)*ref, MissingObjectError);
    // A reference that never pointed at anything raises the same error as one whose object has
    // gone.
    EXPECT_THROW((void)Engine::Ref<Engine::Button>()->interactable, MissingObjectError);
}

// Reaches through `gone` from one of the places where game code runs: its Update, a routine it
// started, or the click handler of a button it made.
class Careless : public ComponentOf<Careless> {
  public:
    enum class From { Update, Routine, Click };
    From from = From::Update;
    ObjectRef gone;

    void Start() override {
        if (from == From::Routine)
            StartRoutine(Reach());
    }
    void Update() override {
        if (from == From::Update)
            Use();
    }
    void Use() const { (void)gone->name; }
    Engine::Routine Reach() {
        // Waiting a frame first moves the failure out of Start, so that it is raised when the
        // routine is resumed.
        co_await Engine::NextFrame{};
        Use();
    }
};

// Shows through its update count whether the frame went on after another component failed.
class Counter : public ComponentOf<Counter> {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

struct BoundaryCase {
    const char* name;
    Careless::From from;
    const char* where;
};

class MissingObjectBoundary : public RuntimeTest,
                              public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(MissingObjectBoundary, IsReportedByTheFrameWhichGoesOn) {
    Engine::Scene& scene = LoadEmpty();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.layer = Engine::Layer::UI;
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::RectTransform>();
    GameObject& button = canvas.CreateChild("button");
    button.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    button.AddComponent<Engine::Image>();
    auto& careless = scene.CreateObject("careless").AddComponent<Careless>();
    // Set after AddComponent, which is early enough because Start runs only with the first frame.
    careless.from = GetParam().from;
    careless.gone = scene.CreateObject("gone").GetRef();
    button.AddComponent<Engine::Button>().AddClickHandler([&careless] { careless.Use(); });
    auto& counter = scene.CreateObject("counter").AddComponent<Counter>();
    Engine::Destroy(careless.gone.Get());
    // Runs Start, so the routine is waiting and the button is in place before any click. With the
    // two frames below, the counter makes 1 + 2 = 3 updates.
    Frames(1);
    if (GetParam().from == Careless::From::Click) {
        rt.input.PressPointer({960, 540});
        rt.input.ReleasePointer({960, 540});
    }
    Frames(2);
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared, since in the Update case the reference is used again in
    // every frame.
    EXPECT_EQ(errors.front(), std::string(GetParam().where) +
                                  ": the GameObject behind a reference no longer exists");
    EXPECT_EQ(counter.updates, 3);
    // The error was provoked on purpose, so the fixture is told not to expect a run without
    // errors.
    expectNoErrors = false;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingObjectBoundary,
    ::testing::Values(BoundaryCase{"Update", Careless::From::Update, "update"},
                      BoundaryCase{"Routine", Careless::From::Routine, "routine"},
                      BoundaryCase{"ClickHandler", Careless::From::Click, "interface handler"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
