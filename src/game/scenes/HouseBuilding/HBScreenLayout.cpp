#include "HouseBuilding/HBScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "Camera/PanZoom.h"
#include "UI/UIWidgets.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/ui/LayoutGroup.h"

namespace Korvani::HouseBuilding {

namespace {

using W = UI::UIWidgets;

constexpr float kMargin = 30;
// In portrait the house's centre is drawn this far down the screen (a fraction of its height),
// above the shop sheet.
constexpr float kPortraitHouseHeight = 0.23f;
// The share of a portrait screen's height above the shop sheet, and the room left around the
// house there.
constexpr float kPortraitHouseShare = 0.36f;
constexpr float kFitMargin = 1.06f;
constexpr float kLowestViewHeight = 2;  // the view's lower edge stays this far over the lawn
// In landscape the house is drawn this far left of the screen's centre (a fraction of its width),
// clear of the shop on the right.
constexpr float kLandscapeHouseShift = 0.12f;

struct ShopMetrics {
    Engine::Vec2 card;
    Engine::Vec2 cell;
    float gridTop, gridHeight, pagingTop, presTop, presHeight, width;
};

constexpr ShopMetrics kLandscapeShop{{820, 1024}, {179, 196}, 112, 620, 748, 884, 124, 764};
// An upright screen's canvas is 1080 units across: the shop is a sheet at the bottom, six
// articles a row, two rows a page.
constexpr ShopMetrics kPortraitShop{{1040, 812}, {150, 196}, 112, 408, 536, 672, 124, 1000};

void Place(const Engine::ObjectRef& ref, Engine::Vec2 anchor, Engine::Vec2 position,
           Engine::Vec2 size, Engine::Vec2 pivot) {
    if (Engine::GameObject* o = ref.Get())
        W::RectOf(*o).Place(anchor, position, size, pivot);
}

void SetCell(const Engine::ObjectRef& ref, Engine::Vec2 cell) {
    if (Engine::GameObject* o = ref.Get()) {
        if (auto* grid = o->GetComponent<Engine::LayoutGroup>())
            grid->cellSize = cell;
    }
}

}  // namespace

void HBScreenLayout::Start() {
    if (Engine::Camera* cam = camera.Get()) {
        basePosition_ = cam->transform().localPosition;
        baseSize_ = cam->orthographicSize;
    }
    Arrange(ScreenIsPortrait());
}

void HBScreenLayout::Update() {
    const bool portrait = ScreenIsPortrait();
    if (!arranged_ || portrait != portrait_)
        Arrange(portrait);
}

bool HBScreenLayout::ScreenIsPortrait() {
    const Engine::Screen& screen = Engine::Runtime::Instance().screen;
    return screen.height > screen.width;
}

void HBScreenLayout::Arrange(bool portrait) {
    arranged_ = true;
    portrait_ = portrait;
    const ShopMetrics& m = portrait ? kPortraitShop : kLandscapeShop;
    if (portrait) {
        Place(shopCard, {0.5f, 1}, {0, -kMargin}, m.card, {0.5f, 1});
        Place(homeButtons, {0.5f, 1}, {0, -kMargin - m.card.y - 24}, {1040, 276}, {0.5f, 1});
        SetCell(homeButtons, {510, 128});
    } else {
        Place(shopCard, {1, 0.5f}, {-kMargin, 0}, m.card, {1, 0.5f});
        Place(homeButtons, {0, 1}, {kMargin, -kMargin}, {1000, 276}, {0, 1});
        SetCell(homeButtons, {490, 128});
    }
    Place(shopGrid, {0.5f, 0}, {0, m.gridTop}, {m.width, m.gridHeight}, {0.5f, 0});
    SetCell(shopGrid, m.cell);
    Place(shopPaging, {0.5f, 0}, {0, m.pagingTop}, {m.width, 118}, {0.5f, 0});
    Place(shopPresentation, {0.5f, 0}, {0, m.presTop}, {m.width, m.presHeight}, {0.5f, 0});
    for (const Engine::ObjectRef& hint : hints) {
        if (portrait)
            Place(hint, {0.5f, 0}, {0, 152}, {1040, 104}, {0.5f, 0});
        else
            Place(hint, {0.5f, 0}, {0, 28}, {1100, 104}, {0.5f, 0});
    }
    ArrangeCamera(portrait);
}

void HBScreenLayout::ArrangeCamera(bool portrait) {
    Engine::Camera* cam = camera.Get();
    if (cam == nullptr || baseSize_ <= 0)
        return;
    Engine::Transform& t = cam->transform();
    if (!portrait) {
        cam->orthographicSize = baseSize_;
        const float across = 2 * baseSize_ * cam->Aspect();
        t.localPosition = basePosition_ + t.Right() * (kLandscapeHouseShift * across);
        return;
    }
    // The whole house across and in the upper part of the screen, centred there; the camera's
    // zoom may go out as far.
    const Engine::Bounds house = HouseBounds();
    const Engine::Vec3 right = t.Right(), up = t.Up(), forward = t.Forward();
    float minR = 1e30f, maxR = -1e30f, minU = 1e30f, maxU = -1e30f;
    for (int i = 0; i < 8; ++i) {
        const Engine::Vec3 c{(i & 1) ? house.max.x : house.min.x, (i & 2) ? house.max.y : 0,
                             (i & 4) ? house.max.z : house.min.z};
        minR = std::min(minR, Engine::Dot(c, right)), maxR = std::max(maxR, Engine::Dot(c, right));
        minU = std::min(minU, Engine::Dot(c, up)), maxU = std::max(maxU, Engine::Dot(c, up));
    }
    const float fitAcross = (maxR - minR) / (2 * cam->Aspect());
    const float fitDown = (maxU - minU) / (2 * kPortraitHouseShare);
    cam->orthographicSize = std::max({fitAcross * kFitMargin, fitDown * kFitMargin, baseSize_});
    if (CamerasAndControls::PanZoom* zoom = panZoom.Get())
        zoom->zoomOutMax = std::max(zoom->zoomOutMax, cam->orthographicSize);
    // Centre the house's box on the view's axis, then draw it higher up the screen.
    const Engine::Vec3 centre = house.Center();
    Engine::Vec3 offset = centre - basePosition_;
    offset = offset - forward * Engine::Dot(offset, forward);
    const float raise = (0.5f - kPortraitHouseHeight) * 2 * cam->orthographicSize;
    t.localPosition = basePosition_ + offset - up * raise;
    // Moved down the screen, the view's lower edge may dip under the lawn, where nothing is
    // drawn: stepping back along the view changes nothing in an orthographic picture but lifts it.
    const float lowest = t.localPosition.y - std::fabs(up.y) * cam->orthographicSize;
    if (lowest < kLowestViewHeight && forward.y < -1e-3f)
        t.localPosition = t.localPosition + forward * ((lowest - kLowestViewHeight) / -forward.y);
}

Engine::Bounds HBScreenLayout::HouseBounds() const {
    const Engine::GameObject* object = house.Get();
    Engine::Bounds bounds = object ? Engine::RenderedBounds(*object) : Engine::Bounds{};
    if (bounds.IsEmpty())
        bounds.Encapsulate(Engine::Vec3{});
    return bounds;
}

}  // namespace Korvani::HouseBuilding
