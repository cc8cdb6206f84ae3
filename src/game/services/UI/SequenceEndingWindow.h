#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvani::UI {

class UIWindowsManager;

// A window that ends a sequence: the illness, a night whose save failed, a queued action that
// cannot go on (and the town's illness and the work fade, once they come). Its button and its
// close button both end the sequence, and only the first press does: however the player closes
// the window, the game goes on exactly once, never leaving a fade over the screen, the clock
// frozen or an action that never ends.
class SequenceEndingWindow {
  public:
    // An ok-style window under `parent` with `text` and the button `buttonText`; its button and
    // its close button run `end`, the first press only.
    static Engine::GameObject& CreateOkStyle(UIWindowsManager& factory, Engine::GameObject& parent,
                                             const std::string& text, const std::string& buttonText,
                                             std::function<void()> end);

    // Makes a window's `button` and `closeButton` (either may be absent) run `end`, the first
    // press only. The window closes itself as its kind does.
    template <class Window>
    static void EndOnEitherButton(Window& window, std::function<void()> end) {
        const std::function<void()> once = Once(std::move(end));
        for (Engine::Button* button : {window.button.Get(), window.closeButton.Get()}) {
            if (button != nullptr)
                button->AddClickHandler(once);
        }
    }

    // `action` on the first call, nothing on the later ones (copies share the one first call).
    static std::function<void()> Once(std::function<void()> action);
};

}  // namespace Korvani::UI
