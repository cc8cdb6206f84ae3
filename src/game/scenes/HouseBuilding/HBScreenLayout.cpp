#include "HouseBuilding/HBScreenLayout.h"

#include <algorithm>

#include "UI/UIWidgets.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/ui/LayoutGroup.h"

namespace Korvani::HouseBuilding {

namespace {

using W = UI::UIWidgets;

constexpr float kMargin = 30;
constexpr float kLandscapeAspect = 16.0f / 9.0f;
// In portrait the house's centre is drawn this far down the screen (a fraction of its height),
// above the shop sheet.
constexpr float kPortraitHouseHeight = 0.3f;

struct ShopMetrics {
    Engine::Vec2 card;
    Engine::Vec2 cell;
    float gridTop, gridHeight, pagingTop, presTop, presHeight, width;
};

constexpr ShopMetrics kLandscapeShop{{820, 1024}, {179, 196}, 112, 620, 748, 884, 124, 764};
constexpr ShopMetrics kPortraitShop{{1860, 1600}, {430, 322}, 120, 1000, 1140, 1278, 290, 1768};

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
        Place(homeButtons, {0.5f, 1}, {0, -kMargin - m.card.y - 24}, {1860, 276}, {0.5f, 1});
        SetCell(homeButtons, {920, 128});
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
            Place(hint, {0.5f, 0}, {0, 152}, {1860, 104}, {0.5f, 0});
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
        t.localPosition = basePosition_;
        cam->orthographicSize = baseSize_;
        return;
    }
    // As much of the house across as the landscape view shows, as far as the zoom allows.
    const float size = std::min(zoomOutMax, baseSize_ * kLandscapeAspect / cam->Aspect());
    cam->orthographicSize = std::max(size, baseSize_);
    const float raise = (0.5f - kPortraitHouseHeight) * 2 * cam->orthographicSize;
    t.localPosition = basePosition_ - t.Up() * raise;
}

}  // namespace Korvani::HouseBuilding
