/*
 * Checks how the interface is laid out on screens of several sizes and how it answers the pointer.
 * A test builds a canvas with the helpers below, sets the screen size or the interface scale if it
 * needs to, and runs a frame, after which the rectangles can be read in screen pixels. Pointer
 * input is queued on rt.input and takes effect in the next frame, so a test runs one before it
 * looks at clicks, slider values or button states. The expected rectangles are worked out from
 * canvas units times the scale.
 */
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <tuple>

#include "EngineTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::Button;
using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Scene;
using Engine::Vec2;
using EngineTest::RuntimeTest;

// The UI layer and the canvas both mark what is under this object as interface; an object with
// neither is passed over by the hit test further down.
GameObject& MakeCanvas(Scene& scene, int sortOrder = 0) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.layer = Engine::Layer::UI;
    canvas.AddComponent<Engine::Canvas>().sortOrder = sortOrder;
    canvas.AddComponent<RectTransform>();
    return canvas;
}

// A panel of `size` canvas units centred at `center` (canvas units of the 1920x1080 reference).
GameObject& Panel(GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    GameObject& o = parent.CreateChild(name);
    // The anchor {0, 0} makes `center` count from the parent's top left corner, not from the
    // screen's. A child at (100, 100) in a panel that starts at (300, 300) is therefore centred at
    // (400, 400).
    o.AddComponent<RectTransform>().Place({0, 0}, center, size);
    o.AddComponent<Engine::Image>();
    return o;
}

// The handler keeps a reference to `clicks`, so the counter has to live for as long as the button
// can be clicked.
Button& MakeButton(GameObject& parent, const std::string& name, Vec2 center, int& clicks) {
    Button& b = Panel(parent, name, center, {200, 100}).AddComponent<Button>();
    b.AddClickHandler([&clicks] { ++clicks; });
    return b;
}

// The tolerance is a hundredth of a pixel, because scales such as 2/3 have no exact float value.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.w, expected.w, 1e-2f);
    EXPECT_NEAR(actual.h, expected.h, 1e-2f);
}

// ---- anchored rectangles at several screen sizes

struct ScreenSize {
    int w, h;
    float scale;  // the 1920x1080 reference fitted inside
};

struct Placement {
    const char* name;
    // `place` sets the rectangle up in canvas units, while `expected` gives the result in pixels
    // from the screen's width, height and scale.
    std::function<void(RectTransform&)> place;
    std::function<Rect(float w, float h, float s)> expected;
};

class RectPlacement : public RuntimeTest,
                      public ::testing::WithParamInterface<std::tuple<ScreenSize, Placement>> {};

TEST_P(RectPlacement, FollowsAnchorsAndScale) {
    const ScreenSize& screen = std::get<0>(GetParam());
    const Placement& placement = std::get<1>(GetParam());
    // The size has to be set before the frame that lays the canvas out, or the rectangles would be
    // computed for another screen.
    rt.screen = {screen.w, screen.h};
    GameObject& canvas = MakeCanvas(LoadEmpty());
    auto& rt0 = canvas.CreateChild("w").AddComponent<RectTransform>();
    placement.place(rt0);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas.GetComponent<Engine::Canvas>()->ScaleFactor(screen.w, screen.h),
                    screen.scale);
    ExpectRect(rt0.rect, placement.expected(static_cast<float>(screen.w),
                                            static_cast<float>(screen.h), screen.scale));
}

// Five screens times five placements give 25 tests. The smaller of the two ratios decides the
// scale: 1080x1920 gives 1080 / 1920 = 0.5625, and 2560x1080 gives 1080 / 1080 = 1 although the
// width would allow more.
INSTANTIATE_TEST_SUITE_P(
    Screens, RectPlacement,
    ::testing::Combine(
        ::testing::Values(ScreenSize{1920, 1080, 1}, ScreenSize{1280, 720, 2.0f / 3},
                          ScreenSize{3840, 2160, 2}, ScreenSize{1080, 1920, 0.5625f},
                          ScreenSize{2560, 1080, 1}),
        ::testing::Values(Placement{"Centred",
                                    [](RectTransform& r) {
                                        r.Place({0.5f, 0.5f}, {50, -20}, {200, 100});
                                    },
                                    [](float w, float h, float s) {
                                        // The offset and half the size are both scaled, and the
                                        // size is taken off because the pivot is the centre. At
                                        // 1280x720 the left edge is 640 + 33.3 - 66.7 = 606.7.
                                        return Rect{w / 2 + 50 * s - 100 * s,
                                                    h / 2 - 20 * s - 50 * s, 200 * s, 100 * s};
                                    }},
                          Placement{"TopLeft",
                                    [](RectTransform& r) {
                                        r.Place({0, 0}, {20, 30}, {300, 80}, {0, 0});
                                    },
                                    [](float, float, float s) {
                                        return Rect{20 * s, 30 * s, 300 * s, 80 * s};
                                    }},
                          Placement{"BottomRight",
                                    [](RectTransform& r) {
                                        r.Place({1, 1}, {-10, -10}, {100, 50}, {1, 1});
                                    },
                                    [](float w, float h, float s) {
                                        // The pivot is the bottom right corner, 10 units in from
                                        // the screen's own, so the left edge lies 10 + 100 = 110
                                        // units from the right and the top 10 + 50 = 60 from the
                                        // bottom.
                                        return Rect{w - 110 * s, h - 60 * s, 100 * s, 50 * s};
                                    }},
                          Placement{"StretchWithMargins",
                                    [](RectTransform& r) { r.Stretch(10, 20, 30, 40); },
                                    [](float w, float h, float s) {
                                        // The margins go left, top, right, bottom: the width loses
                                        // 10 + 30 = 40 units and the height 20 + 40 = 60.
                                        return Rect{10 * s, 20 * s, w - 40 * s, h - 60 * s};
                                    }},
                          Placement{"TopBand",
                                    [](RectTransform& r) {
                                        r.anchorMin = {0, 0};
                                        r.anchorMax = {1, 0};
                                        // With the pivot on the top edge the band hangs down from
                                        // the top of the screen; a pivot in the middle would put
                                        // half of it above.
                                        r.pivot = {0.5f, 0};
                                        // Across, the anchors span the parent, so the 0 is added
                                        // to its width; down, they coincide, so 120 is the whole
                                        // height.
                                        r.sizeDelta = {0, 120};
                                    },
                                    [](float w, float, float s) {
                                        return Rect{0, 0, w, 120 * s};
                                    }})),
    [](const auto& info) {
        const ScreenSize& screen = std::get<0>(info.param);
        // GoogleTest needs a different name for each instance, so the placement's name is joined
        // with the screen size.
        return std::string(std::get<1>(info.param).name) + "_" + std::to_string(screen.w) + "x" +
               std::to_string(screen.h);
    });

TEST_F(RuntimeTest, ChildRectIsPlacedInsideItsParents) {
    rt.screen = {1280, 720};
    GameObject& canvas = MakeCanvas(LoadEmpty());
    GameObject& window = Panel(canvas, "window", {960, 540}, {600, 400});
    auto& inner = window.CreateChild("inner").AddComponent<RectTransform>();
    inner.Stretch(30, 30, 30, 30);
    Frames(1);
    const float s = 2.0f / 3;
    ExpectRect(window.GetComponent<RectTransform>()->rect, {660 * s, 340 * s, 600 * s, 400 * s});
    // The 30 unit margins are taken from the window and not from the screen: 660 + 30 = 690 and
    // 600 - 60 = 540, before scaling.
    ExpectRect(inner.rect, {690 * s, 370 * s, 540 * s, 340 * s});
}

// ---- layout groups

class LayoutTest : public RuntimeTest {
  protected:
    // Loads the scene and sets `group`, so it has to be called before Item. The group sits at the
    // screen's top left corner, which lets the expected positions start directly at the padding.
    // Settings changed on the returned group count if they are made before the frame.
    Engine::LayoutGroup& Group(Engine::LayoutKind kind, Vec2 size) {
        GameObject& canvas = MakeCanvas(LoadEmpty());
        group = &canvas.CreateChild("group");
        group->AddComponent<RectTransform>().Place({0, 0}, {0, 0}, size, {0, 0});
        auto& g = group->AddComponent<Engine::LayoutGroup>();
        g.kind = kind;
        g.spacing = 10;
        g.paddingLeft = 20;
        g.paddingTop = 5;
        return g;
    }
    // Gives the item a size but no position, since that is for the group to decide.
    RectTransform& Item(Vec2 size) {
        auto& r = group->CreateChild("item").AddComponent<RectTransform>();
        r.sizeDelta = size;
        return r;
    }
    GameObject* group = nullptr;
};

TEST_F(LayoutTest, RowPlacesChildrenLeftToRightAndStretchesThemAcross) {
    Group(Engine::LayoutKind::Row, {1000, 200});
    RectTransform& a = Item({100, 40});
    RectTransform& hidden = Item({500, 40});
    hidden.gameObject().SetActive(false);
    RectTransform& b = Item({200, 40});
    Frames(1);
    ExpectRect(a.rect, {20, 5, 100, 195});
    // The inactive child takes neither width nor spacing, so b starts at 20 + 100 + 10 = 130.
    // Across the row, the height of 40 asked for gives way to what the padding leaves, 200 - 5 =
    // 195.
    ExpectRect(b.rect, {130, 5, 200, 195});
    EXPECT_TRUE(a.drivenByLayout);
}

TEST_F(LayoutTest, CentredColumnOfFixedWidthChildren) {
    auto& g = Group(Engine::LayoutKind::Column, {400, 500});
    g.paddingLeft = 0;
    g.paddingTop = 0;
    // Without this the children would be stretched to the column's width, as the row above
    // stretches its own across.
    g.expandAcross = false;
    g.centerAlong = true;
    RectTransform& a = Item({100, 100});
    RectTransform& b = Item({200, 180});
    Frames(1);
    // 290 tall in 500: starts at 105; each centred across the 400 width
    ExpectRect(a.rect, {150, 105, 100, 100});
    // The second child follows the first and the gap: 105 + 100 + 10 = 215.
    ExpectRect(b.rect, {100, 215, 200, 180});
}

TEST_F(LayoutTest, GridFillsRowsOfWholeCellsAtTheScreensScale) {
    rt.screen = {1280, 720};
    auto& g = Group(Engine::LayoutKind::Grid, {470, 400});
    // The cell size replaces the items' own, which is why they can be created as 1x1.
    g.cellSize = {100, 80};
    std::vector<RectTransform*> items;
    for (int i = 0; i < 6; ++i)
        items.push_back(&Item({1, 1}));
    Frames(1);
    // inner width 450: four cells of 100 with 10 between fit
    const float s = 2.0f / 3;
    ExpectRect(items[0]->rect, {20 * s, 5 * s, 100 * s, 80 * s});
    ExpectRect(items[3]->rect, {(20 + 3 * 110) * s, 5 * s, 100 * s, 80 * s});
    // A fifth cell would need 540 units, so the fifth item opens a second row at 5 + 80 + 10 = 95.
    ExpectRect(items[4]->rect, {20 * s, (5 + 90) * s, 100 * s, 80 * s});
}

// ---- hit testing and clicks

TEST_F(RuntimeTest, HitTestFindsTheTopmostTargetUnderThePoint) {
    Scene& scene = LoadEmpty();
    GameObject& top = MakeCanvas(scene, 1);  // made first, drawn above
    GameObject& base = MakeCanvas(scene, 0);
    GameObject& back = Panel(base, "back", {500, 500}, {400, 400});
    // Shares the point (550, 500) with back, which covers 300 to 700 both ways. The later sibling
    // is on top.
    GameObject& front = Panel(base, "front", {550, 500}, {100, 100});
    GameObject& child = Panel(back, "child", {100, 100}, {40, 40});  // at (400, 400), over back
    GameObject& overlay = Panel(top, "overlay", {800, 800}, {200, 200});
    Panel(base, "underOverlay", {800, 800}, {200, 200});
    GameObject& ghost = Panel(base, "ghost", {300, 500}, {100, 100});
    ghost.GetComponent<Engine::Image>()->raycastTarget = false;
    GameObject& hidden = Panel(base, "hidden", {650, 650}, {50, 50});
    hidden.SetActive(false);
    GameObject& world = scene.CreateObject("world");  // not on the UI layer, not under a canvas
    world.AddComponent<RectTransform>().Stretch();
    world.AddComponent<Engine::Image>();
    Frames(1);
    auto& ui = rt.ui;
    EXPECT_EQ(ui.HitTest(scene, {550, 500}), &front);
    EXPECT_EQ(ui.HitTest(scene, {400, 400}), &child);
    EXPECT_EQ(ui.HitTest(scene, {450, 600}), &back);
    EXPECT_EQ(ui.HitTest(scene, {800, 800}), &overlay);
    // The point is also exactly on back's left edge, so that edge counts as inside.
    EXPECT_EQ(ui.HitTest(scene, {300, 500}), &back);  // through the ghost
    EXPECT_EQ(ui.HitTest(scene, {650, 650}), &back);  // through the hidden one
    // Only the stretched world object could be here, and it is no interface.
    EXPECT_EQ(ui.HitTest(scene, {1500, 200}), nullptr);
    EXPECT_FALSE(ui.IsOverUI(scene, {1500, 200}));
    EXPECT_TRUE(ui.IsOverUI(scene, {400, 400}));
}

// Points on the two buttons of ClickTest, on A's label, and on nothing.
constexpr Vec2 kA{400, 300}, kAEdge{495, 345}, kB{800, 300}, kEmpty{1500, 900};

// Two buttons, A at (400, 300) and B at (800, 300), 200x100 each, with a label that takes
// presses inside A (20 units in from A's edges).
class ClickTest : public RuntimeTest {
  protected:
    void SetUp() override {
        canvas = &MakeCanvas(LoadEmpty());
        a = &MakeButton(*canvas, "A", kA, clicksA);
        b = &MakeButton(*canvas, "B", kB, clicksB);
        GameObject& label = a->gameObject().CreateChild("text");
        // The label covers 320 to 480 across and 270 to 330 down. kA is therefore on the label,
        // while kAEdge misses it and lands on the button's own image.
        label.AddComponent<RectTransform>().Stretch(20, 20, 20, 20);
        auto& l = label.AddComponent<Engine::Label>();
        l.text = "Go";
        // Makes the label the topmost target at kA, so that a press there must find its button
        // through the parent.
        l.raycastTarget = true;
        Frames(1);
    }
    GameObject* canvas = nullptr;
    Button* a = nullptr;
    Button* b = nullptr;
    int clicksA = 0, clicksB = 0;
};

// Declared ahead because ClickCase takes a Clicks& in its action, while Clicks needs ClickCase as
// its parameter type.
class Clicks;
struct ClickCase {
    const char* name;
    std::function<void(Clicks&)> act;
    int clicksA, clicksB;
};

// The actions of the cases are lambdas outside the class, so the buttons, which are protected in
// ClickTest, are reached through the public methods here.
class Clicks : public ClickTest, public ::testing::WithParamInterface<ClickCase> {
  public:
    // Press, then release (in the same gap between frames, or a frame later).
    void Tap(Vec2 press, Vec2 release, bool sameGap = false) {
        rt.input.PressPointer(press);
        if (!sameGap)
            Frames(1);
        rt.input.ReleasePointer(release);
        Frames(1);
    }
    Engine::Input& In() { return rt.input; }
    Button& A() { return *a; }
    void Frame() { Frames(1); }
};

TEST_P(Clicks, PressAndReleaseOnTheSameInteractableButtonIsOneClick) {
    GetParam().act(*this);
    EXPECT_EQ(clicksA, GetParam().clicksA);
    EXPECT_EQ(clicksB, GetParam().clicksB);
}

// A click needs both ends on the same button, even when they arrive within a single frame: the
// OneGap cases check that neither half is lost and that the two points are still told apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clicks,
    ::testing::Values(
        ClickCase{"SameButton", [](Clicks& t) { t.Tap(kA, kA); }, 1, 0},
        ClickCase{"SameButtonOneGap", [](Clicks& t) { t.Tap(kA, kAEdge, true); }, 1, 0},
        ClickCase{"PressOnLabelReleaseOnImage", [](Clicks& t) { t.Tap(kA, kAEdge); }, 1, 0},
        ClickCase{"PressAReleaseB", [](Clicks& t) { t.Tap(kA, kB); }, 0, 0},
        ClickCase{"PressAReleaseBOneGap", [](Clicks& t) { t.Tap(kA, kB, true); }, 0, 0},
        ClickCase{"PressEmptyReleaseA", [](Clicks& t) { t.Tap(kEmpty, kA); }, 0, 0},
        ClickCase{"NotInteractable",
                  [](Clicks& t) {
                      t.A().interactable = false;
                      t.Tap(kA, kA);
                  },
                  0, 0},
        ClickCase{"DisabledWhileHeld",
                  [](Clicks& t) {
                      t.In().PressPointer(kA);
                      t.Frame();
                      // The button was fine when pressed, so the 0 expected here shows that the
                      // release checks `interactable` again.
                      t.A().interactable = false;
                      t.In().ReleasePointer(kA);
                      t.Frame();
                  },
                  0, 0},
        ClickCase{"WanderOffAndBack",
                  [](Clicks& t) {
                      t.In().PressPointer(kA);
                      t.Frame();
                      t.In().MovePointer(kB);
                      t.Frame();
                      EXPECT_FALSE(t.A().hovered);
                      // A held button stays pressed while the pointer is elsewhere and only loses
                      // its hover. What counts is where the release happens, so coming back still
                      // makes a click.
                      EXPECT_TRUE(t.A().pressed);
                      t.In().ReleasePointer(kA);
                      t.Frame();
                      EXPECT_FALSE(t.A().pressed);
                  },
                  1, 0},
        ClickCase{"TwoTapsTwoButtons",
                  [](Clicks& t) {
                      t.Tap(kA, kA, true);
                      t.Tap(kB, kB, true);
                  },
                  1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickTest, FullScreenBlockerTakesThePressUntilItGoes) {
    Scene& scene = ActiveScene();
    GameObject& blocker = canvas->CreateChild("blocker");
    blocker.AddComponent<RectTransform>().Stretch();
    // A fully transparent image still takes the pointer, because `raycastTarget` decides that and
    // not the colour.
    blocker.AddComponent<Engine::Image>().color = Engine::Color::Clear();
    Frames(1);
    // The blocker is the topmost target here and has no button on itself or above it, so A
    // underneath is not looked for.
    EXPECT_EQ(rt.ui.ButtonAt(scene, kA), nullptr);
    rt.input.PressPointer(kA);
    rt.input.ReleasePointer(kA);
    Frames(1);
    EXPECT_EQ(clicksA, 0);
    blocker.GetComponent<Engine::Image>()->raycastTarget = false;
    rt.input.PressPointer(kA);
    rt.input.ReleasePointer(kA);
    Frames(1);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ClickTest, HandlerMayCloseItsOwnWindow) {
    GameObject& window = Panel(*canvas, "window", {960, 540}, {600, 400});
    int closes = 0;
    // At (300, 200) in a window that starts at (660, 340) the button is centred at (960, 540),
    // where the presses below go.
    Button& close = MakeButton(window, "close", {300, 200}, closes);
    close.AddClickHandler([&window] { Engine::Destroy(&window); });
    close.AddClickHandler([&closes] { ++closes; });  // later handlers still run
    // Taken while the window exists; once it is destroyed, the reference tests as false, whereas
    // `window` itself must no longer be used.
    Engine::ObjectRef ref = window.GetRef();
    Frames(1);
    rt.input.PressPointer({960, 540});
    rt.input.ReleasePointer({960, 540});
    Frames(1);
    // The handler added by MakeButton counts one and the last handler another, with the
    // destruction between them. The second press finds no button, so the count stays at 2.
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(ref);
    rt.input.PressPointer({960, 540});
    rt.input.ReleasePointer({960, 540});
    Frames(1);
    EXPECT_EQ(closes, 2);
}

TEST_F(RuntimeTest, SliderFollowsTheHeldPointer) {
    GameObject& canvas = MakeCanvas(LoadEmpty());
    GameObject& bar = canvas.CreateChild("volume");
    bar.AddComponent<RectTransform>().Place({0, 0}, {100, 100}, {400, 40}, {0, 0});
    auto& slider = bar.AddComponent<Engine::ProgressBar>();
    slider.interactive = true;
    Frames(1);
    rt.input.PressPointer({200, 120});
    Frames(1);
    // The bar runs from 100 to 500 across, so a press at 200 gives (200 - 100) / 400 = 0.25.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    rt.input.MovePointer({700, 400});  // beyond the end, off the bar: clamps
    Frames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    // The release point still moves the slider: (400 - 100) / 400 = 0.75. The move after it would
    // give 0 if the bar were still following.
    rt.input.ReleasePointer({400, 120});
    Frames(1);
    rt.input.MovePointer({100, 120});
    Frames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);  // stopped following with the release
}

}  // namespace

// ---- the player's interface scale

namespace {

struct ScaleCase {
    const char* name;
    int w, h;
    float interfaceScale;
    Vec2 size;   // a fixed element centred on the screen
    bool grows;  // a window or a menu, not the heads-up display
    float margin;
    float expectedScale;  // what it is laid out at
};

class InterfaceScale : public RuntimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(InterfaceScale, GrowsWindowsWithinTheScreenAndShrinksEverything) {
    const ScaleCase& c = GetParam();
    rt.screen = {c.w, c.h};
    rt.ui.interfaceScale = c.interfaceScale;
    GameObject* element = nullptr;
    Load([&](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        // The lower limit and the margin belong to the canvas, while growing is chosen for each
        // element with `growsWithInterface`.
        canvas.GetComponent<Engine::Canvas>()->smallestScale = 2.0f / 3.0f;
        canvas.GetComponent<Engine::Canvas>()->fitMargin = c.margin;
        element = &canvas.CreateChild("Element");
        auto& rect = element->AddComponent<RectTransform>();
        rect.Place({0.5f, 0.5f}, {0, 0}, c.size);
        rect.growsWithInterface = c.grows;
        // Does not ask to grow itself, so a larger scale can reach it only from the element.
        element->CreateChild("Inside").AddComponent<RectTransform>().Stretch(10, 10, 10, 10);
    });
    Frames(1);
    const auto& rect = *element->GetComponent<RectTransform>();
    EXPECT_NEAR(rect.layoutScale, c.expectedScale, 1e-4f);
    EXPECT_NEAR(rect.rect.w, c.size.x * c.expectedScale, 0.01f);
    // What the element holds is laid out at the element's scale.
    EXPECT_NEAR(element->Child(0).GetComponent<RectTransform>()->layoutScale, c.expectedScale,
                1e-4f);
}

// An interface scale above 1 enlarges only elements that grow, up to the room on the screen:
// 1500x900 stops at 1080 / 900 = 1.2, or with a margin of 28 on both sides at (1080 - 56) / 900 =
// 1024 / 900. The fitted scale is the floor for that, so a full-screen window stays at 1. A scale
// below 1 shrinks everything, but not past the smallest scale: at 1280x720, 0.8 * 2/3 = 0.53 is
// raised to 2/3. Where the fitted scale is already lower, as with 720 / 1920 = 0.375, it is kept
// as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterfaceScale,
    ::testing::Values(
        ScaleCase{"AWindowGrowsWhereItFits", 1920, 1080, 1.5f, {400, 300}, true, 0, 1.5f},
        ScaleCase{
            "AWindowTooLargeStopsAtTheScreensEdge", 1920, 1080, 1.5f, {1500, 900}, true, 0, 1.2f},
        ScaleCase{
            "OrAtTheMarginItKeeps", 1920, 1080, 1.5f, {1500, 900}, true, 28, 1024.0f / 900.0f},
        ScaleCase{"NeverBelowTheFittedScale", 1920, 1080, 1.5f, {1920, 1080}, true, 28, 1.0f},
        ScaleCase{
            "TheHeadsUpDisplayKeepsTheFittedScale", 1920, 1080, 1.5f, {400, 300}, false, 0, 1.0f},
        ScaleCase{"EverythingShrinksOnALargeScreen", 1920, 1080, 0.8f, {400, 300}, false, 0, 0.8f},
        ScaleCase{"NeverSmallerThanTheSmallestScaleOnASmallScreen",
                  1280,
                  720,
                  0.8f,
                  {400, 300},
                  true,
                  0,
                  2.0f / 3.0f},
        ScaleCase{"UprightPhoneAtTheSmallestScale",
                  720,
                  1280,
                  0.8f,
                  {400, 300},
                  false,
                  0,
                  0.375f}),  // the landscape reference fitted across 720 pixels
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

}  // namespace
