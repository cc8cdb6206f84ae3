/*
 * Walks the object tree of each canvas and turns its components into calls on the batch, whose
 * call order is the painting order. Build starts a Visit per canvas; Visit passes the scale and an
 * optional label colour down the tree and leaves the shapes to the draw helpers. Text goes through
 * the text cache, and pictures with a model through the picture cache. Both AddWorldLabels and
 * Build set now_, the time that marks cached texts as used. The batch's Begin and Flush are left
 * to the caller.
 */
#include "render/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/PictureLibrary.h"
#include "engine/WorldLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "render/PictureCache.h"
#include "render/TextCache.h"
#include "render/UIBatch.h"

namespace Render {

namespace {
using Engine::Color;
using Engine::Rect;
using Engine::Vec2;

// Multiplies alpha too, so a tint with alpha 0.5 turns 0.8 into 0.4.
Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// Gives null for a missing component and for a disabled one, so callers need a single check.
template <class T>
const T* Enabled(const Engine::GameObject& o) {
    const T* c = o.GetComponent<T>();
    return c != nullptr && c->enabled ? c : nullptr;
}

// The largest centred square: a 100 x 60 rect at the origin gives side 60 at x 20, y 0.
Rect SquareIn(const Rect& r) {
    const float side = std::min(r.w, r.h);
    return {r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
}

// Rounds to a whole pixel because text quads have no soft edge and would blur between pixels.
// Start 10, room 100, size 33 in the middle gives 43.5, drawn at 44. A size larger than the room
// gives a negative offset, so centred text overhangs both sides equally.
float Aligned(float start, float room, float size, int where) {  // where: 0 start, 1 middle, 2 end
    float offset = where == 0 ? 0 : (where == 1 ? (room - size) * 0.5f : room - size);
    return std::round(start + offset);
}
}  // namespace

void UIRenderer::AddWorldLabels(const std::vector<WorldLabelAnchor>& labels, const ViewSetup& view,
                                const Engine::UISystem& ui, int width, int height, double now) {
    now_ = now;
    // Takes the first canvas's scale; with no canvas, a default one supplies it, so labels still
    // get a size.
    const float scale = ui.Canvases().empty() ? Engine::Canvas{}.ScaleFactor(width, height)
                                              : ui.Canvases().front().scale;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (const WorldLabelAnchor& anchor : labels) {
        const Engine::WorldLabel& label = *anchor.label;
        if (label.text.empty())
            continue;
        // The result is read as normalised device coordinates, with the visible range from -1 to 1
        // on each axis.
        const Engine::Vec3 clip = view.viewProj.TransformPoint(anchor.position);
        if (clip.z < -1 || clip.z > 1)
            continue;  // outside the view's depth range
        // Flips y, as the batch counts from the top: clip y 1 lands on row 0. At width 800, clip x
        // 0.5 lands on 600.
        const Vec2 at{(clip.x + 1) * 0.5f * w, (1 - clip.y) * 0.5f * h};
        TextRequest request;
        request.text = label.text;
        request.pixelSize = static_cast<int>(std::lround(label.fontSize * scale));
        request.bold = label.bold;
        const TextImage* image = text_.Get(request, now_);
        if (image == nullptr)
            continue;
        const auto tw = static_cast<float>(image->width), th = static_cast<float>(image->height);
        const Rect textRect{std::round(at.x - tw * 0.5f), std::round(at.y - th * 0.5f), tw, th};
        // The text's size is known only from its image, so this test has to follow the cache
        // lookup. A label off to the side therefore still counts as used.
        if (textRect.x > w || textRect.y > h || textRect.x + tw < 0 || textRect.y + th < 0)
            continue;
        // Padding follows the text height: at 20 pixels it is 9 sideways and 2 up and down. The
        // radius of 12 is then half the 24 pixel height, which makes the ends fully round.
        const float padX = th * 0.45f, padY = th * 0.1f;
        batch_.RoundRect({textRect.x - padX, textRect.y - padY, tw + 2 * padX, th + 2 * padY},
                         label.background, th * 0.5f + padY);
        batch_.Text(textRect, image->texture, label.color);
    }
}

void UIRenderer::Build(const Engine::UISystem& ui, double now) {
    now_ = now;
    for (const Engine::UISystem::CanvasEntry& canvas : ui.Canvases())
        Visit(*canvas.object, canvas.scale, nullptr);
}

// An inactive or destroyed object hides its whole subtree. One without a RectTransform draws
// nothing itself, but its children are still visited with the inherited scale.
void UIRenderer::Visit(const Engine::GameObject& object, float scale, const Color* labelColor) {
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    const auto* rt = object.GetComponent<Engine::RectTransform>();
    // An element that had to fit the screen is drawn at its own scale, and so is what it holds.
    if (rt != nullptr)
        scale = rt->layoutScale;
    // The colour set below reaches the object's own label and all labels further down, because
    // Visit passes the pointer on and nothing resets it. It points into the button, which must
    // stay alive during the walk.
    const auto* button = Enabled<Engine::Button>(object);
    // The labels of a disabled button take its disabled text colour.
    if (button != nullptr && button->HasDisabledLook())
        labelColor = &button->disabledText;
    if (rt != nullptr) {
        const Rect& rect = rt->rect;
        if (const auto* image = Enabled<Engine::Image>(object)) {
            if (button != nullptr && button->HasDisabledLook())
                DrawDisabledImage(*image, *button, rect, scale);
            else
                DrawImage(*image, rect, button ? button->CurrentTint() : Color::White(), scale);
        }
        if (const auto* bar = Enabled<Engine::ProgressBar>(object))
            DrawBar(*bar, rect, scale);
        if (const auto* label = Enabled<Engine::Label>(object))
            DrawLabel(*label, rect, scale, labelColor);
    }
    // A scroll view shows its content only inside itself, and how far it is scrolled.
    const auto* view = rt != nullptr ? Enabled<Engine::ScrollRect>(object) : nullptr;
    // Pushed after the object's own image, bar and label, so only the children are cut to the
    // rect. The push and the pop below depend on the same pointer and stay paired.
    if (view != nullptr)
        batch_.PushClip(rt->rect);
    for (const auto& child : object.Children())
        Visit(*child, scale, labelColor);
    if (view != nullptr) {
        // Popped before the indicator is added, so that is cut only by the clips of outer views,
        // and it lies over the content.
        batch_.PopClip();
        const Rect bar = view->IndicatorRect();
        if (bar.h > 0 && view->indicatorColor.a > 0)
            batch_.RoundRect(bar, view->indicatorColor, bar.w * 0.5f);
    }
}

// Without a known picture, fill and outline go out as one shape. With one, the layers are the
// model or background, then the icon, then the outline. The outline follows the full rect even
// when the picture is kept to a square inside it.
void UIRenderer::DrawImage(const Engine::Image& image, const Rect& rect, Color tint, float scale) {
    const Color color = Tinted(image.color, tint);
    const Color outline = Tinted(image.outlineColor, tint);
    const float radius = image.cornerRadius * scale;
    const float outlineWidth = image.outlineWidth * scale;
    const Engine::PictureLibrary& library = Engine::PictureLibrary::Shared();
    const Engine::Picture* picture = image.picture.empty() ? nullptr : library.Find(image.picture);
    if (picture == nullptr) {
        batch_.RoundRect(rect, color, radius, outline, outlineWidth);
        return;
    }
    const Rect area = image.preserveAspect ? SquareIn(rect) : rect;
    if (!picture->model.empty()) {
        // Asks for the longer side rounded up, so the thumbnail has at least as many pixels as it
        // covers.
        const int pixels = static_cast<int>(std::ceil(std::max(area.w, area.h)));
        GLuint texture = pictures_.ModelTexture(image.picture, *picture, pixels, library.Version());
        // Without a texture only this layer is skipped; the icon and outline are still drawn.
        if (texture != 0)
            batch_.Picture(area, texture, color, radius);
    } else {
        batch_.RoundRect(area, Tinted(picture->background, color), radius);
    }
    DrawIcon(*picture, area, color);
    // The clear fill leaves the picture visible. If the outline is invisible as well, the batch
    // drops the call.
    batch_.RoundRect(rect, Color::Clear(), radius, outline, outlineWidth);
}

// Uses only the image's corner radius and outline width; its picture and colours are ignored. The
// minimum of 2 applies before scaling: width 1 at scale 1.5 gives 3 pixels.
void UIRenderer::DrawDisabledImage(const Engine::Image& image, const Engine::Button& button,
                                   const Rect& rect, float scale) {
    batch_.RoundRect(rect, button.disabledFill, image.cornerRadius * scale, button.disabledText,
                     std::max(image.outlineWidth, 2.0f) * scale);
}

// Positions are fractions of the area along each axis, while radii and strokes are fractions of
// its shorter side, so circles stay round in a wide area. Later shapes in the list cover earlier
// ones.
void UIRenderer::DrawIcon(const Engine::Picture& picture, const Rect& area, Color tint) {
    const float unit = std::min(area.w, area.h);
    auto at = [&](Vec2 p) { return Vec2{area.x + p.x * area.w, area.y + p.y * area.h}; };
    for (const Engine::IconShape& shape : picture.icon) {
        const Color c = Tinted(shape.color, tint);
        switch (shape.kind) {
            case Engine::IconShapeKind::Circle: {
                // In a 200 x 100 area, 0.25 gives 25 pixels. A square whose corner radius is half
                // its side comes out as a circle.
                const float r = shape.b.x * unit;
                const Vec2 m = at(shape.a);
                batch_.RoundRect({m.x - r, m.y - r, 2 * r, 2 * r}, c, r);
                break;
            }
            case Engine::IconShapeKind::Ring: {
                // The stroke is centred on the radius.
                const float w = shape.b.y * unit, r = shape.b.x * unit + w * 0.5f;
                const Vec2 m = at(shape.a);
                // For a radius of 20 pixels and a stroke of 4, r is 22, and the outline runs
                // inward from there to 18.
                batch_.RoundRect({m.x - r, m.y - r, 2 * r, 2 * r}, Color::Clear(), r, c, w);
                break;
            }
            case Engine::IconShapeKind::RoundedRect: {
                const Vec2 p = at(shape.a);
                // The size scales with each axis separately, so the rectangle stretches with the
                // area, but its corner radius does not.
                batch_.RoundRect({p.x, p.y, shape.b.x * area.w, shape.b.y * area.h}, c,
                                 shape.c.x * unit);
                break;
            }
            case Engine::IconShapeKind::Line:
                batch_.Line(at(shape.a), at(shape.b), shape.c.x * unit, c);
                break;
            case Engine::IconShapeKind::Triangle:
                batch_.Triangle(at(shape.a), at(shape.b), at(shape.c), c);
                break;
        }
    }
}

void UIRenderer::DrawBar(const Engine::ProgressBar& bar, const Rect& rect, float scale) {
    const float radius = bar.cornerRadius * scale;
    batch_.RoundRect(rect, bar.backColor, radius);
    const float value = bar.Value();
    // The value is used as a fraction of the width: 0.25 of a 200 pixel bar fills 50.
    if (value > 0)
        batch_.RoundRect({rect.x, rect.y, rect.w * value, rect.h}, bar.fillColor, radius);
    if (bar.showKnob) {
        // The knob is centred on the end of the fill, so at either end of the bar it reaches r
        // beyond it. A bar 10 pixels high at scale 1 gives r 8; very thin bars get 6.
        const float r = std::max(rect.h * 0.8f, 6 * scale);
        const Vec2 c{rect.x + rect.w * value, rect.y + rect.h * 0.5f};
        const float ring = std::max(2.0f, rect.h * 0.14f);
        // A faint shadow, shifted down and added first so that the knob covers most of it.
        batch_.RoundRect({c.x - r, c.y - r + 2 * scale, 2 * r, 2 * r}, {0, 0, 0, 0.18f}, r);
        batch_.RoundRect({c.x - r, c.y - r, 2 * r, 2 * r}, Color::White(), r, bar.fillColor, ring);
    }
}

// The request only views the label's text, so it must not outlive the label or a change of that
// text.
TextRequest UIRenderer::RequestFor(const Engine::Label& label, const Rect& rect, float scale) {
    TextRequest request;
    request.text = label.text;
    request.pixelSize = static_cast<int>(std::lround(label.fontSize * scale));
    request.bold = label.bold;
    request.align = label.align;
    // Rounded down so that wrapped or shrunk text stays inside the rect: 120.7 becomes 120. A size
    // below one pixel becomes 0, and the checks below then leave wrapping and fitting off.
    const int width = static_cast<int>(std::floor(rect.w));
    const int height = static_cast<int>(std::floor(rect.h));
    if (label.wrap && width > 0)
        request.wrapWidth = width;
    if (label.shrinkToFit && width > 0 && height > 0) {
        request.fitWidth = width;
        request.fitHeight = height;
    }
    return request;
}

void UIRenderer::DrawLabel(const Engine::Label& label, const Rect& rect, float scale,
                           const Color* colorOverride) {
    // A label made invisible on purpose (a button named by its drawn arrow) stays so.
    if (label.text.empty() || label.color.a <= 0)
        return;
    const TextImage* image = text_.Get(RequestFor(label, rect, scale), now_);
    if (image == nullptr)
        return;
    const auto w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    // The alignment enums are cast straight to Aligned's 0, 1, 2, so their enumerators must keep
    // the order start, middle, end.
    const float x = Aligned(rect.x, rect.w, w, static_cast<int>(label.align));
    const float y = Aligned(rect.y, rect.h, h, static_cast<int>(label.valign));
    // The quad has the image's own size, one texel per pixel. An override replaces the label's
    // colour including its alpha.
    batch_.Text({x, y, w, h}, image->texture, colorOverride ? *colorOverride : label.color);
}

}  // namespace Render
