#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/ui/ScrollInput.h"

namespace Engine {

class Scene;
class Input;
class GameObject;
class Button;
class ProgressBar;
class Canvas;
class ScrollRect;
class RectTransform;

// Lays out the interface of a scene and turns pointer presses into button clicks.
class UISystem {
  public:
    // Computes every RectTransform's screen rectangle for a screen of the given size.
    void Layout(Scene& scene, int screenWidth, int screenHeight);
    // Press on a button, release on the same button: a click. Sliders follow a held pointer.
    void ProcessPointer(Scene& scene, Input& input);

    // Whether the interface took the primary pointer's last press, from that press until the
    // next one, and this frame's release. A press or release is taken when it lands on an
    // interface element; that is decided before any handler runs, so a button that closes its
    // window has taken the release that closed it. What the interface took never reaches the
    // world (floors, furniture, buildings, townspeople).
    bool PressTaken() const { return pressTaken_; }
    bool ReleaseTaken() const { return releaseTaken_; }
    // Whether the last ProcessPointer clicked a button.
    bool ClickedThisFrame() const { return clicked_; }

    // Topmost element under the point that takes pointer presses (an Image, Label or bar with
    // raycastTarget on an active "UI" object, where no scroll view around it clips it away), or
    // null.
    GameObject* HitTest(const Scene& scene, Vec2 screenPoint) const;
    bool IsOverUI(const Scene& scene, Vec2 screenPoint) const {
        return HitTest(scene, screenPoint) != nullptr;
    }
    // The button that a press at the point would press (the nearest button on the hit element or
    // its ancestors), or null.
    Button* ButtonAt(const Scene& scene, Vec2 screenPoint) const;

    // Canvases of the scene in draw order (lowest sort order first), each with its scale.
    struct CanvasEntry {
        GameObject* object;
        float scale;   // with the interface scale
        float fitted;  // the reference fitted to the screen
        float margin;  // Canvas::fitMargin
    };
    const std::vector<CanvasEntry>& Canvases() const { return canvases_; }

    void Reset();

    // The player's interface scale (1: the canvas fits its reference to the screen), kept across
    // scenes; see Canvas::Scale and RectTransform::growsWithInterface.
    float interfaceScale = 1;

  private:
    // An element that takes presses, and the part of the screen its scroll views let it show in.
    struct HitTarget {
        GameObject* object;
        Rect clip;
    };

    void LayoutChildren(GameObject& parent, const Rect& parentRect, float scale);
    // A canvas's children, each at the canvas's scale or at the largest at which it fits.
    void LayoutCanvas(GameObject& canvas, const Rect& screenRect, float scale, float fitted,
                      float margin);
    float FitScale(const RectTransform& rt, const Rect& parent, const Rect& bounds, float fitted,
                   float scale) const;
    void PlaceChild(GameObject& child, const Rect& parentRect, float scale, ScrollRect* scroll);
    void LayoutGroupChildren(GameObject& parent, const Rect& parentRect, float scale);
    void CollectHitTargets(const Scene& scene, std::vector<HitTarget>& out) const;
    void RecordTaken(const Scene& scene, const Input& input);
    void CancelPress();

    std::vector<CanvasEntry> canvases_;
    Ref<Button> pressed_;
    Ref<ProgressBar> dragging_;
    Ref<Button> hovered_;
    bool pressTaken_ = false;
    bool releaseTaken_ = false;
    bool clicked_ = false;
    ScrollInput scrolls_;
    bool portrait_ = false;  // the screen of the last layout is taller than wide
    mutable std::vector<HitTarget> scratch_;
};

}  // namespace Engine
