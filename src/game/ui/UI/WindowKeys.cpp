/*
 * Turns key presses into button clicks: Update reads the keys, Topmost picks the window and Press
 * checks its button before clicking.
 */
#include "UI/WindowKeys.h"

#include "UI/UIWindow.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"

namespace Korvani::UI {

UIWindow* WindowKeys::Topmost(const Engine::Scene& scene) {
    // The first modal window in the list wins, so OpenWindows must list front windows first;
    // windows that are not modal are passed over.
    for (UIWindow* window : UIWindow::OpenWindows(scene)) {
        if (window->IsModal())
            return window;
    }
    return nullptr;
}

void WindowKeys::Update() {
    Engine::Runtime* runtime = GetRuntime();
    Engine::Scene* scene = gameObject().GetScene();
    if (runtime == nullptr || scene == nullptr)
        return;
    const Engine::Input& input = runtime->input;
    const bool escape = input.KeyDown(Engine::Key::Escape);
    const bool enter = input.KeyDown(Engine::Key::Enter);
    if (!escape && !enter)
        return;
    UIWindow* window = Topmost(*scene);
    if (window == nullptr)
        return;
    // If both keys go down in the same frame, Escape wins and Enter is dropped.
    Press(escape ? window->CloseButton() : window->DefaultButton());
}

void WindowKeys::Press(Engine::Button* button) {
    // The null test comes first because a window may lack the button.
    if (button == nullptr || !button->interactable || !button->enabled ||
        !button->gameObject().ActiveInHierarchy() || button->gameObject().IsDestroyed()) {
        return;
    }
    if (Engine::Runtime* runtime = GetRuntime())
        runtime->Sound().Play(Engine::Sounds::kPress);
    button->Click();
}

}  // namespace Korvani::UI
