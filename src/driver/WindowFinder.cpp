/*
 * Translates between the game's UIWindow components and the plain game objects that the driver
 * passes around. The listing methods hand out each window's object, and the methods about a single
 * window look the component up again on that object. Nothing is stored between calls.
 */
#include "driver/WindowFinder.h"

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Driver {

namespace {
// The object must carry a UIWindow, since the result is dereferenced without a check. Objects from
// OpenWindows or OpenModals qualify; for others ask IsWindow first.
const Korvani::UI::UIWindow& WindowOf(const Engine::GameObject& window) {
    return *window.GetComponent<Korvani::UI::UIWindow>();
}
}  // namespace

std::vector<Engine::GameObject*> WindowFinder::OpenWindows(const Engine::Scene& scene) {
    std::vector<Engine::GameObject*> windows;
    for (Korvani::UI::UIWindow* window : Korvani::UI::UIWindow::OpenWindows(scene)) {
        windows.push_back(&window->gameObject());
    }
    return windows;
}

std::vector<Engine::GameObject*> WindowFinder::OpenModals(const Engine::Scene& scene) {
    std::vector<Engine::GameObject*> windows;
    for (Korvani::UI::UIWindow* window : Korvani::UI::UIWindow::OpenWindows(scene)) {
        // Filtering keeps the order of the open windows, so the first modal in the result is the
        // topmost one.
        if (window->IsModal())
            windows.push_back(&window->gameObject());
    }
    return windows;
}

bool WindowFinder::IsWindow(const Engine::GameObject& object) {
    return object.GetComponent<Korvani::UI::UIWindow>() != nullptr;
}

std::vector<Engine::Label*> WindowFinder::Texts(const Engine::GameObject& window) {
    return WindowOf(window).VisibleLabels();
}

std::vector<Engine::Button*> WindowFinder::Buttons(const Engine::GameObject& window) {
    return WindowOf(window).VisibleButtons();
}

Engine::Button* WindowFinder::CloseButton(const Engine::GameObject& window) {
    Engine::Button* close = WindowOf(window).CloseButton();
    // A hidden or destroyed button counts as none. The whole hierarchy is asked because the button
    // is reached directly, not by a walk that has already checked its parents.
    if (close == nullptr || close->gameObject().IsDestroyed() ||
        !close->gameObject().ActiveInHierarchy()) {
        return nullptr;
    }
    return close;
}

}  // namespace Driver
