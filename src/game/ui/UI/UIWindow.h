#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Engine {
class Label;
class Scene;
}  // namespace Engine

namespace Korvani::UI {

// The behaviour at the root of every window and panel of the window kit. Each kind declares its
// own widget fields; this base gives what every kind shares: its close button and screen blocker
// (either may be absent), whether it is modal, closing, and what a player can see of it.
class UIWindow : public Engine::Component {
  public:
    // The button that closes the window (a round "X"), or null for kinds without one or when the
    // caller removed it.
    virtual Engine::Button* CloseButton() const { return nullptr; }
    // The window's own screen blocker (modal kinds), or null.
    virtual Engine::GameObject* ScreenUI() const { return nullptr; }
    virtual bool IsModal() const = 0;

    // Destroys the blocker, then the window's root object (both at the end of the frame, so a
    // button handler may close its own window).
    void Close();
    bool IsClosed() const { return gameObject().IsDestroyed(); }

    // Visible texts of the window that are not button labels, in creation order. Widgets of
    // windows nested inside this one (the icons of an action list) are left out.
    std::vector<Engine::Label*> VisibleLabels() const;
    // Visible buttons of the window, close button included, in creation order.
    std::vector<Engine::Button*> VisibleButtons() const;

    // Every open (active, not closing) window of the scene, the one drawn on top first.
    static std::vector<UIWindow*> OpenWindows(const Engine::Scene& scene);

  protected:
    UIWindow() = default;
    UIWindow(const UIWindow& other) : Engine::Component(other) {}

    // Makes a click of `button` call `press` on this window for as long as the window lives.
    template <class W>
    static void OnClick(Engine::Button* button, W* window, void (W::*press)()) {
        if (button == nullptr)
            return;
        Engine::Ref<W> self = Engine::RefTo(window);
        button->AddClickHandler([self, press] {
            if (W* w = self.Get())
                (w->*press)();
        });
    }
    // The press of an action button: its callback first (it may open another window, change the
    // game or load a scene), then the close when asked.
    void RunThenClose(const std::function<void()>& action, bool close);
};

}  // namespace Korvani::UI
