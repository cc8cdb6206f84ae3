/*
 * Scrolls a filled list by switching its entries on and off instead of moving them. Update runs
 * once a frame and turns wheel notches or pointer movement into ScrollBy calls, which clamp first_
 * and let Apply show the entries from first_ to first_ + shown_ - 1. Wheel and Drag act only while
 * the list's own window is the topmost modal one. A drag also switches off the entries' buttons
 * through HoldClicks until the release or the pager's destruction. The bar is derived afresh from
 * first_, shown_ and the live entry count.
 */
#include "UI/ListPager.h"

#include <algorithm>
#include <cmath>

#include "UI/ListFill.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindow.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Korvani::UI {

namespace {

// A press that moves this far (screen pixels) is a drag, as the game's tap rule has it.
constexpr float kDragPixels = 10;
// Both are in the canvas units of sizeDelta, not in screen pixels like kDragPixels.
constexpr float kIndicatorWidth = 8;
constexpr float kIndicatorGap = 14;

// This rectangle is compared with pointer positions, whereas PlaceIndicator lays out with
// anchoredPosition and sizeDelta.
const Engine::Rect* ScreenRect(const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    return rect ? &rect->rect : nullptr;
}

// The search starts at the object itself and goes up through its parents, so the nearest enclosing
// window wins.
const UIWindow* WindowAround(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (const auto* window = o->GetComponent<UIWindow>())
            return window;
    }
    return nullptr;
}

}  // namespace

ListPager& ListPager::Attach(Engine::GameObject& container, int shown) {
    ListPager* pager = container.GetComponent<ListPager>();
    if (pager == nullptr)
        pager = &container.AddComponent<ListPager>();
    // At least one entry stays shown, even when the caller passes zero or less.
    pager->shown_ = std::max(1, shown);
    pager->first_ = 0;
    pager->Apply();
    return *pager;
}

int ListPager::Count() const {
    // Counted in place: the pager looks at its list every frame.
    int count = 0;
    // Destroyed children can still be in the list, so they are skipped here and in Apply alike;
    // both must number the entries the same way.
    for (const auto& child : gameObject().Children())
        count += child->IsDestroyed() ? 0 : 1;
    return count;
}

void ListPager::ScrollBy(int entries) {
    // With 10 entries and 7 shown, the last start is 3, so moving by 5 from 2 stops at 3. A list
    // shorter than the page gives 0, which keeps the clamp's bounds in order.
    const int last = std::max(0, Count() - shown_);
    const int first = std::clamp(first_ + entries, 0, last);
    if (first == first_)
        return;
    first_ = first;
    Apply();
}

void ListPager::Apply() {
    int index = 0;
    for (const auto& child : gameObject().Children()) {
        if (child->IsDestroyed())
            continue;
        child->SetActive(index >= first_ && index < first_ + shown_);
        ++index;
    }
    PlaceIndicator();
}

void ListPager::Update() {
    Wheel();
    Drag();
    // Repeated each frame because entries can come or go without a scroll.
    PlaceIndicator();
}

void ListPager::OnDestroy() {
    // A pager destroyed in mid-drag would otherwise leave the surviving buttons uninteractable.
    HoldClicks(false);
}

void ListPager::Wheel() {
    const Engine::Runtime* runtime = GetRuntime();
    if (runtime == nullptr || runtime->input.ScrollDelta() == 0)
        return;
    const UIWindow* window = WindowAround(gameObject());
    // The wheel works over the whole window, while a drag has to begin on the list itself.
    const Engine::Rect* area = window ? ScreenRect(window->gameObject()) : nullptr;
    if (area == nullptr || !area->Contains(runtime->input.PointerPosition()) ||
        !TopmostWindowIsMine())
        return;
    // The wheel turned forward brings back what lies above, one entry per notch.
    const float notches = runtime->input.ScrollDelta();
    // Rounding up makes a fractional turn count: 0.25 moves one entry, where truncation would give
    // none.
    const int entries = static_cast<int>(std::ceil(std::fabs(notches)));
    ScrollBy(notches > 0 ? -entries : entries);
}

void ListPager::Drag() {
    const Engine::Runtime* runtime = GetRuntime();
    const Engine::Rect* list = ScreenRect(gameObject());
    if (runtime == nullptr || list == nullptr)
        return;
    const Engine::Input& input = runtime->input;
    if (input.PointerDown() && Count() > shown_ && list->Contains(input.PointerPressPosition()) &&
        TopmostWindowIsMine()) {
        pressed_ = true;
        dragging_ = false;
        pressY_ = input.PointerPressPosition().y;
        pressFirst_ = first_;
    }
    // The release frame is included so that the pointer's last movement still counts.
    if (pressed_ && (input.PointerHeld() || input.PointerUp())) {
        const float moved = input.PointerPosition().y - pressY_;
        if (!dragging_ && std::fabs(moved) >= kDragPixels) {
            dragging_ = true;
            HoldClicks(true);
        }
        const float step = list->h / static_cast<float>(std::max(1, shown_));
        if (dragging_ && step > 0) {
            // The list follows the pointer: moving it up brings up what lies below.
            const int target = pressFirst_ - static_cast<int>(std::lround(moved / step));
            ScrollBy(target - first_);
        }
    }
    if (input.PointerUp()) {
        // The release that ended a drag has been seen by the interface already, which found the
        // entries held back and clicked none of them.
        pressed_ = false;
        dragging_ = false;
        HoldClicks(false);
    }
}

void ListPager::HoldClicks(bool hold) {
    if (!hold) {
        for (const auto& button : held_) {
            if (Engine::Button* b = button.Get())
                b->interactable = true;
        }
        held_.clear();
        return;
    }
    for (Engine::GameObject* entry : ListFill::Entries(gameObject())) {
        auto* button = entry->GetComponent<Engine::Button>();
        // Only buttons that were interactable are recorded, so the release does not enable one
        // that was already disabled.
        if (button != nullptr && button->interactable) {
            button->interactable = false;
            held_.push_back(Engine::RefTo(button));
        }
    }
}

// The first modal window in OpenWindows' order decides. A list inside a non-modal panel therefore
// gets false and answers neither wheel nor drag.
bool ListPager::TopmostWindowIsMine() const {
    const Engine::Scene* scene = gameObject().GetScene();
    const UIWindow* mine = WindowAround(gameObject());
    if (scene == nullptr || mine == nullptr)
        return false;
    const std::vector<UIWindow*> open = UIWindow::OpenWindows(*scene);
    for (const UIWindow* window : open) {
        // Panels without a blocker (the event panel, the action list) lie under no window.
        if (window->IsModal())
            return window == mine;
    }
    return false;
}

Engine::GameObject& ListPager::Indicator() {
    if (Engine::GameObject* indicator = indicator_.Get())
        return *indicator;
    // Placed beside the container rather than in it, since a child of the container would be
    // counted and hidden as an entry.
    Engine::GameObject* parent = gameObject().Parent();
    Engine::GameObject& indicator =
        UIWidgets::Node(parent ? *parent : gameObject(), "ListIndicator");
    auto& image = indicator.AddComponent<Engine::Image>();
    image.color = Style::kListText.WithAlpha(0.45f);
    image.cornerRadius = kIndicatorWidth / 2;
    // The bar is only drawn; it must not catch presses meant for what lies under it.
    image.raycastTarget = false;
    indicator_ = indicator.GetRef();
    return indicator;
}

void ListPager::PlaceIndicator() {
    const int count = Count();
    const auto* list = gameObject().GetComponent<Engine::RectTransform>();
    if (count <= shown_ || list == nullptr) {
        if (Engine::GameObject* indicator = indicator_.Get())
            indicator->SetActive(false);
        return;
    }
    Engine::GameObject& indicator = Indicator();
    indicator.SetActive(true);
    // Beside the list's right edge, as tall as the shown part is of the whole, where it lies.
    const Engine::Vec2 size = list->sizeDelta;
    const float top = list->anchoredPosition.y - list->pivot.y * size.y;
    const float right = list->anchoredPosition.x + (1 - list->pivot.x) * size.x;
    // With 20 entries, 7 shown and a height of 700, the bar is 245 long. Starting at entry 5 it
    // lies 175 down; at the last start, 13, it lies 455 down and ends exactly at 700.
    const float length = size.y * static_cast<float>(shown_) / static_cast<float>(count);
    const float offset = size.y * static_cast<float>(first_) / static_cast<float>(count);
    UIWidgets::RectOf(indicator).Place(list->anchorMin, {right + kIndicatorGap, top + offset},
                                       {kIndicatorWidth, length}, {0, 0});
}

}  // namespace Korvani::UI
