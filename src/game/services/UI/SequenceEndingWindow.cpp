#include "UI/SequenceEndingWindow.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "UI/OkStyleWindow.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::UI {

Engine::GameObject& SequenceEndingWindow::CreateOkStyle(UIWindowsManager& factory,
                                                        Engine::GameObject& parent,
                                                        const std::string& text,
                                                        const std::string& buttonText,
                                                        std::function<void()> end) {
    // The window's own action stays empty: the end runs from the two buttons' handlers, so
    // that the button and the close button share one first press.
    Engine::GameObject& root = factory.CreateOkStyleWindow(
        parent, text, buttonText, [] {}, true);
    auto* window = root.GetComponent<OkStyleWindow>();
    if (window == nullptr)
        throw std::logic_error("the window factory made an ok-style window without its behaviour");
    EndOnEitherButton(*window, std::move(end));
    return root;
}

std::function<void()> SequenceEndingWindow::Once(std::function<void()> action) {
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    return [pending] {
        if (!*pending)
            return;
        // Emptied before it runs: the action may close the window or load a scene, and a
        // second press in the same frame must find nothing left to do.
        const std::function<void()> run = std::exchange(*pending, nullptr);
        run();
    };
}

}  // namespace Korvani::UI
