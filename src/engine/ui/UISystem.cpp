/*
 * Layout sorts the active root canvases and walks down each one, writing a screen rectangle and
 * scale into every RectTransform it places; scroll views and layout groups change how their
 * children are placed. Hit testing then walks the same canvases and reads those rectangles, so it
 * answers for the last Layout. ProcessPointer builds on the hit test: it records what the
 * interface took, updates hover, starts presses and slider drags, lets scrolling cancel a press,
 * and clicks on release. Presses, slider drags and scroll gestures are kept from frame to frame.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

void UISystem::Reset() {
    // The entries hold plain object pointers, so they must not outlive their scene. With the list
    // empty, hit tests find nothing until the next Layout.
    canvases_.clear();
    pressed_ = {};
    dragging_ = {};
    hovered_ = {};
    pressTaken_ = false;
    releaseTaken_ = false;
    scrolls_.Reset();
}

void UISystem::Layout(Scene& scene, int screenWidth, int screenHeight) {
    canvases_.clear();
    for (const auto& root : scene.Roots()) {
        if (!root->ActiveSelf() || root->IsDestroyed())
            continue;
        if (Canvas* canvas = root->GetComponent<Canvas>()) {
            canvases_.push_back(
                {root.get(), canvas->Scale(screenWidth, screenHeight, interfaceScale),
                 canvas->ScaleFactor(screenWidth, screenHeight), canvas->fitMargin});
        }
    }
    // Stable, so canvases with equal sort orders keep the order of the scene's roots. HitTest
    // reads the list backwards, which makes the later one win.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const CanvasEntry& a, const CanvasEntry& b) {
                         return a.object->GetComponent<Canvas>()->sortOrder <
                                b.object->GetComponent<Canvas>()->sortOrder;
                     });
    // Set before anything is placed, because Compute and SizeDelta are both given it further down.
    portrait_ = Canvas::IsPortrait(screenWidth, screenHeight);
    Rect screenRect{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    for (const CanvasEntry& entry : canvases_) {
        if (auto* rt = entry.object->GetComponent<RectTransform>()) {
            rt->rect = screenRect;
            rt->layoutScale = entry.scale;
        }
        LayoutCanvas(*entry.object, screenRect, entry.scale, entry.fitted, entry.margin);
    }
}

namespace {
// Within half a pixel: a rectangle laid out to the screen's edge is inside it.
bool Inside(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}
}  // namespace

void UISystem::LayoutCanvas(GameObject& canvas, const Rect& screenRect, float scale, float fitted,
                            float margin) {
    // One scale serves all children when the interface scale does not enlarge the canvas, or when
    // a layout group arranges them as a run.
    if (canvas.GetComponent<LayoutGroup>() != nullptr || scale <= fitted) {
        LayoutChildren(canvas, screenRect, scale);
        return;
    }
    // The margin is in canvas units: 20 at a fitted scale of 0.5 keeps 10 pixels free on each
    // side.
    const float inset = margin * fitted;
    const Rect room{screenRect.x + inset, screenRect.y + inset, screenRect.w - 2 * inset,
                    screenRect.h - 2 * inset};
    for (const auto& child : canvas.Children()) {
        const auto* rt = child->GetComponent<RectTransform>();
        // A child that does not grow with the interface keeps the fitted scale.
        float own = fitted;
        if (rt != nullptr && rt->growsWithInterface) {
            // Within the margins where it fits there at the fitted scale, else the whole screen.
            const bool inRoom = Inside(room, rt->Compute(screenRect, fitted, portrait_));
            own = FitScale(*rt, screenRect, inRoom ? room : screenRect, fitted, scale);
        }
        PlaceChild(*child, screenRect, own, nullptr);
    }
}

// Every edge of an element's rectangle moves in proportion to the scale, so the largest scale at
// which it stays within `bounds` is where its first edge meets theirs.
float UISystem::FitScale(const RectTransform& rt, const Rect& parent, const Rect& bounds,
                         float fitted, float scale) const {
    const Rect big = rt.Compute(parent, scale, portrait_);
    if (Inside(bounds, big))
        return scale;
    const Rect small = rt.Compute(parent, fitted, portrait_);
    float best = scale;
    // The room left at each edge, at the fitted scale and at the chosen one.
    const auto limit = [&](float atFitted, float atChosen) {
        // Only an edge that sticks out at the chosen scale and has more room at the fitted one
        // sets a limit. With 30 pixels of room at scale 1 and -10 at scale 2, the edges meet at 1
        // + 1 * 30 / 40 = 1.75. The second condition also keeps the divisor above zero.
        if (atChosen < 0 && atFitted > atChosen)
            best = std::min(best, fitted + (scale - fitted) * atFitted / (atFitted - atChosen));
    };
    limit(small.x - bounds.x, big.x - bounds.x);
    limit(small.y - bounds.y, big.y - bounds.y);
    limit(bounds.x + bounds.w - (small.x + small.w), bounds.x + bounds.w - (big.x + big.w));
    limit(bounds.y + bounds.h - (small.y + small.h), bounds.y + bounds.h - (big.y + big.h));
    // An element that already sticks out at the fitted scale gives a limit below it; the result
    // never drops under the fitted scale.
    return std::max(best, fitted);
}

namespace {
// The height a scroll view's content needs for its laid-out children, in pixels: its column's or
// grid's run plus padding; the rectangle's own height for other content.
float NeededHeight(const GameObject& content, const Rect& rect, float scale, bool portrait) {
    const auto* group = content.GetComponent<LayoutGroup>();
    if (group == nullptr || group->kind == LayoutKind::Row)
        return rect.h;
    float along = 0;
    int n = 0;
    for (const auto& child : content.Children()) {
        // Counts the same children that LayoutGroupChildren arranges; if the two differed, the
        // scroll range would not match the content.
        if (!child->ActiveSelf() || child->IsDestroyed())
            continue;
        if (const auto* rt = child->GetComponent<RectTransform>()) {
            along += rt->SizeDelta(portrait).y;
            ++n;
        }
    }
    const float padding = (group->paddingTop + group->paddingBottom) * scale;
    if (n == 0)
        return padding;
    if (group->kind == LayoutKind::Grid) {
        const float inner = rect.w - (group->paddingLeft + group->paddingRight) * scale;
        const float cw = group->cellSize.x * scale, gap = group->spacing * scale;
        // The last column needs no gap after it, so one gap is added to the width: 320 pixels with
        // cells of 100 and gaps of 10 give 330 / 110 = 3 columns. Seven children then need (7 + 2)
        // / 3 = 3 rows. LayoutGroupChildren uses the same formula, and the two must stay in step.
        const int cols = std::max(1, static_cast<int>(std::floor((inner + gap) / (cw + gap))));
        const int rows = (n + cols - 1) / cols;
        return padding + static_cast<float>(rows) * group->cellSize.y * scale +
               static_cast<float>(rows - 1) * gap;
    }
    return padding + along * scale + static_cast<float>(n - 1) * group->spacing * scale;
}
}  // namespace

void UISystem::LayoutChildren(GameObject& parent, const Rect& parentRect, float scale) {
    // A layout group takes over the placing entirely, so a ScrollRect on the same object would
    // never get to place its content.
    if (parent.GetComponent<LayoutGroup>() != nullptr) {
        LayoutGroupChildren(parent, parentRect, scale);
        return;
    }
    ScrollRect* scroll = parent.GetComponent<ScrollRect>();
    // Under a disabled scroll view the content is placed like any other child, neither grown nor
    // moved by the offset.
    if (scroll != nullptr && !scroll->enabled)
        scroll = nullptr;
    for (const auto& child : parent.Children())
        PlaceChild(*child, parentRect, scale, scroll);
}

void UISystem::PlaceChild(GameObject& child, const Rect& parentRect, float scale,
                          ScrollRect* scroll) {
    const GameObject* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    // A child without a RectTransform passes its parent's rectangle on to its own children.
    Rect childRect = parentRect;
    if (auto* rt = child.GetComponent<RectTransform>()) {
        rt->drivenByLayout = false;
        rt->layoutScale = scale;
        rt->rect = rt->Compute(parentRect, scale, portrait_);
        // The content is grown and shifted before the recursion below, so everything inside it is
        // laid out from the scrolled position.
        if (&child == content) {
            rt->rect = scroll->PlaceContent(rt->rect, parentRect, scale,
                                            NeededHeight(child, rt->rect, scale, portrait_));
        }
        childRect = rt->rect;
    }
    LayoutChildren(child, childRect, scale);
}

void UISystem::LayoutGroupChildren(GameObject& parent, const Rect& parentRect, float scale) {
    const LayoutGroup& group = *parent.GetComponent<LayoutGroup>();
    Rect inner{parentRect.x + group.paddingLeft * scale, parentRect.y + group.paddingTop * scale,
               parentRect.w - (group.paddingLeft + group.paddingRight) * scale,
               parentRect.h - (group.paddingTop + group.paddingBottom) * scale};
    const float gap = group.spacing * scale;

    std::vector<RectTransform*> items;
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed())
            continue;
        if (auto* rt = child->GetComponent<RectTransform>())
            items.push_back(rt);
    }

    if (group.kind == LayoutKind::Grid) {
        float cw = group.cellSize.x * scale, ch = group.cellSize.y * scale;
        int cols = std::max(1, static_cast<int>(std::floor((inner.w + gap) / (cw + gap))));
        // Centring goes by the columns really filled. With room for 4 cells of 100 and gaps of 10
        // in 430 pixels but only 2 items, the run is 210 wide and starts 110 in.
        int used = std::min<int>(cols, static_cast<int>(items.size()));
        float startX = inner.x;
        if (group.centerAlong && used > 0)
            startX += (inner.w - (used * cw + (used - 1) * gap)) * 0.5f;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Fills row by row: with 3 columns, item 5 lands in column 2 of row 1, both counted
            // from 0.
            int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
            items[i]->rect = {startX + col * (cw + gap), inner.y + row * (ch + gap), cw, ch};
        }
    } else {
        const bool row = group.kind == LayoutKind::Row;
        float total = 0;
        for (RectTransform* rt : items) {
            const Vec2 size = rt->SizeDelta(portrait_);
            total += (row ? size.x : size.y) * scale;
        }
        if (!items.empty())
            total += gap * static_cast<float>(items.size() - 1);
        float cursor = row ? inner.x : inner.y;
        // A run longer than the space gives a negative shift, so it overflows equally at both
        // ends.
        if (group.centerAlong)
            cursor += ((row ? inner.w : inner.h) - total) * 0.5f;
        for (RectTransform* rt : items) {
            const Vec2 size = rt->SizeDelta(portrait_);
            float along = (row ? size.x : size.y) * scale;
            float across =
                group.expandAcross ? (row ? inner.h : inner.w) : (row ? size.y : size.x) * scale;
            // Across the run an item either fills the inner size or keeps its own size and is
            // centred.
            float offset = group.expandAcross ? 0 : ((row ? inner.h : inner.w) - across) * 0.5f;
            rt->rect = row ? Rect{cursor, inner.y + offset, along, across}
                           : Rect{inner.x + offset, cursor, across, along};
            cursor += along + gap;
        }
    }
    // The items' rectangles come from the group rather than from Compute, and must be final here
    // because their children are laid out inside them.
    for (RectTransform* rt : items) {
        rt->drivenByLayout = true;
        rt->layoutScale = scale;
        LayoutChildren(rt->gameObject(), rt->rect, scale);
    }
}

namespace {
bool TakesPointer(const GameObject& o) {
    if (auto* img = o.GetComponent<Image>(); img && img->raycastTarget)
        return true;
    if (auto* label = o.GetComponent<Label>(); label && label->raycastTarget)
        return true;
    if (auto* bar = o.GetComponent<ProgressBar>(); bar && bar->interactive)
        return true;
    return false;
}

template <class Target>
void CollectTargets(GameObject& o, Rect clip, std::vector<Target>& out) {
    if (!o.ActiveSelf() || o.IsDestroyed())
        return;
    const auto* rt = o.GetComponent<RectTransform>();
    // An element is added before its children, so the list runs from back to front. A scroll
    // view's own entry gets the clip from outside it, as its own rectangle narrows the clip only
    // afterwards.
    if (o.layer == Layer::UI && rt != nullptr && TakesPointer(o))
        out.push_back({&o, clip});
    // What a scroll view holds is only seen, and pressed, inside it.
    if (const auto* view = o.GetComponent<ScrollRect>(); rt != nullptr && view && view->enabled) {
        // Nested views add up: one spanning 0 to 100 and one inside it spanning 50 to 200 leave 50
        // to 100. With nothing left, no descendant can be hit and the subtree is skipped.
        clip = clip.Intersect(rt->rect);
        if (clip.w <= 0 || clip.h <= 0)
            return;
    }
    for (const auto& child : o.Children())
        CollectTargets(*child, clip, out);
}

constexpr Rect kNoClip{-1e9f, -1e9f, 2e9f, 2e9f};
}  // namespace

void UISystem::CollectHitTargets(const Scene& scene, std::vector<HitTarget>& out) const {
    (void)scene;
    out.clear();
    for (const CanvasEntry& entry : canvases_) {
        // Starts at the canvas's children, so the canvas object itself is not a target.
        for (const auto& child : entry.object->Children())
            CollectTargets(*child, kNoClip, out);
    }
}

GameObject* UISystem::HitTest(const Scene& scene, Vec2 screenPoint) const {
    // The buffer is a member so that its storage is reused between tests; its contents count only
    // until the next one.
    CollectHitTargets(scene, scratch_);
    // Backwards, from front to back: children come before their parents and later siblings before
    // earlier ones. The point must lie in both the element and the part its scroll views leave
    // visible.
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
        if (it->clip.Contains(screenPoint) &&
            it->object->GetComponent<RectTransform>()->rect.Contains(screenPoint)) {
            return it->object;
        }
    }
    return nullptr;
}

Button* UISystem::ButtonAt(const Scene& scene, Vec2 screenPoint) const {
    for (GameObject* o = HitTest(scene, screenPoint); o != nullptr; o = o->Parent()) {
        // Looked for before the canvas check, so a button on the canvas object itself still
        // counts.
        if (Button* b = o->GetComponent<Button>())
            return b;
        if (o->GetComponent<Canvas>() != nullptr)
            break;
    }
    return nullptr;
}

void UISystem::RecordTaken(const Scene& scene, const Input& input) {
    // Changes only on a press and so holds until the next one, while the release flag is worked
    // out anew every frame.
    if (input.PointerDown())
        pressTaken_ = IsOverUI(scene, input.PointerPressPosition());
    releaseTaken_ = input.PointerUp() && IsOverUI(scene, input.PointerPosition());
}

void UISystem::ProcessPointer(Scene& scene, Input& input) {
    clicked_ = false;
    // Must come before any click handler, which could close the window that the pointer is over.
    RecordTaken(scene, input);
    const Vec2 pos = input.PointerPosition();
    Button* over = ButtonAt(scene, pos);
    // The old button loses its hover before the new one gains it, so at most one is marked by this
    // method.
    if (Button* old = hovered_.Get(); old != nullptr && old != over)
        old->hovered = false;
    if (over != nullptr)
        over->hovered = true;
    hovered_ = RefTo(over);

    if (input.PointerDown()) {
        // Where the press happened: a release may have moved the pointer within the same frame.
        const Vec2 pressAt = input.PointerPressPosition();
        Button* target = pressAt == pos ? over : ButtonAt(scene, pressAt);
        if (target != nullptr && target->interactable) {
            pressed_ = RefTo(target);
            target->pressed = true;
        }
        // A slider is found even when the hit element is a child of it, and a press may arm both a
        // button and a slider.
        for (GameObject* o = HitTest(scene, pressAt); o != nullptr; o = o->Parent()) {
            if (auto* bar = o->GetComponent<ProgressBar>(); bar && bar->interactive) {
                dragging_ = RefTo(bar);
                break;
            }
        }
    }
    // The slider follows while the pointer is held, even off the bar. For a bar at x 100 and 200
    // wide, x 150 passes 0.25 and x 350 passes 1.25.
    if (ProgressBar* bar = dragging_.Get(); bar && input.PointerHeld()) {
        const Rect& r = bar->gameObject().GetComponent<RectTransform>()->rect;
        if (r.w > 0)
            bar->SetValue((pos.x - r.x) / r.w);
    }
    // Must come before the release is handled: a drag drops the pressed button here, so the
    // release finds none to click.
    if (scrolls_.Process(*this, scene, input))
        CancelPress();
    if (input.PointerUp()) {
        dragging_ = {};
        Button* pressed = pressed_.Get();
        // Cleared before Click runs, so a handler does not meet the finished press still stored.
        pressed_ = {};
        if (pressed != nullptr) {
            pressed->pressed = false;
            // The release must be over the button that was pressed, and that button may have been
            // disabled, hidden or destroyed since the press.
            if (pressed == over && pressed->interactable && !pressed->gameObject().IsDestroyed() &&
                pressed->gameObject().ActiveInHierarchy()) {
                clicked_ = true;
                pressed->Click();
            }
        }
    }
}

// A press that became a drag of a list lets go of its button: the release will not click it.
void UISystem::CancelPress() {
    if (Button* pressed = pressed_.Get())
        pressed->pressed = false;
    pressed_ = {};
}

}  // namespace Engine
