/*
 * Draws the UI's icons as lists of simple shapes and registers each under its id in the shared
 * PictureLibrary. A Sketch collects shapes in the unit square, Done turns them into a Picture and
 * Put registers it; RegisterAll runs the groups in turn, once per run. Shapes are painted in the
 * order they are added, so backgrounds come first and details last. Star rows are registered by
 * count, with Stars building their ids.
 */
#include "UI/UIPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "UI/UIStyle.h"
#include "engine/PictureLibrary.h"

namespace Korvani::UI {

using Engine::Color;
using Engine::IconShape;
using Engine::IconShapeKind;
using Engine::Picture;
using Engine::Vec2;

namespace {

constexpr Color kInk = Style::kTitleText;
constexpr Color kBlue = Style::kPrimary;
constexpr Color kWhite = Color::White();
constexpr Color kEmptyStar = Engine::Color::Rgb(0xD3, 0xDA, 0xE8);
constexpr Color kBadStar = Engine::Color::Rgb(0xB0, 0x3A, 0x48);

// Shapes in the unit square, (0,0) top-left.
class Sketch {
  public:
    // The three points of an IconShape change meaning with the kind: a circle keeps its radius in
    // the second's x and a ring adds its width in y; a box has its size there and its corner
    // radius in the third; a line keeps its width in the third.
    Sketch& Circle(Vec2 c, float r, Color col) {
        return Add({IconShapeKind::Circle, c, {r, 0}, {}, col});
    }
    Sketch& Ring(Vec2 c, float r, float width, Color col) {
        return Add({IconShapeKind::Ring, c, {r, width}, {}, col});
    }
    Sketch& Box(Vec2 topLeft, Vec2 size, float radius, Color col) {
        return Add({IconShapeKind::RoundedRect, topLeft, size, {radius, 0}, col});
    }
    Sketch& Line(Vec2 a, Vec2 b, float width, Color col) {
        return Add({IconShapeKind::Line, a, b, {width, 0}, col});
    }
    Sketch& Tri(Vec2 a, Vec2 b, Vec2 c, Color col) {
        return Add({IconShapeKind::Triangle, a, b, c, col});
    }
    // A five-pointed star as a fan of triangles; radii per axis so it can be drawn squeezed.
    Sketch& Star(Vec2 c, Vec2 radius, Color col) {
        std::vector<Vec2> rim;
        for (int i = 0; i < 10; ++i) {
            // -90 degrees points up, as y grows downwards, and steps of 36 alternate an outer
            // point with an inner one at 0.42 of the radius. With radius {0.088, 0.44} the first
            // point is 0.44 straight above the centre, the second 0.022 right and 0.150 above.
            float angle = (-90.0f + 36.0f * static_cast<float>(i)) * Engine::kDegToRad;
            float k = (i % 2 == 0) ? 1.0f : 0.42f;
            rim.push_back(
                {c.x + radius.x * k * std::cos(angle), c.y + radius.y * k * std::sin(angle)});
        }
        for (int i = 0; i < 10; ++i)
            Tri(c, rim[i], rim[(i + 1) % 10], col);
        return *this;
    }
    Picture Done() const {
        Picture p;
        p.icon = shapes_;
        return p;
    }

  private:
    // Returns the sketch for chaining. A chain on Sketch{} refers to a temporary that ends with
    // the full expression: pass it on at once, as the Put calls do (Done copies the shapes), or
    // use a named Sketch, as Heart does.
    Sketch& Add(IconShape s) {
        shapes_.push_back(s);
        return *this;
    }
    std::vector<IconShape> shapes_;
};

void Put(const char* id, const Sketch& sketch) {
    Engine::PictureLibrary::Shared().Register(id, sketch.Done());
}

Sketch Heart(Color col) {
    Sketch s;
    // The lobes overlap between x 0.48 and 0.52. At x 0.5 they reach down to just 0.465 against
    // the triangle's top at 0.46; the box covers that thin join.
    s.Circle({0.33f, 0.38f}, 0.19f, col).Circle({0.67f, 0.38f}, 0.19f, col);
    s.Tri({0.15f, 0.46f}, {0.85f, 0.46f}, {0.5f, 0.86f}, col);
    s.Box({0.3f, 0.3f}, {0.4f, 0.22f}, 0, col);
    return s;
}

void RegisterInterfaceIcons() {
    // An empty sketch gives a picture without shapes, for images that have nothing to show yet.
    // RegisterAll also takes this id as the sign that the set is registered, so it has to stay.
    Put(UIPictures::kTransparent, Sketch{});
    Put(UIPictures::kClose, Sketch{}
                                .Line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.16f, kWhite)
                                .Line({0.8f, 0.2f}, {0.2f, 0.8f}, 0.16f, kWhite));
    Put(UIPictures::kCheckmark,
        Sketch{}
            .Circle({0.5f, 0.5f}, 0.46f, Style::kConfirm)
            .Line({0.27f, 0.52f}, {0.44f, 0.7f}, 0.12f, Style::kConfirmText)
            .Line({0.44f, 0.7f}, {0.75f, 0.32f}, 0.12f, Style::kConfirmText));
    Put(UIPictures::kHeart, Heart(Style::kRomance));
    Put(UIPictures::kMenu, Sketch{}
                               .Box({0.18f, 0.24f}, {0.64f, 0.1f}, 0.05f, kWhite)
                               .Box({0.18f, 0.45f}, {0.64f, 0.1f}, 0.05f, kWhite)
                               .Box({0.18f, 0.66f}, {0.64f, 0.1f}, 0.05f, kWhite));
    // The bars differ in height but share a baseline: 0.5 + 0.3, 0.3 + 0.5 and 0.18 + 0.62 are all
    // 0.8.
    Put(UIPictures::kNeeds, Sketch{}
                                .Box({0.2f, 0.5f}, {0.14f, 0.3f}, 0.05f, kWhite)
                                .Box({0.43f, 0.3f}, {0.14f, 0.5f}, 0.05f, kWhite)
                                .Box({0.66f, 0.18f}, {0.14f, 0.62f}, 0.05f, kWhite));
    // The two arrows mirror each other about x 0.5: 0.66 and 0.26 become 0.34 and 0.74. Change
    // them as a pair.
    Put(UIPictures::kArrowLeft, Sketch{}.Tri({0.66f, 0.2f}, {0.66f, 0.8f}, {0.26f, 0.5f}, kWhite));
    Put(UIPictures::kArrowRight, Sketch{}.Tri({0.34f, 0.2f}, {0.34f, 0.8f}, {0.74f, 0.5f}, kWhite));
}

void RegisterNeedIcons() {
    const Color food = Engine::Color::Rgb(0xFF, 0x9F, 0x43);
    Put(UIPictures::kNeedFood, Sketch{}
                                   .Circle({0.5f, 0.56f}, 0.34f, food)
                                   .Circle({0.5f, 0.56f}, 0.2f, kWhite)
                                   .Line({0.14f, 0.12f}, {0.14f, 0.5f}, 0.07f, kInk)
                                   .Line({0.86f, 0.12f}, {0.86f, 0.5f}, 0.07f, kInk));
    const Color water = Engine::Color::Rgb(0x3F, 0xB6, 0xF2);
    // At y 0.58 the circle reaches 0.287 to either side, just past the triangle's 0.28, so the
    // base corners vanish in it and a smooth drop remains.
    Put(UIPictures::kNeedHygiene, Sketch{}
                                      .Tri({0.5f, 0.08f}, {0.22f, 0.58f}, {0.78f, 0.58f}, water)
                                      .Circle({0.5f, 0.62f}, 0.29f, water)
                                      .Circle({0.4f, 0.64f}, 0.08f, kWhite));
    const Color social = Engine::Color::Rgb(0xA0, 0x6C, 0xF2);
    Put(UIPictures::kNeedSocial, Sketch{}
                                     .Circle({0.34f, 0.32f}, 0.14f, social)
                                     .Box({0.14f, 0.5f}, {0.4f, 0.36f}, 0.16f, social)
                                     .Circle({0.68f, 0.36f}, 0.12f, kBlue)
                                     .Box({0.5f, 0.54f}, {0.36f, 0.32f}, 0.14f, kBlue));
    const Color toilet = Engine::Color::Rgb(0x5E, 0xC7, 0xB5);
    Put(UIPictures::kNeedToilet, Sketch{}
                                     .Box({0.24f, 0.1f}, {0.26f, 0.4f}, 0.06f, toilet)
                                     .Box({0.2f, 0.46f}, {0.62f, 0.18f}, 0.09f, toilet)
                                     .Box({0.34f, 0.62f}, {0.34f, 0.26f}, 0.06f, toilet));
    const Color moon = Engine::Color::Rgb(0x55, 0x62, 0xD8);
    // A white disc painted over the moon leaves the crescent; it is not a hole, so it stays white
    // on a coloured background. The ink strokes come after it because the disc reaches up to y
    // 0.14 and would cover them.
    Put(UIPictures::kNeedSleep, Sketch{}
                                    .Circle({0.44f, 0.54f}, 0.34f, moon)
                                    .Circle({0.62f, 0.42f}, 0.28f, kWhite)
                                    .Line({0.62f, 0.14f}, {0.86f, 0.14f}, 0.06f, kInk)
                                    .Line({0.86f, 0.14f}, {0.62f, 0.36f}, 0.06f, kInk)
                                    .Line({0.62f, 0.36f}, {0.86f, 0.36f}, 0.06f, kInk));
    const Color fun = Engine::Color::Rgb(0xFF, 0x6F, 0xA8);
    Put(UIPictures::kNeedEntertainment, Sketch{}
                                            .Box({0.1f, 0.3f}, {0.8f, 0.44f}, 0.2f, fun)
                                            .Box({0.22f, 0.47f}, {0.2f, 0.08f}, 0.02f, kWhite)
                                            .Box({0.28f, 0.41f}, {0.08f, 0.2f}, 0.02f, kWhite)
                                            .Circle({0.64f, 0.45f}, 0.05f, kWhite)
                                            .Circle({0.74f, 0.57f}, 0.05f, kWhite));
}

void RegisterActionIcons() {
    Put(UIPictures::kActionSleep,
        Sketch{}
            .Box({0.1f, 0.5f}, {0.8f, 0.2f}, 0.04f, kBlue)
            .Box({0.1f, 0.3f}, {0.08f, 0.52f}, 0.03f, kInk)
            .Box({0.82f, 0.42f}, {0.08f, 0.4f}, 0.03f, kInk)
            .Box({0.2f, 0.38f}, {0.2f, 0.13f}, 0.06f, kEmptyStar)
            .Box({0.42f, 0.42f}, {0.42f, 0.1f}, 0.04f, Style::kPrimaryDark));
    const Color water = Engine::Color::Rgb(0x3F, 0xB6, 0xF2);
    Put(UIPictures::kActionBath, Sketch{}
                                     .Box({0.08f, 0.46f}, {0.84f, 0.12f}, 0.05f, kInk)
                                     .Box({0.14f, 0.52f}, {0.72f, 0.26f}, 0.12f, kBlue)
                                     .Circle({0.3f, 0.3f}, 0.07f, water)
                                     .Circle({0.48f, 0.2f}, 0.06f, water)
                                     .Circle({0.64f, 0.32f}, 0.07f, water));
    Put(UIPictures::kActionToilet, Sketch{}
                                       .Box({0.26f, 0.1f}, {0.24f, 0.38f}, 0.05f, kBlue)
                                       .Box({0.2f, 0.44f}, {0.6f, 0.18f}, 0.09f, kBlue)
                                       .Box({0.34f, 0.6f}, {0.32f, 0.28f}, 0.05f, kInk));
    Put(UIPictures::kActionTv, Sketch{}
                                   .Box({0.1f, 0.2f}, {0.8f, 0.52f}, 0.06f, kInk)
                                   .Box({0.15f, 0.25f}, {0.7f, 0.42f}, 0.03f, kBlue)
                                   .Box({0.4f, 0.76f}, {0.2f, 0.1f}, 0.02f, kInk));
    Put(UIPictures::kActionRead,
        Sketch{}
            .Box({0.1f, 0.22f}, {0.38f, 0.56f}, 0.04f, kBlue)
            .Box({0.52f, 0.22f}, {0.38f, 0.56f}, 0.04f, Style::kPrimaryDark)
            .Line({0.18f, 0.36f}, {0.4f, 0.36f}, 0.04f, kWhite)
            .Line({0.18f, 0.5f}, {0.4f, 0.5f}, 0.04f, kWhite)
            .Line({0.6f, 0.36f}, {0.82f, 0.36f}, 0.04f, kWhite));
    Put(UIPictures::kActionSit, Sketch{}
                                    .Box({0.24f, 0.12f}, {0.14f, 0.76f}, 0.04f, kInk)
                                    .Box({0.24f, 0.5f}, {0.52f, 0.12f}, 0.04f, kBlue)
                                    .Box({0.64f, 0.5f}, {0.12f, 0.38f}, 0.04f, kInk));
    Put(UIPictures::kActionFridge, Sketch{}
                                       .Box({0.24f, 0.08f}, {0.52f, 0.84f}, 0.08f, kBlue)
                                       .Line({0.24f, 0.38f}, {0.76f, 0.38f}, 0.04f, kWhite)
                                       .Line({0.66f, 0.18f}, {0.66f, 0.3f}, 0.05f, kWhite)
                                       .Line({0.66f, 0.48f}, {0.66f, 0.66f}, 0.05f, kWhite));
    const Color flame = Engine::Color::Rgb(0xFF, 0x8A, 0x3D);
    // The flames overlap by 0.02 at the base, so they read as one fire, and the middle tip at 0.64
    // just touches the pot's bottom, 0.3 + 0.34.
    Put(UIPictures::kActionStove, Sketch{}
                                      .Box({0.22f, 0.3f}, {0.56f, 0.34f}, 0.08f, kBlue)
                                      .Box({0.16f, 0.26f}, {0.68f, 0.08f}, 0.04f, kInk)
                                      .Box({0.08f, 0.34f}, {0.14f, 0.06f}, 0.03f, kInk)
                                      .Box({0.78f, 0.34f}, {0.14f, 0.06f}, 0.03f, kInk)
                                      .Tri({0.28f, 0.86f}, {0.36f, 0.68f}, {0.44f, 0.86f}, flame)
                                      .Tri({0.42f, 0.86f}, {0.5f, 0.64f}, {0.58f, 0.86f}, flame)
                                      .Tri({0.56f, 0.86f}, {0.64f, 0.68f}, {0.72f, 0.86f}, flame));
    Put(UIPictures::kActionSocial,
        Sketch{}
            .Box({0.08f, 0.16f}, {0.6f, 0.42f}, 0.16f, kBlue)
            .Tri({0.2f, 0.52f}, {0.36f, 0.56f}, {0.16f, 0.72f}, kBlue)
            .Box({0.4f, 0.42f}, {0.52f, 0.36f}, 0.14f, Style::kRomance)
            .Tri({0.72f, 0.74f}, {0.86f, 0.72f}, {0.86f, 0.9f}, Style::kRomance));
    Put(UIPictures::kActionWalk, Sketch{}
                                     .Circle({0.54f, 0.16f}, 0.09f, kBlue)
                                     .Line({0.52f, 0.3f}, {0.46f, 0.56f}, 0.1f, kBlue)
                                     .Line({0.46f, 0.56f}, {0.3f, 0.86f}, 0.09f, kBlue)
                                     .Line({0.46f, 0.56f}, {0.64f, 0.86f}, 0.09f, kBlue)
                                     .Line({0.5f, 0.36f}, {0.28f, 0.5f}, 0.08f, kInk)
                                     .Line({0.5f, 0.36f}, {0.72f, 0.46f}, 0.08f, kInk));
    Put(UIPictures::kActionDrive,
        Sketch{}
            .Box({0.08f, 0.42f}, {0.84f, 0.26f}, 0.1f, kBlue)
            .Box({0.24f, 0.24f}, {0.48f, 0.24f}, 0.1f, Style::kPrimaryDark)
            .Circle({0.28f, 0.7f}, 0.1f, kInk)
            .Circle({0.72f, 0.7f}, 0.1f, kInk));
    Put(UIPictures::kActionWork,
        Sketch{}
            .Box({0.36f, 0.16f}, {0.28f, 0.16f}, 0.05f, kInk)
            .Box({0.1f, 0.28f}, {0.8f, 0.56f}, 0.08f, Engine::Color::Rgb(0x9B, 0x6A, 0x43))
            .Box({0.44f, 0.46f}, {0.12f, 0.1f}, 0.02f, Style::kGold));
    // Largest circle first: the three share a centre, so another order would hide at least one of
    // them.
    Put(UIPictures::kActionEat,
        Sketch{}
            .Circle({0.5f, 0.52f}, 0.34f, kBlue)
            .Circle({0.5f, 0.52f}, 0.2f, kWhite)
            .Circle({0.5f, 0.52f}, 0.12f, Engine::Color::Rgb(0xFF, 0x9F, 0x43)));
    Put(UIPictures::kActionShop, Sketch{}
                                     .Box({0.18f, 0.34f}, {0.64f, 0.54f}, 0.06f, kBlue)
                                     .Ring({0.5f, 0.34f}, 0.16f, 0.05f, kInk));
}

// A shape drawn twice: dark and grown by `kEdge`, then white at its size, so that the union of
// its parts keeps one dark edge all round.
constexpr float kEdge = 0.055f;
// draw must add the same parts in both calls, using the grow and colour it is given. The dark
// parts all go in before the white ones, so where two parts overlap, white covers the dark edge
// between them and only the outer rim is left.
template <class Draw>
Sketch Edged(Draw draw) {
    Sketch s;
    draw(s, kEdge, kInk);
    draw(s, 0.0f, kWhite);
    return s;
}

void RegisterMiniGameShapes() {
    Put(UIPictures::kMiniGameCircle, Edged([](Sketch& s, float grow, Color c) {
            s.Circle({0.5f, 0.5f}, 0.4f + grow, c);
        }));
    Put(UIPictures::kMiniGameSquare, Edged([](Sketch& s, float grow, Color c) {
            // Moving the corner out by grow needs twice that in size: the dark square runs from
            // 0.085 to 0.915, the white one from 0.14 to 0.86. The radius grows too, which keeps
            // the edge even round the corners.
            s.Box({0.14f - grow, 0.14f - grow}, {0.72f + 2 * grow, 0.72f + 2 * grow}, 0.05f + grow,
                  c);
        }));
    Put(UIPictures::kMiniGameTriangle, Edged([](Sketch& s, float grow, Color c) {
            // grown about its centre, (0.5, 0.62), by the edge's width measured across its sides
            const float k = 1 + grow * 4.2f;
            // Scales a point away from the centre. In the dark pass k is 1 + 0.055 * 4.2 = 1.231,
            // so the base moves from 0.85 to 0.903 and the slanted sides by about 0.051. The 4.2
            // suits this triangle's proportions only.
            const auto p = [k](float x, float y) {
                return Vec2{0.5f + (x - 0.5f) * k, 0.62f + (y - 0.62f) * k};
            };
            s.Tri(p(0.5f, 0.16f), p(0.12f, 0.85f), p(0.88f, 0.85f), c);
        }));
    // Moving the tips out by 1.35 times grow makes the edge about 0.054 wide when measured across
    // the slanted sides.
    Put(UIPictures::kMiniGameDiamond, Edged([](Sketch& s, float grow, Color c) {
            // two halves that overlap a hair, so that no seam shows where they meet
            const float h = 0.41f + grow * 1.35f, w = 0.31f + grow * 1.35f, o = 0.012f;
            // The diamond's half width at a distance o from its middle, so that the base corners
            // of each half lie on the outline although the base passes the middle. White pass:
            // 0.31 * (1 - 0.012 / 0.41) = 0.301.
            const float wo = w * (1 - o / h);
            s.Tri({0.5f, 0.5f - h}, {0.5f - wo, 0.5f + o}, {0.5f + wo, 0.5f + o}, c);
            s.Tri({0.5f - wo, 0.5f - o}, {0.5f + wo, 0.5f - o}, {0.5f, 0.5f + h}, c);
        }));
    // Lumps round a middle and a drop beside: a blot of paint, unlike any of the four shapes.
    Put(UIPictures::kMiniGameSplash, Edged([](Sketch& s, float grow, Color c) {
            s.Circle({0.5f, 0.52f}, 0.25f + grow, c);
            // lumps and sizes pair by index, and the loop's 5 has to follow if one is added. Each
            // lump reaches into the middle circle, so the white pass joins them into one blot.
            const Vec2 lumps[] = {
                {0.3f, 0.32f}, {0.69f, 0.3f}, {0.76f, 0.6f}, {0.55f, 0.78f}, {0.26f, 0.66f}};
            const float sizes[] = {0.12f, 0.1f, 0.11f, 0.1f, 0.1f};
            for (int i = 0; i < 5; ++i)
                s.Circle(lumps[i], sizes[i] + grow, c);
            // The nearest lump is 0.206 away: white radii of 0.045 and 0.1 leave the drop
            // separate, while the dark ones, 0.1 and 0.155, meet.
            s.Circle({0.88f, 0.22f}, 0.045f + grow, c);
        }));
    Put(UIPictures::kActionComputer,
        Sketch{}
            .Box({0.1f, 0.14f}, {0.8f, 0.52f}, 0.05f, kInk)
            .Box({0.15f, 0.19f}, {0.7f, 0.42f}, 0.03f, kBlue)
            .Box({0.44f, 0.66f}, {0.12f, 0.12f}, 0.02f, kInk)
            .Box({0.28f, 0.78f}, {0.44f, 0.07f}, 0.03f, kInk)
            .Circle({0.38f, 0.4f}, 0.06f, Engine::Color::Rgb(0xF4, 0xFF, 0x2F))
            .Tri({0.52f, 0.5f}, {0.6f, 0.32f}, {0.68f, 0.5f},
                 Engine::Color::Rgb(0x06, 0x93, 0x00)));
}

// One picture for each count from -5 to 5: n = 3 gives three gold stars and two empty, n = -2 two
// bad and three empty, n = 0 five empty.
void RegisterStars() {
    for (int n = -5; n <= 5; ++n) {
        Sketch s;
        for (int i = 0; i < 5; ++i) {
            Color col = kEmptyStar;
            if (n > 0 && i < n)
                col = Style::kGold;
            if (n < 0 && i < -n)
                col = kBadStar;
            // Centres run from 0.1 to 0.9, and a half width of 0.088 leaves 0.024 between
            // neighbours. The radii are 1 to 5, so the stars look regular when the picture is
            // shown five times as wide as high.
            s.Star({0.1f + 0.2f * static_cast<float>(i), 0.53f}, {0.088f, 0.44f}, col);
        }
        Engine::PictureLibrary::Shared().Register(UIPictures::Stars(n), s.Done());
    }
}

}  // namespace

// RegisterStars uses this too, so the id's form is kept in one place: Stars(-2) is "ui.stars.-2".
// A count outside -5 to 5 gives an id that RegisterStars does not register.
std::string UIPictures::Stars(int nStars) {
    return "ui.stars." + std::to_string(nStars);
}

void UIPictures::RegisterAll() {
    // Once per run: the pictures never change, and each registration makes renderers refresh.
    if (Engine::PictureLibrary::Shared().Find(kTransparent) != nullptr)
        return;
    // The groups register different ids, so their order is free; the check above just needs
    // kTransparent to be among them.
    RegisterInterfaceIcons();
    RegisterNeedIcons();
    RegisterActionIcons();
    RegisterMiniGameShapes();
    RegisterStars();
}

}  // namespace Korvani::UI
