#pragma once
#include <vector>

#include "engine/Math.h"
#include "render/SceneRenderer.h"
#include "render/TextCache.h"

namespace Engine {
class GameObject;
class Button;
class Image;
class Label;
class ProgressBar;
class UISystem;
struct Picture;
}  // namespace Engine

namespace Render {

class UIBatch;
class TextCache;
class PictureCache;

// Turns the interface of a scene into batched shapes: canvases in their draw order, each
// subtree depth first (parents under children, later siblings on top). Per object: its Image,
// then its ProgressBar, then its Label.
class UIRenderer {
  public:
    UIRenderer(UIBatch& batch, TextCache& text, PictureCache& pictures)
        : batch_(batch), text_(text), pictures_(pictures) {}

    // Adds the labels floating over the world, where the view shows their anchors, at the scale
    // of the scene's interface. They go under the interface: add them first.
    void AddWorldLabels(const std::vector<WorldLabelAnchor>& labels, const ViewSetup& view,
                        const Engine::UISystem& ui, int width, int height, double now);
    // Adds the canvases; may render thumbnails, so call it before binding the frame's target.
    void Build(const Engine::UISystem& ui, double now);

    // How a label laid out in `rect` at the canvas scale asks to be drawn (size, wrapping, the
    // box it shrinks into).
    static TextRequest RequestFor(const Engine::Label& label, const Engine::Rect& rect,
                                  float scale);

  private:
    // `labelColor`, when not null, replaces the colour of the labels below (a disabled button's).
    void Visit(const Engine::GameObject& object, float scale, const Engine::Color* labelColor);
    void DrawImage(const Engine::Image& image, const Engine::Rect& rect, Engine::Color tint,
                   float scale);
    void DrawDisabledImage(const Engine::Image& image, const Engine::Button& button,
                           const Engine::Rect& rect, float scale);
    void DrawIcon(const Engine::Picture& picture, const Engine::Rect& area, Engine::Color tint);
    void DrawBar(const Engine::ProgressBar& bar, const Engine::Rect& rect, float scale);
    void DrawLabel(const Engine::Label& label, const Engine::Rect& rect, float scale,
                   const Engine::Color* colorOverride);

    UIBatch& batch_;
    TextCache& text_;
    PictureCache& pictures_;
    double now_ = 0;
};

}  // namespace Render
