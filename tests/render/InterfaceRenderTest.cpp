/*
 * Draws small scenes through the real renderer and checks the pixels. A test builds its scene in
 * the function it hands to Show, reads a widget's laid-out rectangle back by name, and compares
 * the colours at chosen points with the widget's colour or with the sky behind it. Tests that look
 * at a change of state or at caching call Draw again on the same scene. Widgets are placed in
 * canvas units but probed in screen pixels, which are three times as large, so 300 units become
 * 100 pixels.
 */
#include "engine/PictureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;

constexpr Color kBlue = Color::Rgb(97, 149, 255);
// Finding this colour at a point means that nothing was drawn there.
constexpr Color kSky = Color::Rgb(160, 205, 235);  // no camera: the sky colour

// The canvas must exist before any widget, since widgets are created as its children. The scene
// owns the object; the reference is only borrowed.
GameObject& AddCanvas(Engine::Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.layer = Engine::Layer::UI;
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::RectTransform>();
    return canvas;
}

// A child placed at a canvas position (1920x1080 reference; the 640x360 screen is a third).
GameObject& AddWidget(GameObject& parent, const char* name, Engine::Vec2 topLeft,
                      Engine::Vec2 size) {
    // The position counts from the parent's top left corner. A widget at {300, 150} of size {900,
    // 600} lands on the screen at 100, 50 and is 300 by 200 pixels.
    GameObject& o = parent.CreateChild(name);
    o.AddComponent<Engine::RectTransform>().Place({0, 0}, topLeft, size, {0, 0});
    return o;
}

// Gives the rectangle in screen pixels, as the last layout left it. The name must exist in the
// scene, because neither lookup is checked for null.
Rect RectOf(const Engine::Scene& scene, const char* name) {
    return scene.Find(name)->GetComponent<Engine::RectTransform>()->rect;
}

class InterfaceRenderTest : public RenderFixture {
  protected:
    const Engine::Scene& Scene() const { return *runtime.scenes.Active(); }
};

TEST_F(InterfaceRenderTest, PanelCoversItsRectWithRoundedCorners) {
    Show([](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        auto& image =
            AddWidget(canvas, "Panel", {300, 150}, {900, 600}).AddComponent<Engine::Image>();
        image.color = kBlue;
        // 60 units are 20 pixels on the screen, which is what the probe points below reckon with.
        image.cornerRadius = 60;
    });
    const Rect r = RectOf(Scene(), "Panel");
    EXPECT_EQ(r.w, 300);
    EXPECT_TRUE(Near(At(r.x + 2, r.y + r.h / 2), ToRgb(kBlue)));
    EXPECT_TRUE(Near(At(r.x + r.w / 2, r.y + r.h - 2), ToRgb(kBlue)));
    // Level with the centre of the corner's arc and 18 pixels from it, so just inside the radius
    // of 20.
    EXPECT_TRUE(Near(At(r.x + r.w - 2, r.y + r.h - 20), ToRgb(kBlue)));
    // This point is 19 pixels from the arc's centre in both directions, about 27 in a straight
    // line, and so lies outside the radius of 20.
    EXPECT_TRUE(Near(At(r.x + 1, r.y + 1), ToRgb(kSky))) << "the corner is rounded away";
    EXPECT_TRUE(Near(At(r.x - 2, r.y + r.h / 2), ToRgb(kSky)));
}

// A scroll view's content shows only inside the view, the part scrolled away included.
TEST_F(InterfaceRenderTest, AScrollViewClipsItsContent) {
    Show([](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        GameObject& view = AddWidget(canvas, "View", {300, 300}, {600, 300});
        // On the screen the content starts 50 pixels above the view and is 300 high, while the
        // view is 100 high. It therefore reaches past both edges, and without clipping the two
        // probes outside the view would be blue.
        GameObject& content = AddWidget(view, "Content", {0, -150}, {600, 900});
        content.AddComponent<Engine::Image>().color = kBlue;
        view.AddComponent<Engine::ScrollRect>().content = content.GetRef();
    });
    const Rect view = RectOf(Scene(), "View");
    EXPECT_TRUE(Near(At(view.x + 5, view.y + 3), ToRgb(kBlue)));
    EXPECT_TRUE(Near(At(view.x + view.w - 5, view.y + view.h - 3), ToRgb(kBlue)));
    EXPECT_TRUE(Near(At(view.x + 5, view.y - 3), ToRgb(kSky))) << "above the view";
    EXPECT_TRUE(Near(At(view.x + 5, view.y + view.h + 3), ToRgb(kSky))) << "below it";
}

TEST_F(InterfaceRenderTest, ButtonTintFollowsItsState) {
    Show([](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        GameObject& o = AddWidget(canvas, "Play", {600, 600}, {600, 150});
        // White, so that the button's tint shows as its own colour in the pixels.
        o.AddComponent<Engine::Image>().color = Color::White();
        o.AddComponent<Engine::Button>();
    });
    const Rect r = RectOf(Scene(), "Play");
    auto* button = Scene().Find("Play")->GetComponent<Engine::Button>();
    const Rgb normal = At(r.x + 10, r.y + 10);
    EXPECT_TRUE(Near(normal, {255, 255, 255}));
    // The state is set directly on the button, so the test depends on drawing alone and not on
    // pointer input.
    button->pressed = true;
    Draw();
    EXPECT_TRUE(Near(At(r.x + 10, r.y + 10), ToRgb(button->pressedTint)));
    // Cleared first, so that the next drawing shows the disabled state by itself.
    button->pressed = false;
    button->interactable = false;
    Draw();
    const Rgb disabled = At(r.x + 10, r.y + 10);
    EXPECT_LT(disabled.r, 255 - 20) << "a disabled button is dimmed and see-through";
    // A merely greyed white would have equal red and blue. The sky has more blue than red, so a
    // difference means it comes through.
    EXPECT_GT(disabled.b, disabled.r) << "the sky shows through it";
}

TEST_F(InterfaceRenderTest, LabelDrawsItsTextInsideItsRectAndIsCached) {
    Show([](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        auto& label =
            AddWidget(canvas, "Title", {300, 300}, {1320, 200}).AddComponent<Engine::Label>();
        label.text = "Korvani Life";
        label.fontSize = 120;
        label.color = Color::Rgb(20, 30, 60);
        label.bold = true;
    });
    const Rect r = RectOf(Scene(), "Title");
    // Counts the pixels that are not sky, which is the ink of the text as nothing else is drawn
    // there.
    const int inside = CountDifferent(r, ToRgb(kSky));
    EXPECT_GT(inside, 600) << "text leaves ink";
    // Strips 40 pixels high directly above and below the label, and 40 wider on both sides, must
    // hold no ink at all.
    EXPECT_EQ(CountDifferent({r.x - 40, r.y - 40, r.w + 80, 40}, ToRgb(kSky)), 0);
    EXPECT_EQ(CountDifferent({r.x - 40, r.y + r.h, r.w + 80, 40}, ToRgb(kSky)), 0);

    // Read after the text has been drawn once; drawing the same text again must not change the
    // number.
    const int misses = renderer.LastFrameStats().textMisses;
    Draw();
    EXPECT_EQ(renderer.LastFrameStats().textMisses, misses) << "the second frame reuses the text";
    // The reused text must also look the same, down to the count of inked pixels.
    EXPECT_EQ(CountDifferent(r, ToRgb(kSky)), inside);
}

// One row of the label test: whether shrinking is asked for, and whether ink is then expected
// outside the rectangle.
struct FitCase {
    bool shrinkToFit;
    bool overflows;
};

// InterfaceRenderTest already brings in the gtest base class, so only the parameter interface is
// added here.
class LabelFitTest : public InterfaceRenderTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LabelFitTest, ALongTextShrinksIntoItsRectOnlyWhenAsked) {
    Show([](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        auto& label =
            AddWidget(canvas, "Long", {660, 480}, {600, 90}).AddComponent<Engine::Label>();
        label.text = "A much longer text than this little box can hold";
        label.fontSize = 60;
        // With wrapping off, a text that is too long can only run out sideways, which is where the
        // test looks.
        label.wrap = false;
        label.shrinkToFit = GetParam().shrinkToFit;
    });
    const Rect r = RectOf(Scene(), "Long");
    // Adds up the ink to the left and right of the label over its own height. The gap of 2 pixels
    // on each side keeps soft glyph edges from counting as overflow.
    const int outside =
        CountDifferent({0, r.y, r.x - 2, r.h}, ToRgb(kSky)) +
        CountDifferent({r.x + r.w + 2, r.y, kWidth - r.x - r.w - 2, r.h}, ToRgb(kSky));
    EXPECT_EQ(outside > 0, GetParam().overflows);
    // Without this, a text that vanished altogether would pass as one that fits.
    EXPECT_GT(CountDifferent(r, ToRgb(kSky)), 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelFitTest,
                         ::testing::Values(FitCase{true, false}, FitCase{false, true}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return info.param.shrinkToFit ? "ShrinkToFit" : "NoShrinking";
                         });

TEST_F(InterfaceRenderTest, ProgressBarFillsToItsValue) {
    Show([](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        auto& bar =
            AddWidget(canvas, "Bar", {300, 500}, {1200, 60}).AddComponent<Engine::ProgressBar>();
        // The bar is 400 pixels wide, so a quarter fills 100. The probes at 0.2 and 0.3 of the
        // width lie 20 pixels before and after that edge.
        bar.SetValue(0.25f);
    });
    const Rect r = RectOf(Scene(), "Bar");
    auto* bar = Scene().Find("Bar")->GetComponent<Engine::ProgressBar>();
    const float y = r.y + r.h / 2;
    EXPECT_TRUE(Near(At(r.x + r.w * 0.2f, y), ToRgb(bar->fillColor)));
    EXPECT_TRUE(Near(At(r.x + r.w * 0.3f, y), ToRgb(bar->backColor)));
}

TEST_F(InterfaceRenderTest, PicturesShowIconsAndModelThumbnails) {
    Engine::Picture icon;
    // The circle is given in fractions of the picture: in a widget 100 pixels wide its radius is
    // 40 around the middle, so the probe 3 pixels from the corner falls outside.
    icon.icon.push_back(
        {Engine::IconShapeKind::Circle, {0.5f, 0.5f}, {0.4f, 0}, {}, Color::Rgb(230, 30, 30)});
    // The library is shared by the whole process, so names must not clash between tests. Pictures
    // are registered before the scene is built because the images refer to them by name.
    Engine::PictureLibrary::Shared().Register("test-dot", icon);
    Engine::Picture model;
    model.model.push_back({Engine::Shape::Box, {}, {1, 1, 1}, {}, Color::Rgb(40, 200, 60)});
    Engine::PictureLibrary::Shared().Register("test-crate", model);
    Show([](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        AddWidget(canvas, "Dot", {300, 300}, {300, 300}).AddComponent<Engine::Image>().picture =
            "test-dot";
        AddWidget(canvas, "Crate", {900, 300}, {300, 300}).AddComponent<Engine::Image>().picture =
            "test-crate";
    });
    const Rect dot = RectOf(Scene(), "Dot");
    EXPECT_TRUE(Near(At(dot.x + dot.w / 2, dot.y + dot.h / 2), {230, 30, 30}));
    EXPECT_TRUE(Near(At(dot.x + 3, dot.y + 3), ToRgb(kSky)));
    const Rect crate = RectOf(Scene(), "Crate");
    const Rgb middle = At(crate.x + crate.w / 2, crate.y + crate.h / 2);
    // Shading changes the brightness of the box, so the channels are compared instead of an exact
    // colour. The sky's green is only 45 above its red, so the margin of 60 cannot be met by an
    // empty picture.
    EXPECT_GT(middle.g, middle.r + 60) << "the box model shows in its picture";
    EXPECT_TRUE(Near(At(crate.x + 2, crate.y + 2), ToRgb(kSky))) << "around the model is clear";
    // Two pictures are on show but only one is made from a model; the icon takes no thumbnail.
    EXPECT_EQ(renderer.LastFrameStats().cachedThumbnails, 1);
}

// A thumbnail shown small and then larger in the same frame (an inventory slot and the article
// presented beside it) shows in both: the larger texture does not take the smaller one away from
// the frame that still draws it.
TEST_F(InterfaceRenderTest, AThumbnailShownAtTwoSizesInOneFrameShowsInBoth) {
    Engine::Picture model;
    model.model.push_back({Engine::Shape::Box, {}, {1, 1, 1}, {}, Color::Rgb(40, 200, 60)});
    // A name of its own, so that this test does not share a picture with the one above through the
    // common library.
    Engine::PictureLibrary::Shared().Register("test-crate-twice", model);
    Show([](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        // 50 pixels wide on the screen against 200 for the other, so one thumbnail is asked for at
        // two sizes, the small one first.
        AddWidget(canvas, "Small", {200, 300}, {150, 150}).AddComponent<Engine::Image>().picture =
            "test-crate-twice";
        AddWidget(canvas, "Large", {700, 200}, {600, 600}).AddComponent<Engine::Image>().picture =
            "test-crate-twice";
    });
    for (const char* name : {"Small", "Large"}) {
        const Rect r = RectOf(Scene(), name);
        const Rgb middle = At(r.x + r.w / 2, r.y + r.h / 2);
        EXPECT_GT(middle.g, middle.r + 60) << name;
    }
}

}  // namespace
}  // namespace RenderTest
