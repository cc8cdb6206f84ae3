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

// The behaviour at the root of every window and panel of the window kit.
//
// What every kind shares lives here: its close button and screen blocker (either may be null),
// whether it is modal, wiring the close button, closing, and what a player can see of it. A kind
// derives from UIWindowOf<Kind, UIWindow::Modal or UIWindow::Panel>, lists once the fields its
// template sets (see UIWindowOf), and wires its other buttons in WireButtons.
class UIWindow : public Engine::Component {
  public:
    enum Modality { Modal, Panel };

    // The button that closes the window (a round "X"): set in the template, null for kinds
    // without one or when the caller removed it.
    Engine::Ref<Engine::Button> closeButton;
    // The window's own screen blocker: set by the create operation of a modal kind.
    Engine::ObjectRef screenUI;

    Engine::Button* CloseButton() const { return closeButton.Get(); }
    Engine::GameObject* ScreenUI() const { return screenUI.Get(); }
    bool IsModal() const { return modality_ == Modal; }
    // The window's main action, which Enter presses on a desktop; null when it has none.
    virtual Engine::Button* DefaultButton() const { return nullptr; }

    // Attaches the button handlers, once, at creation: the close button's, then the kind's own.
    void Initialize();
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
    explicit UIWindow(Modality modality) : modality_(modality) {}

    // The kind's own buttons (the close button is wired already).
    virtual void WireButtons() {}
    // What the close button does: as a rule it closes the window, and nothing else runs.
    virtual void PressClose() { Close(); }

    // Makes a click of `button` call `press` on this window for as long as the window lives.
    template <class W>
    static void OnClick(const Engine::Ref<Engine::Button>& button, W* window, void (W::*press)()) {
        Engine::Button* b = button.Get();
        if (b == nullptr)
            return;
        Engine::Ref<W> self = Engine::RefTo(window);
        b->AddClickHandler([self, press] {
            if (W* w = self.Get())
                (w->*press)();
        });
    }
    // The press of an action button: its callback first (it may open another window, change the
    // game or load a scene), then the close when asked.
    void RunThenClose(const std::function<void()>& action, bool close);

    // The shared part of a clone: what the template set (the close button), never the blocker.
    void TakeSharedFrom(const UIWindow& original);
    void RemapShared(const Engine::RefMap& map);

  private:
    Modality modality_;
};

}  // namespace Korvani::UI
