/*
 * Tests how scene objects are parented, copied, looked up, updated and destroyed, by running a
 * real scene frame by frame. Small components serve as instruments: Probe appends its lifecycle
 * calls to the shared gLog, Linker holds references for a copy to redirect, and others act from
 * inside Update to change the scene in mid-frame. A typical test loads an empty scene, builds
 * objects, runs Frames and then reads the log, the counters and the references. Destruction takes
 * effect when the frame ends, so a test that needs to ask about a destroyed object takes a weak
 * reference before running the frame.
 */
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"
#include "engine/ui/Button.h"

namespace {

using Engine::Component;
using Engine::ComponentOf;
using Engine::GameObject;
using Engine::ObjectRef;
using Engine::Ref;
using Engine::RefMap;
using Engine::Scene;
using Engine::Vec3;
using EngineTest::RuntimeTest;

// Shared by the Probes of a test and filled in call order, so it also shows the order of calls
// between different objects.
std::vector<std::string> gLog;

// Writes its lifecycle calls to gLog as "tag:Call".
class Probe : public ComponentOf<Probe> {
  public:
    // The default tag lets a Probe be made without arguments, which InheritsUpdate and the
    // HasFrameCalls checks rely on.
    explicit Probe(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
    int updates = 0;
    void Awake() override { gLog.push_back(tag + ":Awake"); }
    void Start() override { gLog.push_back(tag + ":Start"); }
    // Counted and not logged, so that exact comparisons of gLog still hold after several frames.
    void Update() override { ++updates; }
    void OnDestroy() override { gLog.push_back(tag + ":OnDestroy"); }
};

// Holds references that a clone points at its own copies.
class Linker : public ComponentOf<Linker> {
  public:
    ObjectRef object;
    Ref<Probe> probe;
    // A reference is redirected only if it is handed to the map here, so a new reference field
    // needs its own Remap line. References to objects outside the copied tree come through
    // unchanged.
    void RemapRefs(const RefMap& map) override {
        map.Remap(object);
        map.Remap(probe);
    }
};

// A component whose Component base is not at the start of the object.
struct Payload {
    virtual ~Payload() = default;
    int value = 7;
};
// Payload is the first base, so converting between a Mixed pointer and its Component base shifts
// the address on the usual ABIs. With the bases swapped, the remap test would no longer exercise
// that shift.
class Mixed : public Payload, public ComponentOf<Mixed> {};
class MixedLinker : public ComponentOf<MixedLinker> {
  public:
    Ref<Mixed> mixed;
    void RemapRefs(const RefMap& map) override { map.Remap(mixed); }
};

// gLog is global and outlives a test, so it is emptied before each one; otherwise the exact log
// comparisons would see entries from earlier tests.
class GameObjectTest : public RuntimeTest {
  protected:
    void SetUp() override { gLog.clear(); }
};

// Joins the names without a separator, so with one-letter names the result reads as the order,
// such as "CABD".
std::string ChildNames(const GameObject& parent) {
    std::string names;
    for (const auto& c : parent.Children())
        names += c->name;
    return names;
}

TEST_F(GameObjectTest, ChildrenKeepCreationOrderAndTheirParent) {
    Scene& scene = LoadEmpty();
    GameObject& root = scene.CreateObject("root");
    GameObject& a = root.CreateChild("A");
    root.CreateChild("B");
    EXPECT_EQ(ChildNames(root), "AB");
    EXPECT_EQ(a.Parent(), &root);
    EXPECT_EQ(a.GetScene(), &scene);
    EXPECT_EQ(&root.Child(1), root.FindDescendant("B"));
    EXPECT_EQ(root.FindDescendant("nobody"), nullptr);
}

// One row of the sibling table: `move` acts on a root whose children are A, B, C and D, and
// `expected` is what ChildNames gives for that root afterwards.
struct SiblingMove {
    const char* name;
    std::function<void(GameObject& root)> move;
    const char* expected;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SiblingOrder : public GameObjectTest, public ::testing::WithParamInterface<SiblingMove> {};

TEST_P(SiblingOrder, MovesAChildWhereAsked) {
    Scene& scene = LoadEmpty();
    GameObject& root = scene.CreateObject("root");
    for (const char* n : {"A", "B", "C", "D"})
        root.CreateChild(n);
    GetParam().move(root);
    EXPECT_EQ(ChildNames(root), GetParam().expected);
    // The order is checked from both sides: the parent's list and the index each child reports
    // must agree. The loop uses ChildCount because IntoSibling leaves only three children.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        EXPECT_EQ(root.Child(i).SiblingIndex(), static_cast<int>(i));
    }
}

// Dereferences the result unchecked, so the name must exist somewhere below `root`.
GameObject& Named(GameObject& root, const char* n) {
    return *root.FindDescendant(n);
}

// An index counts places after the moved child has been taken out: A moved to 2 leaves BCD and
// goes in after C, giving BCAD. An index past the end means last, and SetParent without an index
// appends, even when the parent stays the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiblingOrder,
    ::testing::Values(
        SiblingMove{"FirstSibling", [](GameObject& r) { Named(r, "C").SetAsFirstSibling(); },
                    "CABD"},
        SiblingMove{"LastSibling", [](GameObject& r) { Named(r, "A").SetAsLastSibling(); }, "BCDA"},
        SiblingMove{"Index", [](GameObject& r) { Named(r, "D").SetSiblingIndex(1); }, "ADBC"},
        SiblingMove{"IndexPastEnd", [](GameObject& r) { Named(r, "B").SetSiblingIndex(99); },
                    "ACDB"},
        SiblingMove{"SameParentAtIndex", [](GameObject& r) { Named(r, "A").SetParent(&r, 2); },
                    "BCAD"},
        SiblingMove{"SameParentLast", [](GameObject& r) { Named(r, "B").SetParent(&r); }, "ACDB"},
        SiblingMove{"IntoSibling",
                    [](GameObject& r) { Named(r, "B").SetParent(&Named(r, "C"), 0); }, "ACD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameObjectTest, SetParentMovesBetweenRootsAndChildren) {
    Scene& scene = LoadEmpty();
    GameObject& first = scene.CreateObject("first");
    GameObject& second = scene.CreateObject("second");
    GameObject& child = first.CreateChild("child");
    child.SetParent(&second);
    EXPECT_EQ(child.Parent(), &second);
    EXPECT_EQ(first.ChildCount(), 0u);
    // A null parent turns the child into a root of the same scene, and index 0 puts it ahead of
    // "first" and "second".
    child.SetParent(nullptr, 0);
    ASSERT_EQ(scene.Roots().size(), 3u);
    EXPECT_EQ(scene.Roots()[0].get(), &child);
    EXPECT_EQ(child.GetScene(), &scene);
    EXPECT_EQ(child.SiblingIndex(), 0);
    // Puts "second" under "first", so that the opposite move below would close a loop.
    second.SetParent(&first);
    EXPECT_THROW(first.SetParent(&second), std::logic_error);  // would make a cycle
    EXPECT_THROW(first.SetParent(&first), std::logic_error);
    // The refused moves left the hierarchy as it was.
    EXPECT_EQ(second.Parent(), &first);
}

TEST_F(GameObjectTest, ChildTransformFollowsItsParent) {
    Scene& scene = LoadEmpty();
    GameObject& parent = scene.CreateObject("parent");
    parent.transform.localPosition = {10, 0, 0};
    parent.transform.localRotation = Engine::Quat::Yaw(90);
    parent.transform.localScale = {2, 2, 2};
    GameObject& child = parent.CreateChild("child");
    child.transform.localPosition = {0, 0, 1};
    // The parent's scale, rotation and position apply in that order: (0, 0, 1) is scaled to (0, 0,
    // 2), turned to (2, 0, 0) and moved to (12, 0, 0).
    const Vec3 world = child.transform.Position();
    EXPECT_NEAR(world.x, 12, 1e-4);  // forward of a 90-degree yaw is +x
    EXPECT_NEAR(world.z, 0, 1e-4);
    EXPECT_NEAR(child.transform.Rotation().YawDegrees(), 90, 1e-3);
    // Takes a world position, which must be carried back through the parent. The offset (0, 4, -6)
    // turned back by 90 degrees and halved gives a local position of (3, 2, 0).
    child.transform.SetPosition({10, 4, -6});
    EXPECT_NEAR(child.transform.Position().y, 4, 1e-4);
    EXPECT_NEAR(child.transform.Position().z, -6, 1e-4);
    const Vec3 back =
        parent.transform.InverseTransformPoint(parent.transform.TransformPoint({1, 2, 3}));
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 2, 1e-4);
    EXPECT_NEAR(back.z, 3, 1e-4);
}

TEST_F(GameObjectTest, InstantiateCopiesTheTreeAndPointsInnerRefsAtTheCopy) {
    Scene& scene = LoadEmpty();
    GameObject& outside = scene.CreateObject("outside");
    // A detached tree belongs to no scene. The caller owns it through `templ`, and its components
    // are not awoken.
    auto templ = GameObject::CreateDetached("Window");
    templ->layer = Engine::Layer::UI;
    templ->transform.localPosition = {1, 2, 3};
    GameObject& body = templ->CreateChild("Body");
    // Body is switched off to show that the flag is copied, and that the Probe on the copy still
    // hears Awake although its object is inactive.
    body.SetActive(false);
    Probe& probe = body.AddComponent<Probe>("copy");
    auto& linker = templ->AddComponent<Linker>();
    linker.object = body.GetRef();
    linker.probe = Engine::RefTo(&probe);
    // This second Linker points outside the template, which is the case where remapping must leave
    // a reference alone.
    auto& outer = templ->AddComponent<Linker>();
    outer.object = outside.GetRef();
    GameObject& gone = templ->CreateChild("Gone");
    Engine::Destroy(&gone);     // marked in the template: not copied
    EXPECT_TRUE(gLog.empty());  // a template is never awoken

    GameObject& copy = Engine::Instantiate(*templ, scene);
    EXPECT_EQ(copy.name, "Window");
    EXPECT_EQ(copy.layer, Engine::Layer::UI);
    EXPECT_EQ(copy.transform.localPosition, Vec3(1, 2, 3));
    EXPECT_EQ(ChildNames(copy), "Body");
    GameObject& copiedBody = copy.Child(0);
    EXPECT_FALSE(copiedBody.ActiveSelf());
    EXPECT_NE(&copiedBody, &body);
    const auto* copiedLinker = copy.GetComponent<Linker>();
    EXPECT_EQ(copiedLinker->object.Get(), &copiedBody);
    EXPECT_EQ(copiedLinker->probe.Get(), copiedBody.GetComponent<Probe>());
    // Both Linkers sit on the top object, so the search covers the object it is called on as well
    // as its children, and returns them in the order they were added.
    std::vector<Linker*> linkers;
    copy.GetComponentsInChildren(linkers);
    ASSERT_EQ(linkers.size(), 2u);
    EXPECT_EQ(linkers[1]->object.Get(), &outside);  // outside the template: unchanged
    // One Awake only: the copied Probe was awoken, while the template's Probe stayed silent during
    // the copying.
    EXPECT_EQ(gLog, std::vector<std::string>{"copy:Awake"});
    EXPECT_EQ(scene.Roots().back().get(), &copy);
    // A null parent is an error here, unlike in SetParent, where it means a scene root.
    GameObject* noParent = nullptr;
    EXPECT_THROW(Engine::Instantiate(*templ, noParent), std::invalid_argument);
}

TEST_F(GameObjectTest, InstantiateRemapsRefsToComponentsWithSeveralBases) {
    Scene& scene = LoadEmpty();
    auto templ = GameObject::CreateDetached("T");
    Mixed& mixed = templ->AddComponent<Mixed>();
    templ->AddComponent<MixedLinker>().mixed = Engine::RefTo(&mixed);
    // This overload takes a parent object and not a scene, so the copy lands under "parent".
    GameObject& copy = Engine::Instantiate(*templ, &scene.CreateObject("parent"));
    // The remapped pointer must have the right address for a Mixed, not for its Component base.
    // Reading `value` through it afterwards confirms that the Payload part is where the pointer
    // says.
    Mixed* target = copy.GetComponent<MixedLinker>()->mixed.Get();
    ASSERT_EQ(target, copy.GetComponent<Mixed>());
    EXPECT_EQ(target->value, 7);
}

TEST_F(GameObjectTest, ClickHandlersStayWithTheOriginalButton) {
    Scene& scene = LoadEmpty();
    GameObject& original = scene.CreateObject("button");
    auto& button = original.AddComponent<Engine::Button>();
    button.interactable = false;
    int clicks = 0;
    // The handler captures a local counter by reference, so a copied handler would show up as a
    // count on the original's variable.
    button.AddClickHandler([&clicks] { ++clicks; });
    GameObject& copy = Engine::Instantiate(original, scene);
    auto* cloned = copy.GetComponent<Engine::Button>();
    EXPECT_EQ(cloned->HandlerCount(), 0u);
    // Plain settings such as `interactable` are copied; the handlers are the part that stays
    // behind.
    EXPECT_FALSE(cloned->interactable);
    cloned->Click();
    EXPECT_EQ(clicks, 0);
    // Click runs the handlers even though `interactable` is false on this button, so the count
    // reaches 1.
    button.Click();
    EXPECT_EQ(clicks, 1);
}

// Destroys an object when it updates, as a button handler closing its window does.
class Destroyer : public ComponentOf<Destroyer> {
  public:
    ObjectRef victim;
    bool sawVictimAlive = false;
    // Does nothing once the victim is gone, because the weak reference then gives null. While the
    // frame lasts, the reference still resolves and the object is only marked, which is what
    // sawVictimAlive records.
    void Update() override {
        if (GameObject* v = victim.Get()) {
            Engine::Destroy(v);
            sawVictimAlive = victim.Get() != nullptr && v->IsDestroyed();
        }
    }
};

TEST_F(GameObjectTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Scene& scene = LoadEmpty();
    GameObject& window = scene.CreateObject("window");
    window.AddComponent<Probe>("window");
    window.CreateChild("label").AddComponent<Probe>("label");
    GameObject& self = scene.CreateObject("self");
    self.AddComponent<Probe>("self");
    auto& destroyer = scene.CreateObject("destroyer").AddComponent<Destroyer>();
    destroyer.victim = window.GetRef();
    scene.CreateObject("closer").AddComponent<Destroyer>().victim = self.GetRef();  // itself too
    // Weak references are taken now because `window` and its child are gone after the frame, and
    // the plain C++ references to them must not be used then.
    ObjectRef windowRef = window.GetRef();
    ObjectRef labelRef = window.Child(0).GetRef();
    gLog.clear();

    Frames(1);
    EXPECT_TRUE(destroyer.sawVictimAlive);  // still there during the frame
    EXPECT_FALSE(windowRef);
    EXPECT_FALSE(labelRef);
    EXPECT_EQ(scene.Find("window"), nullptr);
    EXPECT_EQ(scene.Find("self"), nullptr);
    // Each component hears OnDestroy once, children first.
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "label:OnDestroy"), 1);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "window:OnDestroy"), 1);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "self:OnDestroy"), 1);
    // An earlier position in the log means an earlier call. The counts above check that both
    // entries are present, since a missing one would give end().
    EXPECT_LT(std::find(gLog.begin(), gLog.end(), "label:OnDestroy"),
              std::find(gLog.begin(), gLog.end(), "window:OnDestroy"));
    // Of the four roots, "window" and "self" are gone, leaving the two objects that carry a
    // Destroyer.
    EXPECT_EQ(scene.Roots().size(), 2u);
}

TEST_F(GameObjectTest, DestroyedObjectIsHiddenFromFindAtOnce) {
    Scene& scene = LoadEmpty();
    GameObject& a = scene.CreateObject("thing");
    GameObject& b = scene.CreateObject("thing");
    Engine::Destroy(&a);
    EXPECT_TRUE(a.IsDestroyed());
    EXPECT_TRUE(a.GetRef());  // the weak reference holds until the frame ends
    EXPECT_EQ(scene.Find("thing"), &b);
    EXPECT_EQ(scene.FindAll("thing"), std::vector<GameObject*>{&b});
    Engine::Destroy(&a);  // twice is harmless
    Engine::Destroy(nullptr);
    // The marked object goes away in this frame, so `a` must not be used after it.
    Frames(1);
    EXPECT_EQ(scene.FindAll("thing"), std::vector<GameObject*>{&b});
}

TEST_F(GameObjectTest, FindSkipsInactiveObjectsAndTheirChildren) {
    Scene& scene = LoadEmpty();
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.CreateChild("target");
    hidden.SetActive(false);
    GameObject& shown = scene.CreateObject("shown");
    GameObject& target = shown.CreateChild("target");
    GameObject& deeper = target.CreateChild("target");
    // The child of "hidden" was created first and has the same name, so this result shows that the
    // whole inactive branch is passed over.
    EXPECT_EQ(scene.Find("target"), &target);
    // Matches come parent first, then the deeper one.
    EXPECT_EQ(scene.FindAll("target"), (std::vector<GameObject*>{&target, &deeper}));
    EXPECT_EQ(scene.Find("hidden"), nullptr);
    // ActiveInHierarchy takes the ancestors into account, while ActiveSelf is the object's own
    // flag, which switching off the parent leaves alone.
    EXPECT_FALSE(hidden.Child(0).ActiveInHierarchy());
    EXPECT_TRUE(hidden.Child(0).ActiveSelf());
    EXPECT_EQ(hidden.FindDescendant("target"), &hidden.Child(0));  // includes inactive
}

TEST_F(GameObjectTest, StartRunsBeforeTheFirstUpdateOfEnabledComponents) {
    Scene& scene = LoadEmpty();
    GameObject& o = scene.CreateObject("o");
    Probe& probe = o.AddComponent<Probe>("p");
    Probe& off = o.AddComponent<Probe>("off");
    // Awake has already run as part of AddComponent, so disabling the component now only holds
    // back Start and Update.
    off.enabled = false;
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake", "off:Awake"}));
    Frames(3);
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake", "off:Awake", "p:Start"}));
    // Start does not use up a frame: three frames give three updates, the first in the same frame
    // as Start.
    EXPECT_EQ(probe.updates, 3);
    EXPECT_EQ(off.updates, 0);
    o.SetActive(false);
    Frames(2);
    EXPECT_EQ(probe.updates, 3);
}

// Adds a child with a Probe in its first Update.
class Spawner : public ComponentOf<Spawner> {
  public:
    Probe* spawned = nullptr;
    // The null check limits this to one spawn, so the second frame of the test adds no further
    // child.
    void Update() override {
        if (spawned == nullptr)
            spawned = &gameObject().CreateChild("spawn").AddComponent<Probe>("s");
    }
};

TEST_F(GameObjectTest, ObjectMadeDuringAFrameStartsOnTheNext) {
    Scene& scene = LoadEmpty();
    auto& spawner = scene.CreateObject("spawner").AddComponent<Spawner>();
    Frames(1);
    ASSERT_NE(spawner.spawned, nullptr);
    // Awake ran at once inside AddComponent, but Start and Update did not follow in the frame that
    // made the object.
    EXPECT_EQ(gLog, std::vector<std::string>{"s:Awake"});
    EXPECT_EQ(spawner.spawned->updates, 0);
    Frames(1);
    EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST_F(GameObjectTest, DetachedChildMovedIntoTheSceneIsAwoken) {
    Scene& scene = LoadEmpty();
    auto templ = GameObject::CreateDetached("T");
    GameObject& part = templ->CreateChild("part");
    part.AddComponent<Probe>("part");
    EXPECT_TRUE(gLog.empty());
    // Ownership passes from the template to "holder", and entering a scene triggers the Awake that
    // was held back while the part was detached.
    part.SetParent(&scene.CreateObject("holder"));
    EXPECT_EQ(gLog, std::vector<std::string>{"part:Awake"});
    EXPECT_EQ(templ->ChildCount(), 0u);
}

// GetComponent keeps its answers per object: they must stay what a fresh search would give.
class Heard : public ComponentOf<Heard> {};
// Names Heard as its base, so a lookup for Heard must accept a LoudHeard too.
class LoudHeard : public ComponentOf<LoudHeard, Heard> {};

TEST_F(GameObjectTest, ComponentLookupsFollowAddedComponentsBaseClassesAndCopies) {
    Scene& scene = LoadEmpty();
    GameObject& object = scene.CreateObject("o");
    // This lookup comes before the component exists on purpose, so that there is a remembered miss
    // for the next step to overturn.
    EXPECT_EQ(object.GetComponent<Heard>(), nullptr);
    auto& loud = object.AddComponent<LoudHeard>();
    EXPECT_EQ(object.GetComponent<Heard>(), &loud);  // the earlier miss is forgotten
    EXPECT_EQ(object.GetComponent<const LoudHeard>(), &loud);
    object.AddComponent<Heard>();
    EXPECT_EQ(object.GetComponent<Heard>(), &loud);  // still the first one that is a Heard
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);

    // The copy must give its own answers: remembered lookups carried over from the original would
    // return `loud`, which belongs to another object.
    GameObject& copy = Engine::Instantiate(object, scene);
    ASSERT_NE(copy.GetComponent<Heard>(), nullptr);
    EXPECT_NE(copy.GetComponent<Heard>(), &loud);
    EXPECT_EQ(&copy.GetComponent<Heard>()->gameObject(), &copy);
}

// What the frame loop calls, and on whom: a component that only holds data has nothing to call,
// one that inherits an Update is called through its base, and an object switched off, moved
// under an inactive parent or destroyed by an earlier object's Update is passed over that frame.
class DataOnly : public ComponentOf<DataOnly> {};
// Declares no Update of its own, so the frame loop has to notice the one inherited from Probe.
class InheritsUpdate : public ComponentOf<InheritsUpdate, Probe> {};

class Counter : public ComponentOf<Counter> {
  public:
    // Points at a counter owned by the test, because the component itself is gone when the
    // "destroyed" case reads the result. It must be set before the first frame, since Update
    // dereferences it unchecked.
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

class Switcher : public ComponentOf<Switcher> {
  public:
    std::function<void()> act;
    // Runs the action once and then clears it, so later frames do nothing. Clearing comes after
    // the call, so the function is not destroyed while it runs.
    void Update() override {
        if (act)
            act();
        act = nullptr;
    }
};

TEST_F(GameObjectTest, TheFrameLoopCallsWhatHasACallAndPassesOverWhatStoppedRunning) {
    EXPECT_FALSE(DataOnly().HasFrameCalls());
    EXPECT_TRUE(Probe().HasFrameCalls());
    EXPECT_TRUE(InheritsUpdate().HasFrameCalls());

    Scene& scene = LoadEmpty();
    GameObject& plain = scene.CreateObject("plain");
    plain.AddComponent<DataOnly>();
    auto& underPlain = plain.CreateChild("child").AddComponent<Probe>("child");
    auto& inherited = scene.CreateObject("inherited").AddComponent<InheritsUpdate>();
    Frames(1);
    EXPECT_EQ(underPlain.updates, 1);  // a child of a data-only object still runs
    EXPECT_EQ(inherited.updates, 1);

    // `what` is printed when a check fails, since the cases share one test and would otherwise
    // look alike.
    struct Case {
        const char* what;
        std::function<void(GameObject& victim, GameObject& hideout)> act;
    } cases[] = {
        {"switched off", [](GameObject& v, GameObject&) { v.SetActive(false); }},
        {"moved under an inactive parent", [](GameObject& v, GameObject& h) { v.SetParent(&h); }},
        {"destroyed", [](GameObject& v, GameObject&) { Engine::Destroy(&v); }},
    };
    for (const Case& c : cases) {
        Scene& fresh = LoadEmpty();
        GameObject& hideout = fresh.CreateObject("hideout");
        hideout.SetActive(false);
        // Created before the victim so that its Update runs first in the frame. In the other order
        // the victim would already have been counted before it was switched off, moved or
        // destroyed.
        auto& switcher = fresh.CreateObject("switcher").AddComponent<Switcher>();
        GameObject& victim = fresh.CreateObject("victim");
        int updates = 0;
        victim.AddComponent<Counter>().updates = &updates;
        // A normal frame first, to show that the victim does run when nothing stops it.
        Frames(1);
        ASSERT_EQ(updates, 1) << c.what;
        switcher.act = [&] { c.act(victim, hideout); };
        Frames(1);
        // Still 1: had the loop worked from a list fixed at the start of the frame without
        // checking again, the victim would have reached 2.
        EXPECT_EQ(updates, 1) << c.what;
    }
}

}  // namespace
