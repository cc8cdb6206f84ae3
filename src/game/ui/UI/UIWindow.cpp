/*
 * Wires, closes and searches the windows of the kit. Initialize attaches the click handlers once
 * the fields are set, and an action button's press goes through RunThenClose, which may end in
 * Close. The visible-widget queries share WalkVisible, so they agree on what counts as part of a
 * window.
 */
#include "UI/UIWindow.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

namespace {

// Climbs from the object itself up to the window's root, which is tested too before the climb
// stops; buttons above the window do not count.
bool IsInsideButton(const Engine::GameObject& object, const Engine::GameObject& windowRoot) {
    for (const Engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Engine::Button>() != nullptr)
            return true;
        if (o == &windowRoot)
            break;
    }
    return false;
}

template <class Visit>
void WalkVisible(const Engine::GameObject& object, const Engine::GameObject& windowRoot,
                 const Visit& visit) {
    // An inactive or closing object hides its whole subtree, so the children are not visited.
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    // A window nested in this one is left out with all it holds; the root is exempt, or the walk
    // would end at once.
    if (&object != &windowRoot && object.GetComponent<UIWindow>() != nullptr)
        return;
    visit(object);
    for (const auto& child : object.Children())
        WalkVisible(*child, windowRoot, visit);
}

}  // namespace

void UIWindow::Initialize() {
    OnClick(closeButton, this, &UIWindow::PressClose);
    WireButtons();
}

void UIWindow::Close() {
    Engine::Destroy(ScreenUI());
    Engine::Destroy(&gameObject());
}

void UIWindow::TakeSharedFrom(const UIWindow& original) {
    enabled = original.enabled;
    // Still points at the original's button until RemapShared turns it to the clone's own.
    closeButton = original.closeButton;
}

void UIWindow::RemapShared(const Engine::RefMap& map) {
    map.Remap(closeButton);
}

void UIWindow::RunThenClose(const std::function<void()>& action, bool close) {
    // A copy: the callback may replace the window's callbacks while it runs.
    if (std::function<void()> run = action)
        run();
    // Closing comes after the callback, so the window still stands while the callback runs.
    if (close)
        Close();
}

std::vector<Engine::Label*> UIWindow::VisibleLabels() const {
    std::vector<Engine::Label*> labels;
    const Engine::GameObject& root = gameObject();
    WalkVisible(root, root, [&](const Engine::GameObject& o) {
        auto* label = o.GetComponent<Engine::Label>();
        if (label != nullptr && !label->text.empty() && !IsInsideButton(o, root)) {
            labels.push_back(label);
        }
    });
    return labels;
}

std::vector<Engine::Button*> UIWindow::VisibleButtons() const {
    std::vector<Engine::Button*> buttons;
    const Engine::GameObject& root = gameObject();
    WalkVisible(root, root, [&](const Engine::GameObject& o) {
        if (auto* button = o.GetComponent<Engine::Button>())
            buttons.push_back(button);
    });
    return buttons;
}

std::vector<UIWindow*> UIWindow::OpenWindows(const Engine::Scene& scene) {
    std::vector<Engine::GameObject*> objects;
    scene.CollectActive(objects);
    std::vector<UIWindow*> windows;
    for (Engine::GameObject* o : objects) {
        if (auto* window = o->GetComponent<UIWindow>(); window && o->ActiveInHierarchy()) {
            windows.push_back(window);
        }
    }
    // Later objects are drawn over earlier ones, so the reversed order puts the topmost window
    // first.
    std::reverse(windows.begin(), windows.end());
    return windows;
}

}  // namespace Korvani::UI
