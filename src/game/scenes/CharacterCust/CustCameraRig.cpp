/*
 * Keeps an orthographic camera framed on a pose inside the part of the screen the active panel
 * leaves free. Callers set a target with GlideTo or SnapTo; each Update moves the shown pose a
 * share of the way there and places the camera anew. The free area is worked out again every time,
 * so a resized screen or a switched panel takes effect at the next update, at once and without a
 * glide.
 */
#include "CharacterCust/CustCameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Korvani::CharacterCust {

namespace {
// How many world units of the pose a free area shows per pixel: the larger, the closer.
float Fit(const Engine::Rect& area, const CustCameraPose& pose) {
    // Zero marks an area with no room, which lets FreeArea rule it out and avoids choosing it.
    if (area.w <= 0 || area.h <= 0)
        return 0;
    return std::min(area.w / pose.halfWidth, area.h / pose.orthographicSize);
}
}  // namespace

// Copies the values, so later changes to the marker's pose have no effect until this is called
// again. Nothing moves before the next Step.
void CustCameraRig::GlideTo(const CustCameraPose& pose) {
    target_.lookAt = pose.lookAt;
    target_.orthographicSize = pose.orthographicSize;
    target_.halfWidth = pose.halfWidth;
}

void CustCameraRig::SnapTo(const CustCameraPose& pose) {
    GlideTo(pose);
    shown_.lookAt = pose.lookAt;
    shown_.orthographicSize = pose.orthographicSize;
    shown_.halfWidth = pose.halfWidth;
    Apply();
}

void CustCameraRig::Update() {
    Step(static_cast<float>(Engine::Runtime::Instance().time.deltaTime));
}

void CustCameraRig::Step(float deltaSeconds) {
    // Exponential easing, so the glide's pace does not depend on the frame rate: at rate 7 a frame
    // of 1/60 s covers about 11% of what is left, one of 0.1 s about 50%. A negative time counts
    // as zero, or the pose would move away from its target.
    const float k = 1.0f - std::exp(-glideRate * std::max(deltaSeconds, 0.0f));
    shown_.lookAt = Engine::Lerp(shown_.lookAt, target_.lookAt, k);
    shown_.orthographicSize = Engine::Lerp(shown_.orthographicSize, target_.orthographicSize, k);
    shown_.halfWidth = Engine::Lerp(shown_.halfWidth, target_.halfWidth, k);
    Apply();
}

void CustCameraRig::RemapRefs(const Engine::RefMap& map) {
    for (Engine::ObjectRef& panel : panels)
        map.Remap(panel);
}

Engine::Rect CustCameraRig::FreeArea(int screenWidth, int screenHeight) const {
    const auto w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const Engine::Rect screen{0, 0, w, h};
    const Engine::Rect* cover = nullptr;
    for (const Engine::ObjectRef& ref : panels) {
        const Engine::GameObject* panel = ref.Get();
        if (panel != nullptr && panel->ActiveInHierarchy()) {
            if (const auto* rect = panel->GetComponent<Engine::RectTransform>())
                cover = &rect->rect;
        }
    }
    // With several active panels the last in the list counts.
    if (cover == nullptr || cover->w <= 0 || cover->h <= 0)
        return screen;
    const Engine::Rect sides[] = {
        {0, 0, std::max(0.0f, cover->x), h},                          // left of it
        {cover->Right(), 0, std::max(0.0f, w - cover->Right()), h},   // right of it
        {0, 0, w, std::max(0.0f, cover->y)},                          // above it
        {0, cover->Bottom(), w, std::max(0.0f, h - cover->Bottom())}  // below it
    };
    // Judged by the target rather than the shown pose, so the chosen side doesn't switch halfway
    // through a glide. On 1920 x 1080 with a panel at x = 1220, 660 wide, the left strip gives
    // min(1220 / 0.9, 1080 / 1.33), about 812, far more than the 40 pixels on the right. A tie
    // keeps the earlier side.
    const Engine::Rect* best = &sides[0];
    for (const Engine::Rect& side : sides) {
        if (Fit(side, target_) > Fit(*best, target_))
            best = &side;
    }
    return Fit(*best, target_) > 0 ? *best : screen;
}

// The orthographic view that shows the pose's box inside the free area, centred there.
void CustCameraRig::Apply() {
    const Engine::Screen& screen = Engine::Runtime::Instance().screen;
    const auto w = static_cast<float>(std::max(screen.width, 1));
    const auto h = static_cast<float>(std::max(screen.height, 1));
    const Engine::Rect area = FreeArea(screen.width, screen.height);
    // The view's half height such that the pose's half height fills the area's, or its half
    // width the area's width, whichever is tighter.
    const float size =
        std::max(shown_.orthographicSize * h / area.h, shown_.halfWidth * h / area.w);
    const Engine::Vec2 centre = area.Center();
    // How far the area's centre lies from the screen's, in world units. For a left strip 1220 wide
    // on 1920 x 1080 and size 1.33 it is about -0.86, so the view moves 0.86 to the right and the
    // model appears to the left. Pixel y grows downwards, hence the reversed sign for up.
    const float right = (centre.x / w * 2 - 1) * size * (w / h);
    const float up = (1 - centre.y / h * 2) * size;
    const Engine::Vec3 viewCentre =
        shown_.lookAt - view.Rotate({1, 0, 0}) * right - view.Rotate({0, 1, 0}) * up;
    transform().localRotation = view;
    // Backing off along the view direction doesn't change the model's size in an orthographic
    // view.
    transform().localPosition = viewCentre - view.Rotate({0, 0, 1}) * distance;
    if (auto* camera = gameObject().GetComponent<Engine::Camera>())
        camera->orthographicSize = size;
}

}  // namespace Korvani::CharacterCust
